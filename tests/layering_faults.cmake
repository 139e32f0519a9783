# Checks that the layer check finds what it is there to find (run by ctest as
# "layering_faults"): run over tests/layering/, a small tree that breaks
# each include rule once beside includes that are fine, it must fail and
# name exactly these faults. Usage:
#   cmake -DSOURCE_DIR=<repository> -P tests/layering_faults.cmake

cmake_minimum_required(VERSION 3.25)

set(expected
  "engine/angle_includes.h: <play/machine.h> is the program's own header"
  "engine/angle_includes.h: <rules/game_kind.h> is the program's own header"
  "engine/quoted_includes.h: engine must not include play/machine.h"
  "ui/private_include.h: engine/counters/subset_family.h is private to engine")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR}/tests/layering -P ${SOURCE_DIR}/tests/layering.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps the lines of an error message.
string(REGEX REPLACE "[ \n]+" " " output "${output}")

set(missing "")
foreach(fault IN LISTS expected)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    string(APPEND missing "\n  ${fault}")
  endif()
endforeach()
string(REGEX MATCHALL "[a-z_]+/[a-z_]+\\.h: " named "${output}")
list(LENGTH named count)
list(LENGTH expected wanted)
if(result EQUAL 0 OR missing OR NOT count EQUAL wanted)
  message(FATAL_ERROR "The layer check missed faults of tests/layering/:${missing}\n"
                      "named ${count} faults of ${wanted}; its output:\n${output}")
endif()
message(STATUS "layering_faults: the layer check names the ${wanted} faults of tests/layering/")

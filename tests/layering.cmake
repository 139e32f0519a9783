# Checks the include rules of the layers (run by ctest as "layering"):
# a file of a layer includes only headers of its own layer and of the layers
# below it, and the private headers of a layer (its detail/ folder, and the
# engine's counters/) only from within that layer. The program's own headers
# are included with quotes: one named in angle brackets (<play/machine.h>)
# would slip past these rules, so it is a fault wherever it stands. Usage:
#   cmake -DSOURCE_DIR=<repository> -P tests/layering.cmake
# The test "layering_faults" runs it over tests/layering/, a small tree that
# breaks each rule (tests/layering_faults.cmake).

cmake_minimum_required(VERSION 3.25)

set(below_platform "")
set(below_platform_qt platform)
set(below_rules platform)
set(below_engine platform rules)
set(below_play platform rules engine)
set(below_probe platform rules engine)
set(below_tutor platform rules engine play)
set(below_storage platform rules engine play)
set(below_tools platform rules engine play)
set(below_display platform platform_qt rules engine play)
set(below_tutor_qt platform platform_qt rules engine play display tutor)
set(below_storage_qt platform platform_qt rules engine play display storage)
set(below_tools_qt platform platform_qt rules engine play display tools)
set(below_ui platform platform_qt rules engine play display tutor tutor_qt storage storage_qt tools tools_qt)
set(below_app platform platform_qt rules engine play display tutor tutor_qt storage storage_qt tools tools_qt ui)

# The folders below src/ that an include of the program's own headers names.
set(own_folders platform rules engine play probe tutor storage tools display ui app)

# The layer of a path below src/ ("play/detail/pays.h" -> play).
function(layer_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(path MATCHES "^(platform|tutor|storage|tools)/qt/")
    set(top "${top}_qt")
  endif()
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(file IN LISTS files)
  layer_of("${file}" layer)
  if(NOT DEFINED below_${layer})
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} bracketed REGEX "^#include <[^>]+>")
  foreach(line IN LISTS bracketed)
    string(REGEX REPLACE "^#include <([^>]+)>.*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" top "${header}")
    if(header MATCHES "/" AND top IN_LIST own_folders)
      list(APPEND faults "${file}: <${header}> is the program's own header: include it with quotes")
    endif()
  endforeach()
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      continue()  # generated headers such as version.h
    endif()
    layer_of("${header}" target)
    if(NOT target STREQUAL layer AND NOT target IN_LIST below_${layer})
      list(APPEND faults "${file}: ${layer} must not include ${header} (${target} is not below it)")
    endif()
    if(header MATCHES "^([^/]+)/detail/" OR header MATCHES "^(engine)/counters/")
      string(REGEX MATCH "^[^/]+" owner "${header}")
      string(REGEX MATCH "^[^/]+" own "${file}")
      if(NOT owner STREQUAL own)
        list(APPEND faults "${file}: ${header} is private to ${owner}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Layer rules broken:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "layering: ${count} files follow the include rules")

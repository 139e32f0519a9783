# Checks that every C++ source of the repository is in the house format of
# .clang-format (run by ctest as "format"). Usage:
#   cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P tests/format.cmake
# To put the files right: clang-format -i $(git ls-files '*.h' '*.cpp')

cmake_minimum_required(VERSION 3.25)

# Another version formats some constructs differently, so only the house
# version can judge the files. Without it the test says so and ctest counts
# it as skipped (tests/CMakeLists.txt matches "format check skipped").
set(house_version 14)
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(STATUS "format check skipped: no clang-format found (the house format is clang-format ${house_version})")
  return()
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version_text ERROR_QUIET)
string(REGEX MATCH "version ([0-9]+)\\." version_match "${version_text}")
if(NOT CMAKE_MATCH_1 STREQUAL house_version)
  string(STRIP "${version_text}" version_text)
  message(STATUS "format check skipped: ${CLANG_FORMAT} is \"${version_text}\", "
                 "the house format is clang-format ${house_version}")
  return()
endif()

set(files "")
foreach(dir src tests bench resources)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(SORT files)

execute_process(
  COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${files}
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  # Name the files that are off, rather than every line clang-format would change.
  set(off "")
  foreach(f IN LISTS files)
    execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file "${f}"
      WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE one OUTPUT_QUIET ERROR_QUIET)
    if(NOT one EQUAL 0)
      file(RELATIVE_PATH path "${SOURCE_DIR}" "${f}")
      string(APPEND off "\n  ${path}")
    endif()
  endforeach()
  message(FATAL_ERROR "Files off the house format (clang-format -i them):${off}")
endif()
list(LENGTH files count)
message(STATUS "${count} files in the house format")

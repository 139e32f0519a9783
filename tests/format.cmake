# Checks that every C++ source of the repository is in the house format of
# .clang-format (run by ctest as "format"). Usage:
#   cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P tests/format.cmake
# To put the files right: clang-format -i $(git ls-files '*.h' '*.cpp')

cmake_minimum_required(VERSION 3.25)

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

# Checks that every test of a build has a time limit of its own (run by
# ctest as "timeouts"): a test that hangs then fails by itself instead of
# holding the whole run until CI gives up. The tests found in the test
# programs are known once those are built, so the check asks ctest itself
# for the list. Usage:
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P tests/timeouts.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${CTEST}" --show-only=json-v1
  WORKING_DIRECTORY "${BUILD_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}:\n${errors}")
endif()

string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest listed no tests in ${BUILD_DIR}")
endif()

# Each look-up of string(JSON) reads the whole text, and the listing is long:
# so the tests are cut out of it first, each an object of its own lines,
# indented deeper than its braces. A semicolon would cut an object in two
# in the list of them, so none is left.
string(REPLACE ";" "," listing "${listing}")
string(REGEX MATCHALL "\n    {(\n      [^\n]*)*\n    }" tests "${listing}")
list(LENGTH tests found)
if(NOT found EQUAL count)
  message(FATAL_ERROR "Found ${found} of the ${count} tests in ctest's listing: its layout changed")
endif()

set(without "")
foreach(test IN LISTS tests)
  string(JSON name GET "${test}" name)
  # A test program that was not built stands as one test of that name,
  # which fails on its own.
  if(name MATCHES "_NOT_BUILT$")
    continue()
  endif()
  set(limit 0)
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(NOT none)
    string(JSON n LENGTH "${properties}")
    if(n GREATER 0)
      math(EXPR last "${n} - 1")
      foreach(j RANGE ${last})
        string(JSON property GET "${properties}" ${j} name)
        if(property STREQUAL "TIMEOUT")
          string(JSON limit GET "${properties}" ${j} value)
        endif()
      endforeach()
    endif()
  endif()
  if(NOT limit GREATER 0)
    string(APPEND without "\n  ${name}")
  endif()
endforeach()

if(without)
  message(FATAL_ERROR "Tests without a time limit (give them the property TIMEOUT):${without}")
endif()
message(STATUS "${count} tests, each with a time limit")

# Checks that namespaces follow folders (run by ctest as "namespaces"; the
# rule is written out at the top of docs/names.md). What a header under
# src/a/b/ declares lives in namespace a::b, or in a group nested in it
# (rules::hand_rank), or in a module's namespace (Module1, Module_Count,
# ...); a .cpp defines its names in its own layer's namespaces or a
# module's. Blocks that only forward-declare another layer's classes are
# left alone, and so are the host's classes declared at the top. Usage:
#   cmake -DSOURCE_DIR=<repository> -P tests/namespaces.cmake

cmake_minimum_required(VERSION 3.25)

# A line that declares nothing by itself: empty, a comment, a preprocessor
# line, a brace, a forward declaration, or what is left of a line that
# file(STRINGS) split at a semicolon.
function(declares_nothing line out)
  if(line MATCHES "^[ \t]*$" OR line MATCHES "^[ \t]*//" OR line MATCHES "^#" OR line MATCHES "^[ \t]*}"
     OR line MATCHES "^[ \t]*(class|struct) [A-Za-z_0-9]+$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(file IN LISTS files)
  if(file MATCHES "^app/")
    continue()  # main() and its helpers, outside every layer
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  string(REPLACE "/" "::" own "${folder}")
  string(REGEX MATCH "^[^/]+" layer "${file}")
  file(STRINGS ${SOURCE_DIR}/src/${file} lines)
  set(stack "")
  set(fresh FALSE)
  set(reported FALSE)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[\\\\;]+$" "" line "${line}")
    if(line MATCHES "^namespace ([A-Za-z_0-9:]*) ?{$")
      set(name "${CMAKE_MATCH_1}")
      if(name STREQUAL "")
        set(name "(anonymous)")
      endif()
      list(APPEND stack "${name}")
      set(fresh TRUE)  # nothing but forward declarations in it yet
      continue()
    endif()
    if(line MATCHES "^}  // namespace" OR (fresh AND line MATCHES "^}$"))
      list(POP_BACK stack)
      set(fresh FALSE)
      continue()
    endif()
    declares_nothing("${line}" nothing)
    if(NOT nothing)
      set(fresh FALSE)
    endif()
    if(nothing OR reported)
      continue()
    endif()
    list(JOIN stack "::" current)
    if(current MATCHES "^Module" OR current MATCHES "\\(anonymous\\)")
      continue()
    endif()
    if(file MATCHES "\\.h$")
      if(current STREQUAL own OR current MATCHES "^${own}::[A-Za-z_0-9]+$")
        continue()
      endif()
      list(APPEND faults "${file}: declares in '${current}', not in ${own} (line: ${line})")
    else()
      if(current MATCHES "^${layer}(::|$)")
        continue()
      endif()
      # A definition of a qualified name at the top: `T Module1::theTable{};`.
      if(current STREQUAL "" AND line MATCHES "^[A-Za-z_0-9:<>, ]+ (Module[A-Za-z_0-9]*|${layer})::[A-Za-z_0-9]+")
        continue()
      endif()
      list(APPEND faults "${file}: defines in '${current}', outside the ${layer} layer (line: ${line})")
    endif()
    set(reported TRUE)
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Namespaces that do not follow their folders:\n${text}")
endif()
message(STATUS "namespaces: every header declares in its folder's namespace")

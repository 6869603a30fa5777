# Every header's include guard is its path: TOVAK_ and the path below src/
# for the engine's headers, TOVAK_TESTS_ and the path below tests/ for the
# suite's, and the path as a host includes it for the public header
# (tovak/lgo.h: TOVAK_LGO_H); letters upper case, every other character an
# underscore. Two headers then never share a guard, and a reader finds the
# file from its guard.
#
# Run as: cmake -DROOT=<source tree> -P check_include_guards.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "give the source tree: -DROOT=...")
endif()

set(faults "")
set(checked 0)
foreach(root_prefix "src|TOVAK_" "tests|TOVAK_TESTS_" "include|")
  string(REPLACE "|" ";" parts "${root_prefix}")
  list(GET parts 0 root)
  list(LENGTH parts n)
  set(prefix "")
  if(n GREATER 1)
    list(GET parts 1 prefix)
  endif()
  file(GLOB_RECURSE headers LIST_DIRECTORIES false ${ROOT}/${root}/*.h)
  foreach(h ${headers})
    file(RELATIVE_PATH rel ${ROOT}/${root} ${h})
    string(TOUPPER "${rel}" upper)
    string(REGEX REPLACE "[^A-Z0-9]" "_" guard "${upper}")
    set(guard "${prefix}${guard}")
    file(STRINGS ${h} ifndef REGEX "^#ifndef " LIMIT_COUNT 1)
    file(STRINGS ${h} define REGEX "^#define " LIMIT_COUNT 1)
    if(NOT ifndef STREQUAL "#ifndef ${guard}" OR NOT define STREQUAL "#define ${guard}")
      list(APPEND faults "${root}/${rel}: \"${ifndef}\" (expected ${guard})")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(checked LESS 100)
  message(FATAL_ERROR "only ${checked} headers found under ${ROOT}: not the source tree?")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "include guards that are not their header's path:\n  ${text}")
endif()

# Fails when the library holds a writable object that is neither a record
# (a visit line of engine/model/records.h) nor listed with its rule at the
# head of run/start_call.cpp, or when a listed object is gone: every call of
# LGO is a fresh run only while every piece of state that could carry one
# call into the next is known. The objects are those nm finds defined in the
# writable sections (.data, .bss and their thread-local kin); constant tables
# that only need relocating (.data.rel.ro) are read-only once loaded.
cmake_policy(SET CMP0007 NEW)
execute_process(COMMAND nm --defined-only --demangle --format=sysv ${LIB}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()

# The library's objects, each named scope::name without namespaces and
# parameter lists, as the list names them.
set(found "")
string(REPLACE ";" "\\;" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^|]*)\\|[^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|(.*)$")
    continue()
  endif()
  string(STRIP "${CMAKE_MATCH_1}" name)
  string(STRIP "${CMAKE_MATCH_2}" section)
  if(NOT section MATCHES "^\\.t?(data|bss)$")
    continue()
  endif()
  # The toolchain's own (unwinding, start-up, coverage), the standard
  # library's, and the guards of function statics, which go with the object
  # they guard. Every object of the engine lies in namespace tovak: others
  # are the C++ runtime's, where the library is linked with it.
  if(name MATCHES "^(__|DW\\.ref\\.|completed\\.|std::|__gnu_cxx::|guard variable for )")
    continue()
  endif()
  if(NOT name MATCHES "^tovak::")
    continue()
  endif()
  string(REPLACE "(anonymous namespace)::" "" name "${name}")
  set(before "")
  while(NOT before STREQUAL name)
    set(before "${name}")
    string(REGEX REPLACE "\\([^()]*\\)" "" name "${name}")
  endwhile()
  string(REGEX REPLACE "^tovak::" "" name "${name}")
  list(APPEND found "${name}")
endforeach()
list(LENGTH found n_found)
if(n_found LESS 24)
  message(FATAL_ERROR "nm found only ${n_found} writable objects in ${LIB}: not the engine's library?")
endif()

# The records and the listed objects; an object listed twice stands for two.
file(READ ${RECORDS} records_text)
string(REGEX MATCHALL "\n    visit\\([A-Za-z_0-9]+\\)" visits "${records_text}")
set(known "")
foreach(v IN LISTS visits)
  string(REGEX REPLACE "^\n    visit\\(([A-Za-z_0-9]+)\\)$" "\\1" v "${v}")
  list(APPEND known "${v}")
endforeach()
file(READ ${LIST} list_text)
if(NOT list_text MATCHES "\\*\\* state list begin\n(.*)\\*\\* state list end")
  message(FATAL_ERROR "${LIST} has no state list")
endif()
string(REPLACE "\n" ";" listed "${CMAKE_MATCH_1}")
foreach(entry IN LISTS listed)
  if(entry STREQUAL "")
    continue()
  endif()
  if(NOT entry MATCHES "^\\*\\*   ([A-Za-z_0-9:]+) +(reset|closed|hook|memo|work|call)( |$)")
    message(FATAL_ERROR "not a line of the state list (object, rule, where): \"${entry}\"")
  endif()
  list(APPEND known "${CMAKE_MATCH_1}")
endforeach()

# Each object found takes one entry; what is left on either side is named.
set(unlisted "")
foreach(name IN LISTS found)
  list(FIND known "${name}" at)
  if(at EQUAL -1)
    list(APPEND unlisted "${name}")
  else()
    list(REMOVE_AT known ${at})
  endif()
endforeach()
if(unlisted)
  message(SEND_ERROR "writable objects that are neither records nor listed in ${LIST}: ${unlisted}")
endif()
if(known)
  message(SEND_ERROR "listed in ${LIST} or records.h, but not in the library: ${known}")
endif()

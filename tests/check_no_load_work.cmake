# Fails when any object of the library has a static constructor: code that
# would run when the engine is loaded (a record filled, a table or text
# built), which costs every process that loads it, even one whose first call
# stops at once.
execute_process(COMMAND nm --defined-only ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REGEX MATCHALL "_GLOBAL__sub_I_[^\n]+" constructors "${out}")
if(constructors)
  message(FATAL_ERROR "static constructors, run at load: ${constructors}")
endif()

# The include check names what it finds: it is run on small source trees
# written here, one whose two units include each other and one whose three
# units include one another around a ring, and must fail naming the pair and
# every step of the ring; a tree without either passes.
# Run as: cmake -DCHECK=<check_include_floors.cmake> -DSCRATCH=<folder> -P check_include_rings_named.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT CHECK OR NOT SCRATCH)
  message(FATAL_ERROR "give the check and a scratch folder: -DCHECK=... -DSCRATCH=...")
endif()

# A tree with one file in every floor, then the files of `includes`: pairs
# "file|header" (an empty header for a file that includes nothing).
function(write_tree dir)
  file(REMOVE_RECURSE ${dir})
  foreach(floor engine input soil section analysis echo)
    file(WRITE ${dir}/${floor}/base.h "")
  endforeach()
  foreach(pair ${ARGN})
    string(REGEX REPLACE "\\|.*" "" f "${pair}")
    string(REGEX REPLACE "^[^|]*\\|" "" h "${pair}")
    if(h)
      file(APPEND ${dir}/${f} "#include \"${h}\"\n")
    else()
      file(APPEND ${dir}/${f} "")
    endif()
  endforeach()
endfunction()

function(expect_check dir pass pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${dir} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(pass AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the check refused ${dir}:\n${err}")
  endif()
  if(NOT pass AND rc EQUAL 0)
    message(FATAL_ERROR "the check passed ${dir}")
  endif()
  if(pattern AND NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "the check's message on ${dir} does not match \"${pattern}\":\n${err}")
  endif()
endfunction()

set(ok ${SCRATCH}/downward)
write_tree(${ok} "input/a.cpp|input/a.h" "input/a.h|input/b.h" "input/b.cpp|engine/base.h" "input/b.h|engine/base.h")
expect_check(${ok} TRUE "")

set(pair ${SCRATCH}/pair)
write_tree(${pair} "input/a.cpp|input/b.h" "input/b.cpp|input/a.h" "input/a.h|engine/base.h" "input/b.h|")
expect_check(${pair} FALSE "units that include each other:")
expect_check(${pair} FALSE "input/a and input/b \\(input/a.cpp includes input/b, input/b.cpp includes input/a\\)")

set(ring ${SCRATCH}/ring)
write_tree(${ring} "engine/x.cpp|engine/y.h" "engine/y.h|engine/z.h" "engine/z.cpp|engine/x.h" "engine/x.h|"
           "engine/z.h|")
expect_check(${ring} FALSE "around a ring:")
expect_check(${ring} FALSE "engine/x.cpp includes engine/y")
expect_check(${ring} FALSE "engine/y.h includes engine/z")
expect_check(${ring} FALSE "engine/z.cpp includes engine/x")

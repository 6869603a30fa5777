# tovak-run's command line: --help and -h print the usage and exit 0 without
# running the engine (no directory named --help is entered); more than one
# argument prints the usage to the standard error stream and exits 2; a
# directory that cannot be entered exits 2. Run as:
# cmake -DRUN=<tovak-run> -DSCRATCH=<empty folder> -P check_host_usage.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT RUN OR NOT SCRATCH)
  message(FATAL_ERROR "give -DRUN=<tovak-run> and -DSCRATCH=<folder>")
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

# $1 the arguments; expects exit status `rc`, and `text` in the named stream.
function(expect rc stream text)
  execute_process(COMMAND ${RUN} ${ARGN} WORKING_DIRECTORY ${SCRATCH}
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got STREQUAL "${rc}")
    message(FATAL_ERROR "tovak-run ${ARGN}: exit status ${got}, expected ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(stream STREQUAL "stdout")
    set(seen "${out}")
  else()
    set(seen "${err}")
  endif()
  string(FIND "${seen}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tovak-run ${ARGN}: no \"${text}\" in its ${stream}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

foreach(flag --help -h)
  expect(0 stdout "usage: tovak-run [DIR]" ${flag})
  expect(0 stdout "Exit status: 0 when the analysis ended normally" ${flag})
endforeach()
expect(2 stderr "usage: tovak-run [DIR]" one two)
expect(2 stderr "usage: tovak-run [DIR]" --help extra)
expect(2 stderr "tovak-run: cannot enter" no-such-directory)

# The usage is all it did: no run file appeared.
file(GLOB left ${SCRATCH}/*)
if(left)
  message(FATAL_ERROR "tovak-run wrote files: ${left}")
endif()

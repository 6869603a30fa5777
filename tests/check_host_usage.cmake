# tovak-run's command line: --help and -h print the usage (the four lines of
# NAMES.DAT, paths relative to DIR, the input-format document) and exit 0
# without running the engine (no directory named --help is entered);
# --version prints the project's version; an unknown option or more than one
# argument prints the usage to the standard error stream and exits 2, and no
# directory of the option's name is entered; a directory that cannot be
# entered exits 2; a directory without NAMES.DAT gets the note of what the
# file holds before the engine's own error 2 text, and the engine's status.
# Run as:
# cmake -DRUN=<tovak-run> -DSCRATCH=<empty folder> -DVERSION=<version> -P check_host_usage.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT RUN OR NOT SCRATCH OR NOT VERSION)
  message(FATAL_ERROR "give -DRUN=<tovak-run>, -DSCRATCH=<folder> and -DVERSION=<version>")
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
  foreach(text "usage: tovak-run [DIR]" "Exit status: 0 when the analysis ended normally"
               "NAMES.DAT, four lines, each the path of one file, relative to DIR"
               "1  the input data file" "2  the report" "3  the plot file" "4  the run-message file"
               "docs/input-format.md")
    expect(0 stdout "${text}" ${flag})
  endforeach()
endforeach()
expect(0 stdout "tovak-run (Tovak) ${VERSION}\n" --version)
expect(2 stderr "usage: tovak-run [DIR]" one two)
expect(2 stderr "usage: tovak-run [DIR]" --help extra)
expect(2 stderr "tovak-run: cannot enter" no-such-directory)

# An unknown option is refused, even where a directory of its name exists
# and holds a run: nothing is run there.
foreach(option --verbose -q - --Version)
  file(MAKE_DIRECTORY ${SCRATCH}/${option})
  file(WRITE ${SCRATCH}/${option}/NAMES.DAT "in.dat\nreport.out\nplot.out\nmessages.out\n")
  expect(2 stderr "tovak-run: unknown option ${option}\nusage: tovak-run [DIR]" ${option})
  file(GLOB ran ${SCRATCH}/${option}/*.out)
  if(ran)
    message(FATAL_ERROR "tovak-run ${option} ran the engine: ${ran}")
  endif()
  file(REMOVE_RECURSE ${SCRATCH}/${option})
endforeach()

# A directory without NAMES.DAT: the note first, then the engine's error 2
# text and its status.
file(MAKE_DIRECTORY ${SCRATCH}/no-names)
execute_process(COMMAND ${RUN} no-names WORKING_DIRECTORY ${SCRATCH}
                RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "tovak-run: no-names holds no NAMES.DAT file. It must hold four lines" note)
string(FIND "${err}" "1  the input data file, 2  the report, 3  the plot file, 4  the run-message file" lines)
string(FIND "${err}" "**** Runtime Error No. 2 ****" engine)
if(NOT got STREQUAL "1" OR note EQUAL -1 OR lines EQUAL -1 OR engine EQUAL -1 OR NOT note LESS engine
   OR NOT out STREQUAL "Tovak status 202: stopped on run-time error 2\n")
  message(FATAL_ERROR "tovak-run no-names: exit status ${got}\nstdout: ${out}\nstderr: ${err}")
endif()
file(GLOB left ${SCRATCH}/no-names/*)
if(left)
  message(FATAL_ERROR "tovak-run no-names wrote files: ${left}")
endif()
file(REMOVE_RECURSE ${SCRATCH}/no-names)

# The usage is all it did: no run file appeared.
file(GLOB left ${SCRATCH}/*)
if(left)
  message(FATAL_ERROR "tovak-run wrote files: ${left}")
endif()

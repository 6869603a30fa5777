# Installs the engine into a scratch prefix and builds a user's program
# against it twice: through find_package(tovak) and through pkg-config.
# Each program must link and run.
set(work ${SCRATCH})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/prefix)
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${work}/cmake-consumer -DCMAKE_PREFIX_PATH=${work}/prefix
    -DCMAKE_C_COMPILER=${C_COMPILER})
run(${CMAKE_COMMAND} --build ${work}/cmake-consumer)
run(${work}/cmake-consumer/consumer)
message(STATUS "find_package consumer: ${last_output}")

file(GLOB pc_dirs ${work}/prefix/lib*/pkgconfig)
if(NOT pc_dirs)
  message(FATAL_ERROR "no pkgconfig directory was installed")
endif()
list(GET pc_dirs 0 pc_dir)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run(${PKG_CONFIG} --cflags tovak)
string(STRIP "${last_output}" cflags)
run(${PKG_CONFIG} --libs tovak)
string(STRIP "${last_output}" libs)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
run(${C_COMPILER} ${cflags} ${CONSUMER_DIR}/consumer.c ${libs} -o ${work}/pc-consumer)
get_filename_component(libdir ${pc_dir} DIRECTORY)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${work}/pc-consumer)
message(STATUS "pkg-config consumer: ${last_output}")

# The engine's source folders are floors: a file includes headers of its own
# floor and of the floors below it, never of one above, so a floor can be read
# and changed without the ones that use it.
#
#   engine/                     records, report writer, stops, pile properties
#   input/ soil/ section/       reading, p-y curves, moment-curvature stage
#   analysis/ echo/             solution and analysis modes; input echo
#   run/                        the run driver and LGO
#
# Every quoted include names its header from src/ (the first folder of its
# path is its floor). Run as: cmake -DSRC=<src folder> -P check_include_floors.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SRC)
  message(FATAL_ERROR "give the source folder: -DSRC=...")
endif()

# Floor of a file -> the floors its includes may not name.
set(forbidden_engine analysis echo input run section soil)
set(forbidden_input analysis echo run)
set(forbidden_soil analysis echo run)
set(forbidden_section analysis echo run)
set(forbidden_analysis run)
set(forbidden_echo run)

set(faults "")
foreach(floor engine input soil section analysis echo)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${SRC}/${floor}/*.h ${SRC}/${floor}/*.cpp)
  if(NOT files)
    list(APPEND faults "no source files under ${SRC}/${floor}")
  endif()
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      # A path that climbs out of its folder hides the floor it names.
      if(header MATCHES "(^|/)\\.\\.(/|$)")
        file(RELATIVE_PATH rel ${SRC} ${f})
        list(APPEND faults "${rel}: \"${header}\" (name headers from src/)")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" target "${header}")
      if(target IN_LIST forbidden_${floor})
        file(RELATIVE_PATH rel ${SRC} ${f})
        list(APPEND faults "${rel}: \"${header}\" (${floor}/ may not include ${target}/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes that run up a floor:\n  ${text}")
endif()

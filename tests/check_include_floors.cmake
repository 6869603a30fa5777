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
# path is its floor).
#
# Within a floor, units stand on one another the same way: a unit (a source
# and its header, named by their path without the extension) never includes,
# through either file, a unit that includes it back, directly or around a
# longer ring. A ring means neither unit can be read or tested without the
# other; the failure names the pair, or the units of the ring in order.
#
# Run as: cmake -DSRC=<src folder> -P check_include_floors.cmake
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

# The units of src/ and the units each one includes (edges_<unit>, with the
# file that writes the include in via_<unit>_<target>). Names are kept with
# '/' replaced by '.', so that they can name variables.
file(GLOB_RECURSE all_files LIST_DIRECTORIES false ${SRC}/*.h ${SRC}/*.cpp)
set(units "")
foreach(f ${all_files})
  file(RELATIVE_PATH rel ${SRC} ${f})
  string(REGEX REPLACE "\\.(h|cpp)$" "" unit "${rel}")
  string(REPLACE "/" "." u "${unit}")
  list(APPEND units ${u})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    string(REGEX REPLACE "\\.(h|cpp)$" "" target "${header}")
    string(REPLACE "/" "." t "${target}")
    if(t STREQUAL u OR NOT EXISTS ${SRC}/${header})
      continue()
    endif()
    list(APPEND edges_${u} ${t})
    set(via_${u}_${t} "${rel}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES units)
foreach(u ${units})
  if(edges_${u})
    list(REMOVE_DUPLICATES edges_${u})
  endif()
endforeach()

# Pairs that include each other.
set(pairs "")
foreach(u ${units})
  foreach(t ${edges_${u}})
    if(u STRLESS t AND u IN_LIST edges_${t})
      string(REPLACE "." "/" a "${u}")
      string(REPLACE "." "/" b "${t}")
      list(APPEND pairs "${a} and ${b} (${via_${u}_${t}} includes ${b}, ${via_${t}_${u}} includes ${a})")
    endif()
  endforeach()
endforeach()
if(pairs)
  list(JOIN pairs "\n  " text)
  message(FATAL_ERROR "units that include each other:\n  ${text}")
endif()

# Longer rings: take away, again and again, every unit that includes no unit
# still left. Units that are never taken away include one another around a
# ring; walking from one of them along includes of units left finds it.
set(left ${units})
set(changed TRUE)
while(changed)
  set(changed FALSE)
  set(next "")
  foreach(u ${left})
    set(stands TRUE)
    foreach(t ${edges_${u}})
      if(t IN_LIST left)
        set(stands FALSE)
        break()
      endif()
    endforeach()
    if(stands)
      set(changed TRUE)
    else()
      list(APPEND next ${u})
    endif()
  endforeach()
  set(left ${next})
endwhile()
if(left)
  list(GET left 0 u)
  set(path "")
  while(NOT u IN_LIST path)
    list(APPEND path ${u})
    foreach(t ${edges_${u}})
      if(t IN_LIST left)
        set(u ${t})
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path ${u} start)
  list(SUBLIST path ${start} -1 ring)
  list(APPEND ring ${u})
  set(steps "")
  list(LENGTH ring n)
  math(EXPR last "${n} - 2")
  foreach(k RANGE 0 ${last})
    math(EXPR k1 "${k} + 1")
    list(GET ring ${k} a)
    list(GET ring ${k1} b)
    string(REPLACE "." "/" bn "${b}")
    list(APPEND steps "${via_${a}_${b}} includes ${bn}")
  endforeach()
  list(JOIN steps "\n  " text)
  message(FATAL_ERROR "units that include one another around a ring:\n  ${text}")
endif()

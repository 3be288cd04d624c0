# Writes the licence notices the game shows: for every entry of the list (Name,Package,Use,
# one a line after a header) the package's own copyright file from DOC_ROOT (Debian keeps them
# at /usr/share/doc/<package>/copyright). A missing file is named in the text and warned about.
#   cmake -DLIST=licences.csv -DDOC_ROOT=/usr/share/doc -DOUTPUT=licences.txt -P Licences.cmake
file(STRINGS "${LIST}" entries ENCODING UTF-8)
list(POP_FRONT entries)  # the header
set(text "Alpenglow is made with the works below. Each one's copyright and licence follow, as its\n")
string(APPEND text "Debian package states them.\n")
set(body "")
foreach(entry IN LISTS entries)
  if(entry STREQUAL "" OR entry MATCHES "^#")
    continue()
  endif()
  # Name and package hold no commas; the use is the rest of the line.
  if(NOT entry MATCHES "^([^,]+),([^,]+),(.*)$")
    message(FATAL_ERROR "${LIST}: cannot read the entry \"${entry}\" (Name,Package,Use)")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(package "${CMAKE_MATCH_2}")
  set(use "${CMAKE_MATCH_3}")
  string(APPEND text "  - ${name}: ${use}\n")
  string(APPEND body "\n== ${name} (Debian package ${package}) ==\n\n")
  set(copyright "${DOC_ROOT}/${package}/copyright")
  if(EXISTS "${copyright}")
    file(READ "${copyright}" notice)
    string(APPEND body "${notice}")
  else()
    message(WARNING "licences: ${copyright} is missing; its notice is left out")
    string(APPEND body "(The copyright file of ${package} was not on the machine that built this game.)\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp" "${text}${body}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")

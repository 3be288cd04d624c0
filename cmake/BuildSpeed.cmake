# How long a build takes. Nothing here changes what the game does; it only changes how the same
# sources are compiled.
#   ALPENGLOW_CCACHE       compile through ccache when it is installed, with the repository as
#                          the base folder: clones at other paths share objects (default ON)
#   ALPENGLOW_UNITY        compile each library's files in batches: a clean build in about half the
#                          time, a small change recompiles its whole batch (default OFF; CI: ON)
#   ALPENGLOW_DEBUG_INFO   `full` (-g) or `lines` (-g1: file and line of every address, enough for
#                          stack traces and sanitizer reports; default full; CI: lines)
#   ALPENGLOW_FAST_TESTS   compile the test programs' own files at -O1 in optimised builds and at
#                          -O0 in Debug ones (the sanitizer build raises Debug to -O1); the code
#                          under test keeps the build's own level (default ON)
# Included by the game's project and by the fuzz project.
include_guard(GLOBAL)

option(ALPENGLOW_CCACHE "Compile through ccache when it is installed" ON)
get_filename_component(_alpenglow_repo "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(ALPENGLOW_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ALPENGLOW_CCACHE_PROGRAM ccache)
  if(ALPENGLOW_CCACHE_PROGRAM)
    # The cache keys name the repository's files relative to it (unless the caller chose a base
    # folder), so two clones at different paths share their objects.
    set(_launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
    file(CONFIGURE OUTPUT ${_launcher} @ONLY CONTENT [=[#!/bin/sh
# Made by cmake/BuildSpeed.cmake: compiles through ccache with the repository as the base folder.
: "${CCACHE_BASEDIR:=@_alpenglow_repo@}"
export CCACHE_BASEDIR
exec "@ALPENGLOW_CCACHE_PROGRAM@" "$@"
]=])
    file(CHMOD ${_launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  endif()
endif()
# Debug information names the repository's files relative to it, as the cache keys do: an object
# from the cache is the object this clone would have made.
add_compile_options(-fdebug-prefix-map=${_alpenglow_repo}=.)

option(ALPENGLOW_UNITY "Compile each library's files in batches (faster clean builds)" OFF)
# A batch per library of about this many files: bigger batches gain little more and make a
# one-file change recompile more.
set(ALPENGLOW_UNITY_BATCH 16 CACHE STRING "Files per unity batch")
if(ALPENGLOW_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ALPENGLOW_UNITY_BATCH})
endif()

set(ALPENGLOW_DEBUG_INFO full CACHE STRING "Debug information: full (-g) or lines (-g1)")
set_property(CACHE ALPENGLOW_DEBUG_INFO PROPERTY STRINGS full lines)
if(ALPENGLOW_DEBUG_INFO STREQUAL "lines")
  # The last -g level on the command line wins, so this overrides the build type's -g.
  add_compile_options($<$<OR:$<CONFIG:Debug>,$<CONFIG:RelWithDebInfo>>:-g1>)
elseif(NOT ALPENGLOW_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "ALPENGLOW_DEBUG_INFO must be full or lines (it is ${ALPENGLOW_DEBUG_INFO})")
endif()

option(ALPENGLOW_FAST_TESTS "Compile the test programs' own files with less optimisation than the code under test" ON)
# Options for a test program's own files (tests/CMakeLists.txt adds them to every test). The
# last -O on the command line wins. Test files are large and run little: optimising them costs
# more compile time than it saves at run time.
set(ALPENGLOW_TEST_COMPILE_OPTIONS "")
if(ALPENGLOW_FAST_TESTS)
  set(ALPENGLOW_TEST_COMPILE_OPTIONS $<$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>>:-O1> $<$<CONFIG:Debug>:-O0>)
endif()

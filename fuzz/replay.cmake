# Corpus replay tests for the main build: every committed input of each fuzz target (its seeds
# and the inputs of faults found by fuzzing) runs through the target's code as a CTest test,
# built with the normal compiler, so `make test` and `make test-sanitize` keep them all.
include(${PROJECT_SOURCE_DIR}/fuzz/targets.cmake)
set(_fuzz_dir ${PROJECT_SOURCE_DIR}/fuzz)
foreach(name ${ALPENGLOW_FUZZ_TARGETS})
  alpenglow_add_test(alpenglow_fuzz_replay_${name}
    SOURCES ${_fuzz_dir}/fuzz_${name}.cpp ${_fuzz_dir}/replay_test.cpp
    LIBS ${ALPENGLOW_FUZZ_LIB_${name}}
    LABEL fuzz-replay)
  if(NOT TARGET alpenglow_fuzz_replay_${name})
    continue()
  endif()
  alpenglow_fuzz_setup(alpenglow_fuzz_replay_${name} ${_fuzz_dir} ${PROJECT_SOURCE_DIR})
  target_compile_definitions(alpenglow_fuzz_replay_${name} PRIVATE
    ALPENGLOW_FUZZ_TARGET=${name}
    ALPENGLOW_FUZZ_CORPUS_DIR="${_fuzz_dir}/corpus/${name}")
  # Two files that share nothing worth batching; together their file-local names collide.
  set_target_properties(alpenglow_fuzz_replay_${name} PROPERTIES UNITY_BUILD OFF)
endforeach()

alpenglow_add_bench(rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/rules_bench.cpp LIBS alpenglow_battle)
# The rules library is built with interprocedural optimisation; link the benchmark the same way.
include(CheckIPOSupported)
check_ipo_supported(RESULT _rules_bench_ipo LANGUAGES CXX)
if(_rules_bench_ipo)
  set_target_properties(alpenglow-bench-rules PROPERTIES
    INTERPROCEDURAL_OPTIMIZATION_RELEASE ON INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
endif()

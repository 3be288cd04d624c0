alpenglow_add_bench(rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/rules_bench.cpp LIBS alpenglow_battle)

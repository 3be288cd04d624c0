alpenglow_add_bench(save SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_bench.cpp LIBS alpenglow_save)

alpenglow_add_bench(data SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data_bench.cpp LIBS alpenglow_data)
add_dependencies(alpenglow-bench-data alpenglow_master_asset)

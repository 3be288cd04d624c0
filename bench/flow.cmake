# Whole climbs through the drivers: the game library needs the engine (SDL).
if(TARGET alpenglow_game)
  alpenglow_add_bench(flow SOURCES ${CMAKE_CURRENT_LIST_DIR}/flow_bench.cpp LIBS alpenglow_game)
  add_dependencies(alpenglow-bench-flow alpenglow_master_asset)
endif()

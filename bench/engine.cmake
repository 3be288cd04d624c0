# Frame drawing of the engine: cached text labels and shapes, headless and in a window.
if(TARGET alpenglow_engine)
  alpenglow_add_bench(engine SOURCES engine_frame_bench.cpp engine_world_bench.cpp LIBS alpenglow_engine)
endif()

# A battle-like frame of the stage: the place, figures, hazard, weather, stones, floating numbers
# and ~30 interface rectangles and texts at 1920x1080, in a window (run under Xvfb) and headless.
if(TARGET alpenglow_presentation)
  alpenglow_add_bench(stage SOURCES stage_bench.cpp LIBS alpenglow_presentation)
endif()

# The real game's first battle, reached by script, in a window (run under Xvfb).
if(TARGET alpenglow_game)
  alpenglow_add_bench(battle SOURCES battle_bench.cpp LIBS alpenglow_game)
endif()

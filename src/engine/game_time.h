#pragma once
// The clock readings game code sees during an update step.

namespace alpenglow::engine {

struct GameTime {
  float delta = 0.0f;                  // length of the current step in seconds (at most 0.1)
  float frame_delta = 0.0f;            // the whole frame's elapsed time before splitting
  double time = 0.0;                   // seconds since the world started
  double time_since_scene_load = 0.0;  // seconds since the last single-mode scene load
  long long frame = 0;                 // frames completed so far
  int step_in_frame = 0;               // 0 for the first step of a frame
};

}  // namespace alpenglow::engine

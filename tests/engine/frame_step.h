#pragma once
// The step the engine tests tick the world by: one frame at 60 frames per second.
namespace alpenglow::engine::testing {

inline constexpr float kStep = 1.0f / 60.0f;

}  // namespace alpenglow::engine::testing

#pragma once

namespace alpenglow::engine {

// Steps of 1/60 s do not add up exactly in floats; a wait that is this close to its end is over.
inline constexpr float kTimeEpsilon = 1e-5f;

}  // namespace alpenglow::engine

#pragma once
// The named animation states of our figures: each a clip with a length, a loop flag and a pose
// over time. The climbers and the companion share one set; the hazards have their own.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "presentation/figure_pose.h"

namespace alpenglow::presentation {

struct Clip {
  float length = 1.0f;  // seconds
  bool loop = true;
  std::string next;  // a one-shot clip goes on to this state when it ends ("" holds the last pose)
  std::function<Pose(float seconds)> pose;
};

using ClipSet = std::map<std::string, Clip, std::less<>>;

// Idle, ready, pinch, walk, run, skip, dash, back, talk, clear, give-up, joy and the item motions.
const ClipSet& ClimberClips();
// Start, idle, ready, the three attacks, the three damages and the vanish of a hazard.
const ClipSet& HazardClips();

}  // namespace alpenglow::presentation

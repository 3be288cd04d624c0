#pragma once
// The ending scene's animation that a climb's result list plays by hand: while the list is open
// in an ending scene, the pointer's x across the screen picks the moment shown. The summit view
// makes one (a sweep of the camera over the summit); other scenes have none.
#include <functional>

#include "engine/component.h"

namespace alpenglow {

class UIEndingAnimation : public engine::Component {
 public:
  static constexpr const char* kObjectName = "EndingAnimation";
  // The one in this world's scene, or null.
  static UIEndingAnimation* Find(engine::World& world);
  static UIEndingAnimation& Create(engine::World& world, float iDuration, std::function<void(float)> iEvaluate);

  float Duration = 1.0f;
  std::function<void(float time)> Evaluate;

  void SetTime(float iTime);
  float time() const { return time_; }

 private:
  float time_ = 0.0f;
};

// The share of the animation for a pointer at `iPointerX` (window pixels, the window `iScale`
// times the 1920 layout): 0 at x 320, rising over 1280 layout pixels, never quite the end.
float EndingAnimationShare(float iPointerX, float iScale);

}  // namespace alpenglow

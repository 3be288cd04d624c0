#include "flow/battle/battle_action_timeline.h"

#include <bit>
#include <cstddef>

namespace alpenglow {

void ActionTimeline::Fire(Event e, Due& due) {
  mFired |= 1u << static_cast<int>(e);
  due.events[static_cast<std::size_t>(due.count++)] = e;
}

ActionTimeline::Due ActionTimeline::Advance(float iElapsed) {
  Due due;
  ++mFrame;
  if (!Fired(Event::AttackAnim)) Fire(Event::AttackAnim, due);
  if (!Fired(Event::ClimberMotion) && iElapsed >= kMotionAt) {
    Fire(Event::ClimberMotion, due);
    mMotionFrame = mFrame;
  }
  // The card is resolved on the frame after the motion, or at once when this frame already
  // reaches the win camera (the order of the events never changes).
  if (Fired(Event::ClimberMotion) && !Fired(Event::Resolve) &&
      (mFrame > mMotionFrame || iElapsed >= kWinCameraAt)) {
    Fire(Event::Resolve, due);
  }
  if (Fired(Event::Resolve) && !Fired(Event::WinCamera) && iElapsed >= kWinCameraAt) Fire(Event::WinCamera, due);
  if (Fired(Event::WinCamera) && !Fired(Event::Decide) && iElapsed >= kDecideAt) Fire(Event::Decide, due);
  return due;
}

int ActionTimeline::FiredCount() const { return std::popcount(mFired); }

float ActionTimeline::SecondsToNext(float iElapsed) const {
  if (!Fired(Event::AttackAnim)) return 0.0f;
  if (!Fired(Event::ClimberMotion)) return kMotionAt - iElapsed;
  if (!Fired(Event::Resolve)) return 0.0f;
  if (!Fired(Event::WinCamera)) return kWinCameraAt - iElapsed;
  if (!Fired(Event::Decide)) return kDecideAt - iElapsed;
  return -1.0f;
}

}  // namespace alpenglow

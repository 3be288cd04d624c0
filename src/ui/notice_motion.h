#pragma once
// The motion of a short notice: wait, slide from its hidden place to its rest place while fading
// in, wait, then slide back out while fading away. The save notice and the challenge toast share it.
#include "engine/game_object.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace alpenglow {

struct NoticeTimings {
  float wait_first = 0.1f;
  float move = 0.35f;
  float alpha = 0.25f;
  float wait_show = 1.4f;
};

// Starts the motion on `notice` (placed hidden and transparent first) and returns its sequence.
engine::Tween& SlideNoticeInAndOut(engine::GameObject& notice, engine::Vec2 rest, engine::Vec2 hide_offset,
                                   const NoticeTimings& timings);

}  // namespace alpenglow

/*
 * Builds one tween sequence for a notice; the hidden pose is set at once, so the notice does not
 * show during the first wait.
 */
#include "ui/notice_motion.h"

#include "engine/tween_runner.h"
#include "engine/world.h"

namespace alpenglow {

engine::Tween& SlideNoticeInAndOut(engine::GameObject& o, engine::Vec2 rest, engine::Vec2 hide_offset,
                                   const NoticeTimings& t) {
  engine::TweenRunner& tw = o.world().tweens();
  const engine::Vec2 hidden = rest + hide_offset;
  o.SetLocalPosition(hidden);
  o.SetAlpha(0.0f);
  engine::Tween& seq = tw.Sequence(&o);
  seq.AppendInterval(t.wait_first);
  seq.Append(tw.MoveTo(o, rest, t.move).SetEase(engine::Ease::OutExpo));
  // Joined to the move, not appended: with the default timings the fade (0.25) ends before the
  // slide (0.35).
  seq.Join(tw.FadeTo(o, 1.0f, t.alpha).SetEase(engine::Ease::Linear));
  seq.AppendInterval(t.wait_show);
  seq.Append(tw.MoveTo(o, hidden, t.move).SetEase(engine::Ease::InExpo));
  seq.Join(tw.FadeTo(o, 0.0f, t.alpha).SetEase(engine::Ease::Linear));
  return seq;
}

}  // namespace alpenglow

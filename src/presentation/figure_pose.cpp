/*
 * Mixes two poses field by field.
 */
#include "presentation/figure_pose.h"

namespace alpenglow::presentation {

// t is not clamped: 0 gives a, 0.5 the midpoint, and values outside 0..1 extrapolate. Angles take
// no shortest way round. A field added to Pose needs its line here, or blends return its default.
Pose Pose::Blend(const Pose& a, const Pose& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  Pose p;
  p.bob = m(a.bob, b.bob);
  p.lean = m(a.lean, b.lean);
  p.head = m(a.head, b.head);
  p.arm_front = m(a.arm_front, b.arm_front);
  p.arm_back = m(a.arm_back, b.arm_back);
  p.elbow_front = m(a.elbow_front, b.elbow_front);
  p.elbow_back = m(a.elbow_back, b.elbow_back);
  p.leg_front = m(a.leg_front, b.leg_front);
  p.leg_back = m(a.leg_back, b.leg_back);
  p.knee_front = m(a.knee_front, b.knee_front);
  p.knee_back = m(a.knee_back, b.knee_back);
  p.squash = m(a.squash, b.squash);
  p.shake = m(a.shake, b.shake);
  p.glow = m(a.glow, b.glow);
  p.fade = m(a.fade, b.fade);
  return p;
}

}  // namespace alpenglow::presentation

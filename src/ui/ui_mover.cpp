/*
 * Moves objects over time, either along curves or as a free throw. The three curve movers stand
 * idle until Fly or Setup stores a start point and resets the clock; their Update then evaluates
 * the curves at elapsed time over MoveTime and reports the end once through a callback. UIMoveOut
 * needs no such call: Create gives it a random speed and spin, and its Update adds gravity until
 * the picture has faded.
 */
#include "ui/ui_mover.h"

#include "ui/card_layers.h"
#include <algorithm>
#include <cmath>

#include "core/random.h"

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/world.h"

namespace alpenglow {

// The scale at take-off is kept as the base that CurveScale multiplies. Position and alpha are set
// at once, so the object does not show at its old place before the first Update.
void UIMover::Fly(engine::Vec2 from, engine::Vec2 to, engine::GameObject* follow) {
  from_ = from;
  to_ = to;
  follow_ = follow != nullptr ? follow->handle() : engine::Handle<engine::GameObject>{};
  base_scale_ = object().local_scale().x;
  elapsed_ = 0.0f;
  flying_ = true;
  object().SetWorldPosition(from_);
  object().SetAlpha(CurveAlpha.Evaluate(0.0f));
}

void UIMover::Update() {
  if (!flying_) return;
  elapsed_ += time().delta;
  // A MoveTime of zero or less gives t = 1, so the move ends on its first update.
  const float t = MoveTime > 0.0f ? std::clamp(elapsed_ / MoveTime, 0.0f, 1.0f) : 1.0f;
  engine::Vec2 to = to_;
  // The end point is read anew each frame to track a moving target; if that object goes away, the
  // fixed end point takes over.
  if (engine::GameObject* f = follow_.Get()) to = f->WorldPosition();
  const float kx = CurveX.Evaluate(t), ky = CurveY.Evaluate(t);
  object().SetWorldPosition({from_.x + (to.x - from_.x) * kx, from_.y + (to.y - from_.y) * ky});
  object().SetLocalScale(base_scale_ * CurveScale.Evaluate(t));
  object().SetRotation(CurveRot.Evaluate(t));
  object().SetAlpha(CurveAlpha.Evaluate(t));
  if (elapsed_ < MoveTime) return;
  flying_ = false;
  // The callback is copied because the object that owns it may be destroyed on the next line.
  // flying_ is already false, so the callback may start a new flight when the object is kept.
  auto done = OnDone;
  if (DestroyAtEnd) world().Destroy(&object());
  if (done) done();
}

// The end is wherever the object stands at this moment, so place it at its goal before calling.
// The object itself moves on the next Update.
void UIMoverHop::Setup(engine::Vec2 start) {
  start_ = start;
  end_ = object().WorldPosition();
  object().SetRotation(0.0f);
  elapsed_ = 0.0f;
  running_ = true;
}

void UIMoverHop::Update() {
  if (!running_) return;
  elapsed_ += time().delta;
  const float t = MoveTime > 0.0f ? elapsed_ / MoveTime : 1.0f;
  // Clamped so that the last frame, where t can exceed 1, does not carry the object past its end.
  // The height offset is added on top: -1 on the default curve times 120 lifts it 120 units, as y
  // grows downwards.
  const float a = std::clamp(HopCurvePos.Evaluate(t), 0.0f, 1.0f);
  object().SetWorldPosition({start_.x + a * (end_.x - start_.x),
                             start_.y + a * (end_.y - start_.y) + HopCurveOffsetY.Evaluate(t) * HopOffsetYScale});
  if (EnableScale) object().SetLocalScale(HopCurveScale.Evaluate(t) * HopBaseScale);
  if (elapsed_ < MoveTime) return;
  running_ = false;
  if (CallBack) CallBack(object().WorldPosition());
}

void UIMoverSimple::Setup(engine::Vec2 start) {
  start_ = start;
  elapsed_ = 0.0f;
  running_ = true;
}

void UIMoverSimple::Update() {
  if (!running_) return;
  elapsed_ += time().delta;
  const float t = MoveTime > 0.0f ? elapsed_ / MoveTime : 1.0f;
  // These curves give distances from the start, not shares of a path: the default -20 lifts the
  // object by 20 units and the final 0 brings it back.
  object().SetWorldPosition({CurvePosX.Evaluate(t) + start_.x, CurvePosY.Evaluate(t) + start_.y});
  if (EnableScale) object().SetLocalScale(CurveScale.Evaluate(t));
  object().SetRotation(CurveRot.Evaluate(t));
  if (elapsed_ < MoveTime) return;
  running_ = false;
  if (CallBack) CallBack(object().WorldPosition());
}

UIMoveOut& UIMoveOut::Create(engine::GameObject& iIcon, const PictureKey& iPicture, engine::Vec2 iTorqueRange, engine::Vec2 iAngleRange,
                             engine::Vec2 iVelRange) {
  engine::World& w = iIcon.world();
  engine::GameObject& o = w.CreateObject(iIcon.name() + "_MoveOut");
  o.SetDrawOrder(card_layers::kFlights);
  // An icon whose world rectangle has no width lends its plain size instead.
  o.SetSize(iIcon.WorldRect().w > 0 ? engine::Vec2{iIcon.WorldRect().w, iIcon.WorldRect().h} : iIcon.size());
  o.SetWorldPosition(iIcon.WorldPosition());
  UIMoveOut& m = o.AddComponent<UIMoveOut>();
  m.Picture = iPicture;
  Random& r = Random::Looks();
  auto pick = [&r](engine::Vec2 range) { return range.x + (range.y - range.x) * r.Value(); };
  m.torque_ = pick(iTorqueRange);
  // Angles count clockwise on screen (y grows downwards), so 200..340 degrees fling it upwards.
  const float angle = pick(iAngleRange) * 3.14159265f / 180.0f;
  const float speed = pick(iVelRange);
  // An angle of 270 degrees with speed 11 gives about (0, -11), which is straight up.
  m.vel_ = {std::cos(angle) * speed, std::sin(angle) * speed};
  return m;
}

void UIMoveOut::Draw(engine::DrawContext& context) {
  // Rotation is shown by turning the picture's square around its centre.
  const engine::Rect r = object().WorldRect();
  DrawPicture(context.renderer, Picture, r, context.alpha);
}

void UIMoveOut::Update() {
  const float dt = time().delta;
  elapsed_ += dt;
  // vel_ is a distance per update while Gravity counts per second: at 60 updates a second, 30 adds
  // 0.5 to vel_.y each time.
  vel_.y += Gravity * dt;
  engine::Vec2 p = object().local_position();
  object().SetLocalPosition({p.x + vel_.x, p.y + vel_.y});  // per step, as the throw was tuned
  object().SetRotation(object().rotation() + torque_ * dt);
  const float a = CurveAlpha.Evaluate(elapsed_);
  object().SetAlpha(a);
  // Both conditions are needed so that a curve touching zero midway does not end the throw early.
  if (a <= 0.0f && elapsed_ > CurveAlpha.LastTime()) world().Destroy(&object());
}

}  // namespace alpenglow

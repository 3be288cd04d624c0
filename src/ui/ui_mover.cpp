#include "ui/ui_mover.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/world.h"

namespace alpenglow {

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
  const float t = MoveTime > 0.0f ? std::clamp(elapsed_ / MoveTime, 0.0f, 1.0f) : 1.0f;
  engine::Vec2 to = to_;
  if (engine::GameObject* f = follow_.Get()) to = f->WorldPosition();
  const float kx = CurveX.Evaluate(t), ky = CurveY.Evaluate(t);
  object().SetWorldPosition({from_.x + (to.x - from_.x) * kx, from_.y + (to.y - from_.y) * ky});
  object().SetLocalScale(base_scale_ * CurveScale.Evaluate(t));
  object().SetRotation(CurveRot.Evaluate(t));
  object().SetAlpha(CurveAlpha.Evaluate(t));
  if (elapsed_ < MoveTime) return;
  flying_ = false;
  auto done = OnDone;
  if (DestroyAtEnd) world().Destroy(&object());
  if (done) done();
}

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
  object().SetWorldPosition({CurvePosX.Evaluate(t) + start_.x, CurvePosY.Evaluate(t) + start_.y});
  if (EnableScale) object().SetLocalScale(CurveScale.Evaluate(t));
  object().SetRotation(CurveRot.Evaluate(t));
  if (elapsed_ < MoveTime) return;
  running_ = false;
  if (CallBack) CallBack(object().WorldPosition());
}

}  // namespace alpenglow

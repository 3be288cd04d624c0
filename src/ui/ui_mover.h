#pragma once
// Curve-driven moves of interface elements. `UIMover` flies its object from a start point to an
// end point (or to a followed object) and may remove it at the end; `UIMoverHop` and
// `UIMoverSimple` are the player panel's two moves (a hop to its place, then a small flourish).
#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/keyed_curve.h"
#include "ui/pictures.h"

namespace alpenglow {

namespace engine {
class GameObject;
}

class UIMover : public engine::Component {
 public:
  std::string Name;  // the move type it serves ("Hand", "Used", ...)
  float MoveTime = 0.4f;
  engine::KeyedCurve CurveX = engine::KeyedCurve::Smooth({{0, 0}, {1, 1}});
  engine::KeyedCurve CurveY = engine::KeyedCurve::Smooth({{0, 0}, {1, 1}});
  engine::KeyedCurve CurveScale = engine::KeyedCurve::Linear(0, 1, 1, 1);
  engine::KeyedCurve CurveRot = engine::KeyedCurve::Linear(0, 0, 1, 0);
  engine::KeyedCurve CurveAlpha = engine::KeyedCurve::Linear(0, 1, 1, 1);
  bool DestroyAtEnd = true;
  std::function<void()> OnDone;

  // Starts the flight in world (reference) coordinates; `follow` replaces the end point.
  void Fly(engine::Vec2 from, engine::Vec2 to, engine::GameObject* follow = nullptr);
  bool flying() const { return flying_; }
  float elapsed() const { return elapsed_; }

 protected:
  void Update() override;

 private:
  engine::Vec2 from_, to_;
  engine::Handle<engine::GameObject> follow_;
  float base_scale_ = 1.0f;
  float elapsed_ = 0.0f;
  bool flying_ = false;
};

class UIMoverHop : public engine::Component {
 public:
  float MoveTime = 0.5f;
  float HopOffsetYScale = 120.0f;
  float HopBaseScale = 1.0f;
  bool EnableScale = true;
  engine::KeyedCurve HopCurvePos = engine::KeyedCurve::Smooth({{0, 0}, {1, 1}});
  engine::KeyedCurve HopCurveOffsetY = engine::KeyedCurve::Smooth({{0, 0}, {0.5f, -1}, {1, 0}});
  engine::KeyedCurve HopCurveScale = engine::KeyedCurve::Smooth({{0, 0.6f}, {1, 1}});
  std::function<void(engine::Vec2)> CallBack;

  // From `start` to where the target stands now (world coordinates).
  void Setup(engine::Vec2 start);
  void Stop() { running_ = false; }
  bool running() const { return running_; }

 protected:
  void Update() override;

 private:
  engine::Vec2 start_, end_;
  float elapsed_ = 0.0f;
  bool running_ = false;
};

class UIMoverSimple : public engine::Component {
 public:
  float MoveTime = 0.4f;
  bool EnableScale = true;
  engine::KeyedCurve CurvePosX = engine::KeyedCurve::Linear(0, 0, 1, 0);
  engine::KeyedCurve CurvePosY = engine::KeyedCurve::Smooth({{0, 0}, {0.3f, -20}, {1, 0}});
  engine::KeyedCurve CurveScale = engine::KeyedCurve::Smooth({{0, 1}, {0.3f, 1.2f}, {1, 1}});
  engine::KeyedCurve CurveRot = engine::KeyedCurve::Linear(0, 0, 1, 0);
  std::function<void(engine::Vec2)> CallBack;

  void Setup(engine::Vec2 start);
  void Stop() { running_ = false; }
  bool running() const { return running_; }

 protected:
  void Update() override;

 private:
  engine::Vec2 start_;
  float elapsed_ = 0.0f;
  bool running_ = false;
};

// The parry: a copy of a hazard icon thrown off the screen with a spin when a card guards it
// fully. It removes itself once it is transparent.
class UIMoveOut : public engine::Component {
 public:
  static UIMoveOut& Create(engine::GameObject& iIcon, const PictureKey& iPicture, engine::Vec2 iTorqueRange = {-360, 360},
                           engine::Vec2 iAngleRange = {200, 340}, engine::Vec2 iVelRange = {8, 14});
  float Gravity = 30.0f;
  engine::KeyedCurve CurveAlpha = engine::KeyedCurve::Piecewise({{0, 1}, {0.6f, 1}, {1.2f, 0}});
  engine::Vec2 velocity() const { return vel_; }
  PictureKey Picture;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  engine::Vec2 vel_;
  float torque_ = 0.0f;
  float elapsed_ = 0.0f;
};

}  // namespace alpenglow

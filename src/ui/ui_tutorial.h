#pragma once
// The battle tutorial: for each record "{label}_{index}" a balloon at the record's place and a
// pulsing rectangle around the part of the screen it talks about. It removes itself when the
// records run out.
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

class UIBalloon;

class UITutorial : public engine::Component {
 public:
  enum class State : int32_t { Invoke = 0, Wait = 1 };
  static UITutorial& Create(engine::World& world, const std::string& iLabel);
  void Setup(const std::string& iLabel);

  bool IsDone = false;
  State state() const { return _state; }
  engine::Rect target() const { return target_; }
  UIBalloon* balloon() const { return balloon_.Get(); }
  float ColorCycle = 1.0f;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  std::string mBaseLabel;
  int mLabelIndex = 0;
  State _state = State::Invoke;
  engine::Handle<UIBalloon> balloon_;
  engine::Rect target_;
  float clock_ = 0.0f;
};

}  // namespace alpenglow

#pragma once
// The tutorial page the battle opens at the start of a command phase (which one: GetTutorialFlag
// of ui/ui_tutorial_rules.h): a row of balloons from the tutorial records "{label}_{index}", as
// a logic object that players without a pointer can read through. The page lies beside the
// interface root, not under the modal root: the battle waits for it in its command phase instead
// of freezing.
//
// The page destroys itself once it is done, and the battle destroys it when it sees it done;
// both go through the engine's deferred destroy and the battle holds the page by handle, so
// neither side ever touches a page that is gone.
//
// Choices without a pointer: "Next" (the balloon's press: on to the next record).
#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/component.h"

namespace alpenglow {

namespace engine {
class World;
}

class BattleTutorialPage : public engine::Component {
 public:
  enum class State { Invoke = 0, Wait = 1 };

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_Tutorial";

  static BattleTutorialPage* Create(engine::World& iWorld, const std::string& iLabel);

  // The balloon of the current record was read: on to the next record.
  void Next();

  bool IsDone = false;
  State state() const { return mState; }
  const std::string& label() const { return mLabel; }
  // The text key base of the balloon shown now ("" while none is).
  const std::string& balloon() const { return mBalloon; }

  std::vector<std::string> Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Invoke();

  std::string mLabel;
  int mIndex = 0;
  State mState = State::Invoke;
  std::string mBalloon;
};

}  // namespace alpenglow

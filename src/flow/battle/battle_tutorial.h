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
// On screen: the rest of the screen dims a little, a pulsing frame marks what the record talks
// about and a balloon types the record's pages. The page takes every tap while it is open, so
// nothing behind it is chosen by accident: a tap anywhere finishes the typing, a tap on the
// balloon's window (or Enter, Space) turns its page. Its object "TutorialNext" covers the
// balloon's window once the page is typed out (off screen before), for scripts to tap.
//
// Choices without a pointer: "Next" (the balloon's press: on to the next record).
#include <functional>
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

namespace engine {
class World;
}

class UIBalloon;

class BattleTutorialPage : public engine::Component {
 public:
  enum class State { Invoke = 0, Wait = 1 };
  // Where balloons may stand: below the mountain's panel, above the hand row.
  static constexpr engine::Rect kBalloonBand{20.0f, 330.0f, 1880.0f, 400.0f};

  // The tail tip that puts a window of `iWindow` asked for at `iTip` inside `iBand` (moved, not
  // resized; a window larger than the band keeps to its top left).
  static engine::Vec2 PlaceBalloon(engine::Vec2 iTip, engine::Vec2 iWindow, const engine::Rect& iBand);

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_Tutorial";

  static BattleTutorialPage* Create(engine::World& iWorld, const std::string& iLabel);

  // The balloon of the current record was read: on to the next record.
  void Next();

  bool IsDone = false;
  State state() const { return mState; }
  const std::string& label() const { return mLabel; }
  // The text key base of the balloon shown now ("" while none is).
  const std::string& balloon() const { return mBalloon; }
  // The highlight on screen now (empty while none).
  engine::Rect target() const { return mTarget; }
  UIBalloon* balloon_widget() const { return mBalloonWidget.Get(); }

  std::vector<std::string> Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Invoke();
  // The largest window the pages of a text key need.
  engine::Vec2 MeasureWindow(const std::string& iTextKey) const;

  std::string mLabel;
  int mIndex = 0;
  State mState = State::Invoke;
  std::string mBalloon;
  engine::Rect mTarget;
  engine::Handle<UIBalloon> mBalloonWidget;
  float mClock = 0.0f;
};

}  // namespace alpenglow

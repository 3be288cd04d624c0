#pragma once
// A speech balloon that types its pages one after another: a tap shows the whole page at once,
// the next tap turns to the next page; after the last page it closes and reports done. With
// `TurnOnWindowOnly` a tap finishes the typing anywhere but turns the page only on the window
// (Enter and Space always do), so a tap meant for something else never skips a page unread.
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

namespace alpenglow {

class UIBalloon : public engine::Component {
 public:
  enum class State : int32_t { Open = 0, Messaging = 1, Change = 2, Close = 3 };

  // A balloon under the interface root (or a root of its own).
  static UIBalloon& Create(engine::World& world);
  // Pages "{label}_0", "{label}_1", ...; `iIsFlip` puts the tail on the other side.
  void Setup(const std::string& iLabel, bool iIsFlip);
  // The balloon's tail tip in the reference layout.
  void SetPos(float x, float y);
  void ToNext();

  float TextSpeed = 30.0f;  // characters per second
  engine::Vec2 WindowSizeAdd{64.0f, 48.0f};
  float OpenTime = 0.25f;
  bool TurnOnWindowOnly = false;
  bool IsDone = false;
  // The window as drawn now, in the reference layout (empty while closed).
  engine::Rect WindowRect() const;
  State state() const { return mState; }
  // The page is typed out and waits to be turned (the arrow shows).
  bool WaitingToTurn() const { return mState == State::Messaging && shown_.size() >= mStr.size(); }
  const std::string& page() const { return mStr; }
  const std::string& shown() const { return shown_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  engine::Vec2 Measure(const std::string& page) const;

  std::string mLabel;
  int mLabelIndex = 0;
  std::string mStr, mStrNext, shown_;
  float mElapsedText = 0.0f, mElapsedScale = 0.0f;
  engine::Vec2 mScaleFrom, mScaleTo, size_;
  bool _isFlip = false;
  State mState = State::Open;
};

}  // namespace alpenglow

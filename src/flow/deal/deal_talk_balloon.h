#pragma once
// The speech balloon of the deal's talks: pages from the text table under "<label>_0",
// "<label>_1", ... typed out one character at a time. A press shows the whole page at once, the
// next press turns to the next page; after the last page the balloon closes and is done.
// It takes no input away from the deal (no Binder): the deal waits for IsDone.
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "flow/deal_camp_choices.h"

namespace alpenglow {

namespace engine {
class World;
}

class DealTalkBalloon : public engine::Component {
 public:
  enum class State { Open = 0, Messaging = 1, Close = 2 };

  // A balloon under the interface root (or a root of its own when the scene has none).
  static DealTalkBalloon* Create(engine::World& iWorld);

  // Starts over at page 0 of iLabel. A talk whose first page is missing is done at once, so a
  // text that was never written cannot hold the deal up.
  void Setup(const std::string& iLabel, bool iIsFlip);
  void SetPos(engine::Vec2 iPos);
  // The press: shows the whole page while it is still being typed, else turns the page.
  void Press();
  // Turns to the next page, or closes after the last one.
  void ToNext();

  bool IsDone = false;
  float TextSpeed = 24.0f;   // characters per second
  float OpenTime = 0.2f;     // seconds the window takes to open or close

  State state() const { return mState; }
  const std::string& label() const { return mLabel; }
  bool flipped() const { return _isFlip; }
  int page_index() const { return mLabelIndex; }
  const std::string& page() const { return mStr; }
  bool page_typed() const;
  // The part of the page typed so far.
  std::string shown_text() const;

  // "Talk" while a page is shown (a press).
  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  static std::string PageText(const std::string& iLabel, int iIndex);
  size_t TypedCount() const;

  State mState = State::Open;
  std::string mLabel;
  int mLabelIndex = 0;
  std::string mStr;
  std::string mStrNext;
  float mElapsedText = 0.0f;
  float mElapsedScale = 0.0f;
  bool _isFlip = false;
};

}  // namespace alpenglow

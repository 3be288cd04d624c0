/*
 * Shows a label page by page in a speech window that opens, types, changes size between pages and
 * closes. Setup loads the first two pages, and Update then moves through Open, Messaging, Change
 * and Close, with mElapsedScale timing the window and mElapsedText the typing. ToNext chooses
 * Change or Close by whether a next page exists. IsDone tells the owner that the balloon has
 * finished; the object itself stays.
 */
#include "ui/ui_balloon.h"

#include "ui/card_layers.h"
#include <algorithm>
#include <cmath>

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "shell/util.h"
#include "ui/ui_balloon_text.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

engine::TextDrawOptions PageOptions() {
  engine::TextDrawOptions o;
  o.size = 34;
  o.color = ui_style::kInk;
  o.max_width = 760.0f;
  o.line_spacing = 1.15f;
  return o;
}

// Slows toward the end: 0.5 gives 0.75.
float Ease(float k) { return 1.0f - (1.0f - k) * (1.0f - k); }

}  // namespace

UIBalloon& UIBalloon::Create(engine::World& world) {
  engine::GameObject* ui = Util::GetUIRoot();
  engine::GameObject& o = world.CreateObject("UI_Balloon", ui);
  if (ui == nullptr) o.SetDrawOrder(card_layers::kBalloon);
  return o.AddComponent<UIBalloon>();
}

engine::Vec2 UIBalloon::Measure(const std::string& page) const {
  if (page.empty()) return {};
  engine::TextSystem* t = world().services().text;
  // Without a text system a fixed size stands in, so the window still opens.
  const engine::Vec2 s = t != nullptr ? t->Measure(page, PageOptions()) : engine::Vec2{400.0f, 80.0f};
  return {s.x + WindowSizeAdd.x, s.y + WindowSizeAdd.y};
}

void UIBalloon::Setup(const std::string& iLabel, bool iIsFlip) {
  IsDone = false;
  mElapsedText = mElapsedScale = 0.0f;
  mLabel = iLabel;
  mLabelIndex = 0;
  mStr = BalloonPage(mLabel, 0);
  mStrNext = BalloonPage(mLabel, 1);
  _isFlip = iIsFlip;
  shown_.clear();
  // Both start at zero so the window grows from nothing to the first page's size.
  mScaleFrom = size_ = {};
  mScaleTo = Measure(mStr);
  mState = State::Open;
}

engine::Rect UIBalloon::WindowRect() const {
  if (size_.x <= 1.0f || size_.y <= 1.0f) return {};
  // The tip is the anchor. A window 400 wide starts 100 left of it, or 300 when flipped, and its
  // bottom edge lies 36 above, the gap the tail fills.
  const engine::Vec2 tip = object().WorldPosition();
  // The window sits above its tail's tip.
  return {tip.x - size_.x * (_isFlip ? 0.75f : 0.25f), tip.y - 36.0f - size_.y, size_.x, size_.y};
}

void UIBalloon::SetPos(float x, float y) { object().SetLocalPosition({x, y}); }

void UIBalloon::ToNext() {
  mElapsedText = mElapsedScale = 0.0f;
  // The size now on screen is the starting point for both the resize and the closing shrink.
  mScaleFrom = size_;
  mScaleTo = Measure(mStrNext);
  mState = mStrNext.empty() ? State::Close : State::Change;
}

void UIBalloon::Update() {
  // A label with no first page is done at once, with no window shown.
  if (mStr.empty()) {
    IsDone = true;
    return;
  }
  const float dt = time().delta;
  mElapsedScale += dt;
  const float k = Ease(std::clamp(mElapsedScale / OpenTime, 0.0f, 1.0f));
  switch (mState) {
    case State::Open:
      size_ = {mScaleFrom.x * (1 - k) + mScaleTo.x * k, mScaleFrom.y * (1 - k) + mScaleTo.y * k};
      if (mElapsedScale >= OpenTime) mState = State::Messaging;
      break;
    case State::Messaging: {
      mElapsedText += dt;
      const int typed = BalloonTypedCount(mElapsedText, TextSpeed);
      // Decides what a press means: before the page is whole it finishes the typing, afterwards it
      // turns the page.
      const bool whole = static_cast<size_t>(std::max(typed, 0)) >= BalloonLength(mStr);
      shown_ = BalloonShownText(mStr, typed);
      // Taps on a window over the balloon (the settings, a dialog) are that window's.
      const bool modal = Util::IsModal();
      const bool key = !modal && (input().key_down("Return") || input().key_down("Space"));
      const bool press = !modal && input().pointer_down();
      const bool onWindow = press && WindowRect().Contains(input().pointer_position());
      if (!whole && (key || press)) {
        // The clock has to move along with the text, because the next Update rebuilds shown_ from
        // the elapsed time. For 20 characters at speed 10 it becomes 2.001; the small extra keeps
        // rounding from falling short of the last character.
        mElapsedText = static_cast<float>(BalloonLength(mStr)) / TextSpeed + 0.001f;
        shown_ = mStr;
      } else if (whole && (key || onWindow || (press && !TurnOnWindowOnly))) {
        ToNext();
      }
      break;
    }
    case State::Change:
      size_ = {mScaleFrom.x * (1 - k) + mScaleTo.x * k, mScaleFrom.y * (1 - k) + mScaleTo.y * k};
      if (mElapsedScale >= OpenTime) {
        mState = State::Messaging;
        // The old page stays in place until the resize ends, as Draw is still fading it out. Then
        // the pages shift by one: with mLabelIndex now 1, the page after it is 2.
        mStr = mStrNext;
        ++mLabelIndex;
        mStrNext = BalloonPage(mLabel, mLabelIndex + 1);
        shown_.clear();
        mElapsedText = 0.0f;
      }
      break;
    case State::Close:
      // Shrinks to zero, and IsDone waits for the full OpenTime so the owner sees the whole
      // closing.
      size_ = {mScaleFrom.x * (1 - k), mScaleFrom.y * (1 - k)};
      if (mElapsedScale >= OpenTime) IsDone = true;
      break;
  }
}

void UIBalloon::Draw(engine::DrawContext& context) {
  if (size_.x <= 1.0f || size_.y <= 1.0f) return;
  const engine::Vec2 tip = object().WorldPosition();
  const engine::Rect r = WindowRect();
  const float a = context.alpha;
  context.renderer.FillRoundedRect({r.x + 4, r.y + 6, r.w, r.h}, 26, engine::Color{0, 0, 0, 60}.Faded(a));
  context.renderer.FillRoundedRect(r, 26, ui_style::kPanel.Faded(a));
  context.renderer.DrawRoundedRect(r, 26, ui_style::kPanelEdge.Faded(a), 3);
  context.renderer.FillTriangle({tip.x - 18, r.y + r.h - 2}, {tip.x + 18, r.y + r.h - 2}, tip, ui_style::kPanel.Faded(a));
  if (context.text == nullptr || mState == State::Open || mState == State::Close) return;
  engine::TextDrawOptions o = PageOptions();
  o.alpha = a;
  // While the page changes, the old text slides up 40 units and fades over the same OpenTime as
  // the resize.
  const float scroll = mState == State::Change ? -40.0f * std::clamp(mElapsedScale / OpenTime, 0.0f, 1.0f) : 0.0f;
  if (mState == State::Change) o.alpha = a * (1.0f - std::clamp(mElapsedScale / OpenTime, 0.0f, 1.0f));
  context.text->Draw(context.renderer, shown_, {r.x + WindowSizeAdd.x * 0.5f, r.y + WindowSizeAdd.y * 0.5f + scroll}, o);
  // The bobbing arrow appears once the page is fully typed, when a press will turn it.
  if (mState == State::Messaging && shown_.size() >= mStr.size()) {
    const float bob = 5.0f * std::sin(mElapsedText * 6.0f);
    context.renderer.FillTriangle({r.x + r.w - 40, r.y + r.h - 30 + bob}, {r.x + r.w - 20, r.y + r.h - 30 + bob},
                                  {r.x + r.w - 30, r.y + r.h - 16 + bob}, ui_style::kAccent.Faded(a));
  }
}

}  // namespace alpenglow

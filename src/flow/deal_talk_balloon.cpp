/*
 * Speaks a talk page by page in a balloon that grows open, types out its text and shrinks away.
 * Setup loads page 0 and one page ahead, and an empty page ahead marks the end of the talk. Update
 * moves through Open, Messaging and Close by time, while pointer presses and Choose both go
 * through Press. Draw works out size and visible text from the same timers.
 */
#include "flow/deal_talk_balloon.h"

#include <algorithm>

#include "battle/arithmetic.h"
#include "core/log.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "shell/util.h"
#include "ui/ui_style.h"

namespace alpenglow {

namespace {
constexpr engine::Vec2 kBalloonSize{1100.0f, 220.0f};
}

DealTalkBalloon* DealTalkBalloon::Create(engine::World& iWorld) {
  engine::GameObject& o = iWorld.CreateObject("UI_Balloon", Util::GetUIRoot());
  o.SetSize(kBalloonSize);
  o.SetPivot({0.5f, 0.5f});
  o.SetLocalPosition({960.0f, 300.0f});
  return &o.AddComponent<DealTalkBalloon>();
}

std::string DealTalkBalloon::PageText(const std::string& iLabel, int iIndex) {
  return DB::Text(iLabel + "_" + std::to_string(iIndex));
}

void DealTalkBalloon::Setup(const std::string& iLabel, bool iIsFlip) {
  IsDone = false;
  mLabel = iLabel;
  _isFlip = iIsFlip;
  mLabelIndex = 0;
  mElapsedText = 0.0f;
  mElapsedScale = 0.0f;
  mStr = PageText(mLabel, 0);
  mStrNext = PageText(mLabel, 1);
  mState = State::Open;
  // Without a first page the talk is done at once, so a caller waiting on IsDone is not held up.
  if (mStr.empty()) {
    Log::Warning("DealTalkBalloon: the talk " + iLabel + " has no first page; skipped");
    mState = State::Close;
    IsDone = true;
  }
}

void DealTalkBalloon::SetPos(engine::Vec2 iPos) { object().SetLocalPosition(iPos); }

size_t DealTalkBalloon::TypedCount() const {
  const size_t all = engine::CountCodepoints(mStr);
  // At a speed of 20, 0.33 seconds gives 6.6, which rounds to 7 characters; a page of 5 characters
  // caps it at 5.
  const int typed = RoundHalfEven(static_cast<double>(mElapsedText) * static_cast<double>(TextSpeed));
  return std::min(all, static_cast<size_t>(std::max(0, typed)));
}

bool DealTalkBalloon::page_typed() const { return TypedCount() >= engine::CountCodepoints(mStr); }

std::string DealTalkBalloon::shown_text() const {
  const size_t want = TypedCount();
  size_t pos = 0;
  // Steps by whole UTF-8 characters so the cut cannot split one: two characters of three bytes
  // each end at byte 6.
  for (size_t n = 0; n < want && pos < mStr.size(); ++n) {
    size_t len = 1;
    engine::DecodeUtf8At(mStr, pos, len);
    pos += len;
  }
  return mStr.substr(0, pos);
}

void DealTalkBalloon::Press() {
  if (IsDone || mState != State::Messaging) return;
  if (page_typed()) {
    ToNext();
  } else {
    // Moves the clock to where the whole page counts as typed: 30 characters at a speed of 20 put
    // it at 1.5 seconds. The next press then turns the page.
    mElapsedText = static_cast<float>(engine::CountCodepoints(mStr)) / std::max(TextSpeed, 0.001f);
  }
}

void DealTalkBalloon::ToNext() {
  if (IsDone) return;
  mElapsedText = 0.0f;
  mElapsedScale = 0.0f;
  // The scale timer, just reset, now times the shrinking; IsDone follows when Update has run it
  // out.
  if (mStrNext.empty()) {
    mState = State::Close;
    return;
  }
  ++mLabelIndex;
  mStr = mStrNext;
  // From page 0 this shows page 1 and fetches page 2.
  mStrNext = PageText(mLabel, mLabelIndex + 1);
  mState = State::Messaging;
}

FlowChoices DealTalkBalloon::Choices() const {
  if (IsDone || mState != State::Messaging) return {};
  return {FlowChoice{"Talk", true}};
}

bool DealTalkBalloon::Choose(const std::string& iName) {
  if (iName != "Talk" || IsDone || mState != State::Messaging) {
    Log::Warning("DealTalkBalloon: no choice " + iName + " now");
    return false;
  }
  Press();
  return true;
}

void DealTalkBalloon::Update() {
  if (IsDone) return;
  const float dt = time().delta;
  switch (mState) {
    case State::Open:
      mElapsedScale += dt;
      if (mElapsedScale >= OpenTime) mState = State::Messaging;
      break;
    case State::Messaging:
      mElapsedText += dt;
      // While a modal window is up, a press must not also turn the page behind it.
      if (input().pointer_down() && !Util::IsModal()) Press();
      break;
    case State::Close:
      mElapsedScale += dt;
      if (mElapsedScale >= OpenTime) IsDone = true;
      break;
  }
}

void DealTalkBalloon::Draw(engine::DrawContext& c) {
  if (IsDone) return;
  float k = std::clamp(mElapsedScale / std::max(OpenTime, 0.001f), 0.0f, 1.0f);
  // Turning a page resets the scale timer, so without this the balloon would collapse to nothing
  // on page 1.
  if (mState == State::Messaging) k = 1.0f;
  if (mState == State::Close) k = 1.0f - k;
  const engine::Rect full = object().WorldRect();
  // Scales about the centre: at k 0.5 an 1100 by 220 balloon is 550 by 110, moved in by 275 and
  // 55.
  const engine::Rect r{full.x + full.w * 0.5f * (1.0f - k), full.y + full.h * 0.5f * (1.0f - k), full.w * k, full.h * k};
  if (r.Empty()) return;
  c.renderer.FillRoundedRect(r, 36.0f * k, engine::Color::White().Faded(c.alpha));
  c.renderer.DrawRoundedRect(r, 36.0f * k, ui_style::kPanelEdge.Faded(c.alpha), 3.0f);
  const float tail_x = _isFlip ? r.x + r.w * 0.75f : r.x + r.w * 0.25f;
  c.renderer.FillTriangle({tail_x - 24.0f * k, r.y + r.h}, {tail_x + 24.0f * k, r.y + r.h}, {tail_x, r.y + r.h + 40.0f * k},
                          engine::Color::White().Faded(c.alpha));
  if (c.text == nullptr || mState != State::Messaging) return;
  engine::TextDrawOptions opt;
  opt.size = ui_style::kBodySize;
  opt.color = ui_style::kInk;
  opt.alpha = c.alpha;
  opt.max_width = r.w - 80.0f;
  c.text->Draw(c.renderer, shown_text(), {r.x + 40.0f, r.y + 36.0f}, opt);
}

}  // namespace alpenglow

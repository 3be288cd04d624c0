/*
 * Runs one talk as a small state machine: Open scales the balloon up, Messaging types a page,
 * Close scales it down and sets IsDone. Two clocks drive it: mElapsedText decides how many
 * characters show, mElapsedScale how far the window is open. Setup loads a page and the one after
 * it, so an empty next page marks the end. Pointer, keys and Choose all end in Press, which
 * finishes the typing or calls ToNext. Draw changes no state; it derives size, tail and text from
 * the clocks on each frame.
 */
#include "flow/deal/deal_talk_balloon.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/arithmetic.h"
#include "core/log.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "core/utf8.h"
#include "engine/world.h"
#include "presentation/stage.h"
#include "shell/util.h"
#include "ui/ui_balloon_text.h"
#include "ui/ui_style.h"

namespace alpenglow {

namespace {

constexpr engine::Vec2 kBalloonSize{1100.0f, 220.0f};
constexpr engine::Vec2 kPadding{44.0f, 32.0f};
constexpr float kMinWidth = 360.0f;

// Measure and Draw share these options, so the page wraps at the same 920 units in both and the
// balloon fits its text.
engine::TextDrawOptions PageOptions(float iAlpha) {
  engine::TextDrawOptions o;
  o.size = ui_style::kBodySize;
  o.color = ui_style::kInk;
  o.alpha = iAlpha;
  o.max_width = 920.0f;
  o.line_spacing = 1.15f;
  return o;
}

// Where the talker's head is on screen, when a stage stands behind the deal.
std::optional<engine::Vec2> TalkerHead() {
  presentation::Stage* s = presentation::Stage::Inst();
  if (s == nullptr) return std::nullopt;
  // The companion takes precedence over the climber; with neither on the stage, Draw falls back to
  // the fixed tail position.
  presentation::StageCharacter* c = s->Companion() != nullptr ? s->Companion() : s->Climber();
  if (c == nullptr) return std::nullopt;
  const engine::Vec2 p = s->projection().ToScreen(c->Center());
  // Screen y grows downwards, so subtracting 90 moves from the body's centre up towards the head.
  return engine::Vec2{p.x, p.y - 90.0f};
}

}  // namespace

DealTalkBalloon* DealTalkBalloon::Create(engine::World& iWorld) {
  // Named for scripts: a tap anywhere presses it, "tap DealTalk" finds it.
  engine::GameObject& o = iWorld.CreateObject("DealTalk", Util::GetUIRoot());
  o.SetSize(kBalloonSize);
  o.SetPivot({0.5f, 0.5f});
  o.SetLocalPosition({engine::kReferenceCentre.x, 300.0f});
  return &o.AddComponent<DealTalkBalloon>();
}

std::string DealTalkBalloon::PageText(const std::string& iLabel, int iIndex) {
  return DB::TextOrEmpty(iLabel + "_" + std::to_string(iIndex));
}

// Resets both clocks and the page index, so the same balloon can be used for another talk.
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
  if (mStr.empty()) {
    Log::Warning("DealTalkBalloon: the talk " + iLabel + " has no first page; skipped");
    mState = State::Close;
    IsDone = true;
  }
}

void DealTalkBalloon::SetPos(engine::Vec2 iPos) { object().SetLocalPosition(iPos); }

// Elapsed seconds times TextSpeed, rounded and capped at the page's length: 0.5 s at 24 per second
// gives 12 characters. The cap matters because mElapsedText runs on after the page is whole.
size_t DealTalkBalloon::TypedCount() const {
  const size_t all = CountCodepoints(mStr);
  const int typed = RoundHalfEven(static_cast<double>(mElapsedText) * static_cast<double>(TextSpeed));
  return std::min(all, static_cast<size_t>(std::max(0, typed)));
}

bool DealTalkBalloon::page_typed() const { return TypedCount() >= CountCodepoints(mStr); }

std::string DealTalkBalloon::shown_text() const {
  const size_t want = TypedCount();
  size_t pos = 0;
  // Steps by whole code points, so the cut cannot fall inside a multi-byte character.
  for (size_t n = 0; n < want && pos < mStr.size(); ++n) {
    size_t len = 1;
    DecodeUtf8At(mStr, pos, len);
    pos += len;
  }
  return mStr.substr(0, pos);
}

void DealTalkBalloon::Press() {
  if (IsDone || mState != State::Messaging) return;
  if (page_typed()) {
    ToNext();
  } else {
    // Moves the clock to the moment the last character appears instead of keeping a separate flag:
    // 48 characters at 24 per second set it to 2.0 s, and page_typed() then holds. The floor on
    // TextSpeed avoids a division by zero.
    mElapsedText = static_cast<float>(CountCodepoints(mStr)) / std::max(TextSpeed, 0.001f);
  }
}

// With pages _0 and _1, the first call shows _1 and finds _2 empty, and the second call closes. A
// gap in the numbering therefore ends the talk there.
void DealTalkBalloon::ToNext() {
  if (IsDone) return;
  mElapsedText = 0.0f;
  // Close counts this clock up from zero again. On the closing path mStr stays as it is, so the
  // balloon shrinks from the size of its last page.
  mElapsedScale = 0.0f;
  if (mStrNext.empty()) {
    mState = State::Close;
    return;
  }
  ++mLabelIndex;
  mStr = mStrNext;
  mStrNext = PageText(mLabel, mLabelIndex + 1);
  mState = State::Messaging;
}

FlowChoices DealTalkBalloon::Choices() const {
  // Same condition as in Choose and Press, so a listed "Talk" is one that Choose accepts.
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
      // Typing goes on while a modal window is up, but pointer and keys do not reach the page
      // then.
      if (!Util::IsModal() && (input().pointer_down() || input().key_down("Return") || input().key_down("Space") ||
                               input().key_down("Keypad Enter"))) {
        Press();
      }
      break;
    case State::Close:
      mElapsedScale += dt;
      // From here Update and Draw return at once, until Setup clears IsDone.
      if (mElapsedScale >= OpenTime) IsDone = true;
      break;
  }
}

void DealTalkBalloon::Draw(engine::DrawContext& c) {
  if (IsDone) return;
  float k = std::clamp(mElapsedScale / std::max(OpenTime, 0.001f), 0.0f, 1.0f);
  // ToNext has zeroed mElapsedScale, so without this line the second page would be drawn at size
  // zero.
  if (mState == State::Messaging) k = 1.0f;
  if (mState == State::Close) k = 1.0f - k;
  // Ease-out: the scale moves fast at first and settles slowly near full size; a k of 0.5 becomes
  // 0.75.
  k = 1.0f - (1.0f - k) * (1.0f - k);
  // The balloon takes the size of the whole page, so it does not grow while the page is typed.
  const engine::TextDrawOptions opt = PageOptions(c.alpha);
  // Without a text system an assumed text size still gives the balloon a shape.
  engine::Vec2 text = c.text != nullptr ? c.text->Measure(mStr, opt) : engine::Vec2{kBalloonSize.x - 80.0f, 80.0f};
  const engine::Vec2 size{std::max(text.x + kPadding.x * 2.0f, kMinWidth) * k, (text.y + kPadding.y * 2.0f) * k};
  if (size.x < 2.0f || size.y < 2.0f) return;
  const engine::Vec2 centre = object().WorldPosition();
  const engine::Rect r{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
  const float a = c.alpha;
  engine::Renderer& g = c.renderer;
  // The tail points at whoever talks: the companion beside the climber, else the climber.
  float tailX = _isFlip ? r.x + r.w * 0.72f : r.x + r.w * 0.28f;
  float lean = _isFlip ? 40.0f : -40.0f;
  if (const std::optional<engine::Vec2> head = TalkerHead()) {
    // Keeps the tail 60 units inside the edges. The inner max covers the opening balloon: at a
    // width of 100 the right limit would lie left of the left one, which std::clamp does not
    // allow.
    tailX = std::clamp(head->x, r.x + 60.0f, std::max(r.x + 60.0f, r.x + r.w - 60.0f));
    // The tip leans 30% of the way the tail could not follow: a head 100 units beyond it gives 30,
    // and 200 would give 60 but stops at 40.
    lean = std::clamp((head->x - tailX) * 0.3f, -40.0f, 40.0f);
  }
  const engine::Vec2 tip{tailX + lean * k, r.y + r.h + 54.0f * k};
  g.FillRoundedRect({r.x + 4, r.y + 6, r.w, r.h}, 28.0f * k, engine::Color{0, 0, 0, 60}.Faded(a));
  g.FillTriangle({tailX - 26.0f * k, r.y + r.h - 3.0f}, {tailX + 26.0f * k, r.y + r.h - 3.0f}, tip, ui_style::kPanelEdge.Faded(a));
  g.FillRoundedRect(r, 28.0f * k, ui_style::kPanel.Faded(a));
  g.DrawRoundedRect(r, 28.0f * k, ui_style::kPanelEdge.Faded(a), 3.0f);
  // A smaller triangle in the panel colour over the edge-coloured one leaves a rim along the tail
  // and hides the border line where the tail joins the balloon.
  g.FillTriangle({tailX - 22.0f * k, r.y + r.h - 4.0f}, {tailX + 22.0f * k, r.y + r.h - 4.0f},
                 {tip.x + (_isFlip ? -3.0f : 3.0f), tip.y - 6.0f}, ui_style::kPanel.Faded(a));
  if (c.text == nullptr || mState != State::Messaging) return;
  const std::string shown = BalloonShownText(mStr, static_cast<int>(TypedCount()));
  c.text->Draw(g, shown, {r.x + kPadding.x, r.y + kPadding.y}, opt);
  if (page_typed()) {
    // The page is whole: a small bobbing mark asks for the next press.
    const float bob = 5.0f * std::sin(mElapsedText * 6.0f);
    g.FillTriangle({r.x + r.w - 44, r.y + r.h - 32 + bob}, {r.x + r.w - 20, r.y + r.h - 32 + bob},
                   {r.x + r.w - 32, r.y + r.h - 16 + bob}, ui_style::kAccent.Faded(a));
  }
}

}  // namespace alpenglow

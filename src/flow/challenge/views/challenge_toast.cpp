#include "flow/challenge/views/challenge_toast.h"

#include <optional>

#include "data/db.h"
#include "data/enum_info.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "engine/app.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "flow/result/result_sequence.h"
#include "shell/util.h"
#include "ui/config/ui_config_window.h"
#include "ui/notice_motion.h"
#include "ui/ui_style.h"

namespace alpenglow {

namespace {

// At the top edge. At the result it stands above the result's windows (the modal layer draws
// at 50000) and below the hover help; on the map, below the windows the player opens there (the
// climb history, a mountain's window), which would otherwise lie under the news for seconds.
constexpr engine::Vec2 kRest{engine::kReferenceCentre.x, 84.0f};
constexpr engine::Vec2 kSize{960.0f, 132.0f};
constexpr int kDrawOrderAtResult = 52000;
constexpr int kDrawOrderUnderWindows = 45000;

// The level's name from its help entry ("Challenge_<n>"), "" without one.
std::string ChallengeLevelName(int iValue) {
  const std::optional<HelpTextType> t = ParseEnum<HelpTextType>("Challenge_" + std::to_string(iValue));
  const MstHelpEntity* h = t ? DB::Help(*t) : nullptr;
  return h != nullptr ? h->GetName() : "";
}

}  // namespace

UIChallengeToast* UIChallengeToast::Inst() { return engine::LiveView<UIChallengeToast>(); }

UIChallengeToast* UIChallengeToast::Create(engine::World& iWorld) {
  // A root of its own (it still belongs to the scene), so it shows over the result's windows.
  engine::GameObject& o = iWorld.CreateObject("UI_ChallengeToast");
  o.SetDrawOrder(kDrawOrderAtResult);
  o.SetLocalPosition(kRest);
  o.SetSize(kSize);
  o.SetPivot({0.5f, 0.5f});
  return &o.AddComponent<UIChallengeToast>();
}

void UIChallengeToast::ShowIn(engine::World& iWorld, int iValue) {
  UIChallengeToast* t = Inst();
  if (t == nullptr || &t->world() != &iWorld || t->object().destroy_pending()) t = Create(iWorld);
  t->Show(iValue);
}

void UIChallengeToast::Awake() {
  _baseLocalPos = object().local_position();
  object().SetLocalPosition(_baseLocalPos + _hideOffset);
  object().SetAlpha(0.0f);
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void UIChallengeToast::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

std::string UIChallengeToast::LevelName() const { return mMessage.empty() ? std::string() : ChallengeLevelName(mValue); }

bool UIChallengeToast::showing() const { return _sequence.active(); }

void UIChallengeToast::Show(int iValue) {
  _sequence.Kill(false);
  mValue = iValue;
  mMessage = TextRef::Key("Challenge_Opened", {std::to_string(iValue)});
  object().SetDrawOrder(ResultSequence::Current() != nullptr ? kDrawOrderAtResult : kDrawOrderUnderWindows);
  FlowPresentation::Current().sound->PlaySe("SE2_ChallengeOpen");
  engine::GameObject& o = object();
  engine::Tween& seq =
      SlideNoticeInAndOut(o, _baseLocalPos, _hideOffset, {_waitTimeFirst, _moveDuration, _alphaDuration, _waitTimeShow});
  engine::Handle<engine::GameObject> self = o.handle();
  // Transparent by now; it waits at its rest position for the next announcement.
  const engine::Vec2 rest = _baseLocalPos;
  seq.OnComplete([self, rest] {
    if (engine::GameObject* g = self.Get()) g->SetLocalPosition(rest);
  });
  _sequence = seq;
}

void UIChallengeToast::Draw(engine::DrawContext& c) {
  if (c.alpha <= 0.01f) return;
  // Over the result's windows, but never over the settings the player has opened.
  if (UIConfigWindow::Inst() != nullptr) return;
  const engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;
  const engine::Rect r = object().WorldRect();
  engine::Renderer& g = c.renderer;
  g.FillRoundedRect({r.x + 3.0f, r.y + 8.0f, r.w, r.h}, 34.0f, engine::Color{0, 0, 0, 80}.Faded(c.alpha));
  g.FillRoundedRect(r, 34.0f, engine::Color{60, 28, 44, 240}.Faded(c.alpha));
  g.DrawRoundedRect(r, 34.0f, ui_style::kAccent.Faded(c.alpha), 4.0f);
  // The level in a badge, the news and the level's name beside it.
  const engine::Vec2 badge{r.x + 74.0f, r.y + r.h * 0.5f};
  g.FillCircle(badge, 48.0f, ui_style::kAccent.Faded(c.alpha));
  g.DrawCircle(badge, 48.0f, engine::Color::White().Faded(c.alpha * 0.8f), 3.0f);
  if (c.text == nullptr) return;
  const std::string message = Message();
  const std::string name = LevelName();
  engine::TextDrawOptions opt;
  opt.size = 52;
  opt.bold = true;
  opt.color = engine::Color::White();
  opt.alpha = c.alpha;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  c.text->Draw(g, std::to_string(mValue), badge, opt);
  opt.align = engine::TextAlign::Left;
  // One line each: a long news line gets a smaller type instead of a second line.
  const float room = r.w - 176.0f;
  opt.size = 38;
  while (opt.size > 26 && c.text->Measure(message, opt).x > room) opt.size -= 2;
  const float textX = r.x + 144.0f;
  if (name.empty()) {
    opt.pivot = {0.0f, 0.5f};
    c.text->Draw(g, message, {textX, r.y + r.h * 0.5f}, opt);
    return;
  }
  opt.pivot = {0.0f, 1.0f};
  c.text->Draw(g, message, {textX, r.y + r.h * 0.5f + 4.0f}, opt);
  opt.size = 30;
  opt.bold = false;
  opt.color = engine::Color{255, 214, 200, 255};
  opt.pivot = {0.0f, 0.0f};
  c.text->Draw(g, name, {textX, r.y + r.h * 0.5f + 10.0f}, opt);
}

}  // namespace alpenglow

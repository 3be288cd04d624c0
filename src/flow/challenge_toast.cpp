/*
 * Slides a notice about an opened level in and out again, keeping one toast for later news. ShowIn
 * reuses the toast that Awake registered in a static handle or makes a new one, and Show then sets
 * the text and starts the motion. The rest position that Awake stores is the base for each run.
 */
#include "flow/challenge_toast.h"

#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "shell/util.h"
#include "ui/notice_motion.h"
#include "ui/ui_style.h"

namespace alpenglow {

namespace {

engine::Handle<UIChallengeToast>& Instance() {
  static engine::Handle<UIChallengeToast> inst;
  return inst;
}

constexpr engine::Vec2 kRest{960.0f, 150.0f};
constexpr engine::Vec2 kSize{760.0f, 110.0f};

}  // namespace

UIChallengeToast* UIChallengeToast::Inst() { return Instance().Get(); }

UIChallengeToast* UIChallengeToast::Create(engine::World& iWorld) {
  engine::GameObject& o = iWorld.CreateObject("UI_ChallengeToast", Util::GetUIRoot());
  o.SetLocalPosition(kRest);
  o.SetSize(kSize);
  o.SetPivot({0.5f, 0.5f});
  return &o.AddComponent<UIChallengeToast>();
}

void UIChallengeToast::ShowIn(engine::World& iWorld, int iValue) {
  UIChallengeToast* t = Inst();
  // A toast of another world, or one about to be destroyed, cannot carry the news here, so a new
  // one takes its place.
  if (t == nullptr || &t->world() != &iWorld || t->object().destroy_pending()) t = Create(iWorld);
  t->Show(iValue);
}

void UIChallengeToast::Awake() {
  // Read before the shift below, or the hidden place would become the rest position.
  _baseLocalPos = object().local_position();
  object().SetLocalPosition(_baseLocalPos + _hideOffset);
  object().SetAlpha(0.0f);
  Instance() = HandleAs<UIChallengeToast>();
}

void UIChallengeToast::OnDestroy() {
  // Only the toast still registered clears the handle; one replaced by a newer toast leaves it
  // alone.
  if (Instance().Get() == this) Instance() = {};
}

bool UIChallengeToast::showing() const { return _sequence.active(); }

void UIChallengeToast::Show(int iValue) {
  _sequence.Kill(false);
  mValue = iValue;
  Msg::Set(0, iValue);
  mMessage = Msg::Get(DB::Text("Challenge_Opened"));
  FlowPresentation::Current().sound->PlaySe("SE2_ChallengeOpen");
  engine::GameObject& o = object();
  engine::Tween& seq =
      SlideNoticeInAndOut(o, _baseLocalPos, _hideOffset, {_waitTimeFirst, _moveDuration, _alphaDuration, _waitTimeShow});
  // The tween may finish after the object is gone, so the callback keeps a handle and checks it.
  engine::Handle<engine::GameObject> self = o.handle();
  // Transparent by now; it waits at its rest position for the next announcement.
  const engine::Vec2 rest = _baseLocalPos;
  seq.OnComplete([self, rest] {
    if (engine::GameObject* g = self.Get()) g->SetLocalPosition(rest);
  });
  // Kept so that showing() can answer and the next Show can stop this run.
  _sequence = seq;
}

void UIChallengeToast::Draw(engine::DrawContext& c) {
  if (c.alpha <= 0.01f) return;
  const engine::Rect r = object().WorldRect();
  c.renderer.FillRoundedRect(r, 30.0f, engine::Color{60, 28, 44, 235}.Faded(c.alpha));
  c.renderer.DrawRoundedRect(r, 30.0f, ui_style::kAccent.Faded(c.alpha), 4.0f);
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = 40;
  opt.bold = true;
  opt.color = engine::Color::White();
  opt.alpha = c.alpha;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  c.text->Draw(c.renderer, mMessage, r.Center(), opt);
}

}  // namespace alpenglow

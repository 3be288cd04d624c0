#include "ui/save_toast.h"

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "ui/notice_motion.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

engine::Handle<UISaveToast>& Instance() {
  static engine::Handle<UISaveToast> inst;
  return inst;
}

constexpr engine::Vec2 kRest{1640.0f, 70.0f};
constexpr engine::Vec2 kSize{460.0f, 84.0f};

}  // namespace

UISaveToast* UISaveToast::Inst() { return Instance().Get(); }

UISaveToast& UISaveToast::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("UI_SaveToast");
  o.SetDrawOrder(90000);
  o.SetLocalPosition(kRest);
  o.SetSize(kSize);
  o.SetPivot({0.5f, 0.5f});
  world.MarkPersistent(&o);
  return o.AddComponent<UISaveToast>();
}

void UISaveToast::Awake() {
  base_position_ = object().local_position();
  object().SetLocalPosition(base_position_ + _hideOffset);
  object().SetAlpha(0.0f);
  Instance() = HandleAs<UISaveToast>();
}

void UISaveToast::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

bool UISaveToast::showing() const {
  engine::Tween* t = sequence_.get();
  return t != nullptr && !t->completed() && !t->killed();
}

void UISaveToast::Show() {
  if (engine::Tween* running = sequence_.get()) running->Kill(true);
  engine::Tween& seq =
      SlideNoticeInAndOut(object(), base_position_, _hideOffset, {_waitTimeFirst, _moveDuration, _alphaDuration, _waitTimeShow});
  sequence_ = seq;
}

void UISaveToast::Draw(engine::DrawContext& c) {
  if (c.alpha <= 0.01f) return;
  const engine::Rect r = object().WorldRect();
  c.renderer.FillRoundedRect(r, 24.0f, engine::Color{28, 34, 52, 230}.Faded(c.alpha));
  // A green disc with a tick: the save went well (a red light would read as an error).
  const engine::Vec2 mark{r.x + 44.0f, r.y + r.h * 0.5f};
  c.renderer.FillCircle(mark, 18.0f, engine::Color{76, 168, 98, 255}.Faded(c.alpha));
  const engine::Color tick = engine::Color::White().Faded(c.alpha);
  c.renderer.DrawLine({mark.x - 8.0f, mark.y + 1.0f}, {mark.x - 2.0f, mark.y + 7.0f}, tick, 4.0f);
  c.renderer.DrawLine({mark.x - 2.0f, mark.y + 7.0f}, {mark.x + 9.0f, mark.y - 6.0f}, tick, 4.0f);
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = 32;
  opt.color = engine::Color::White();
  opt.alpha = c.alpha;
  opt.pivot = {0.0f, 0.5f};
  c.text->Draw(c.renderer, DB::Text("SaveDone"), {r.x + 80.0f, r.y + r.h * 0.5f}, opt);
}

}  // namespace alpenglow

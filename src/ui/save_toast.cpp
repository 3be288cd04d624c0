#include "ui/save_toast.h"

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "ui/config/ui_config_button.h"
#include "ui/notice_motion.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

constexpr engine::Vec2 kSize{460.0f, 84.0f};
// The notice stands left of the settings button in the corner, which many scenes show.
constexpr float kGapToSettingsButton = 20.0f;
constexpr float kRightEdge = UIConfigButton::kRestPosition.x - UIConfigButton::kSize * 0.5f - kGapToSettingsButton;
constexpr engine::Vec2 kRest{kRightEdge - kSize.x * 0.5f, 70.0f};
// The failure's notice is wider and stands with its right edge where the usual one ends.
constexpr engine::Vec2 kFailedSize{900.0f, 110.0f};
// A save is told under the windows (the modal layer draws at 50000): the settings window, opened
// while the map's save is told, is not covered at its corner. A failure must be seen whatever is
// open, so it stands above them.
constexpr int kDrawOrderToldSave = 45000;
constexpr int kDrawOrderFailedSave = 90000;

}  // namespace

UISaveToast* UISaveToast::Inst() { return engine::LiveView<UISaveToast>(); }

UISaveToast& UISaveToast::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("UI_SaveToast");
  o.SetDrawOrder(kDrawOrderToldSave);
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
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void UISaveToast::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

bool UISaveToast::showing() const {
  engine::Tween* t = sequence_.get();
  return t != nullptr && !t->completed() && !t->killed();
}

void UISaveToast::Show(bool iWritten) {
  if (engine::Tween* running = sequence_.get()) running->Kill(true);
  failed_ = !iWritten;
  const engine::Vec2 size = failed_ ? kFailedSize : kSize;
  object().SetDrawOrder(failed_ ? kDrawOrderFailedSave : kDrawOrderToldSave);
  object().SetSize(size);
  base_position_ = {kRightEdge - size.x * 0.5f, kRest.y - kSize.y * 0.5f + size.y * 0.5f};
  object().SetLocalPosition(base_position_ + _hideOffset);
  engine::Tween& seq = SlideNoticeInAndOut(object(), base_position_, _hideOffset,
                                           {_waitTimeFirst, _moveDuration, _alphaDuration, failed_ ? _waitTimeFailed : _waitTimeShow});
  sequence_ = seq;
}

void UISaveToast::Draw(engine::DrawContext& c) {
  if (c.alpha <= 0.01f) return;
  const engine::Rect r = object().WorldRect();
  c.renderer.FillRoundedRect(r, 24.0f, engine::Color{28, 34, 52, 230}.Faded(c.alpha));
  const engine::Vec2 mark{r.x + 44.0f, r.y + r.h * 0.5f};
  const engine::Color ink = engine::Color::White().Faded(c.alpha);
  if (failed_) {
    // A red disc with a cross and a red edge: the save was not written.
    const engine::Color red{214, 60, 52, 255};
    c.renderer.FillCircle(mark, 18.0f, red.Faded(c.alpha));
    c.renderer.DrawLine({mark.x - 7.0f, mark.y - 7.0f}, {mark.x + 7.0f, mark.y + 7.0f}, ink, 4.0f);
    c.renderer.DrawLine({mark.x - 7.0f, mark.y + 7.0f}, {mark.x + 7.0f, mark.y - 7.0f}, ink, 4.0f);
    c.renderer.DrawRoundedRect(r, 24.0f, red.Faded(c.alpha), 3.0f);
  } else {
    // A green disc with a tick: the save went well (a red light would read as an error).
    c.renderer.FillCircle(mark, 18.0f, engine::Color{76, 168, 98, 255}.Faded(c.alpha));
    c.renderer.DrawLine({mark.x - 8.0f, mark.y + 1.0f}, {mark.x - 2.0f, mark.y + 7.0f}, ink, 4.0f);
    c.renderer.DrawLine({mark.x - 2.0f, mark.y + 7.0f}, {mark.x + 9.0f, mark.y - 6.0f}, ink, 4.0f);
  }
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = 32;
  opt.color = engine::Color::White();
  opt.alpha = c.alpha;
  opt.pivot = {0.0f, 0.5f};
  opt.max_width = r.w - 110.0f;
  c.text->Draw(c.renderer, DB::Text(text_key()), {r.x + 80.0f, r.y + r.h * 0.5f}, opt);
}

}  // namespace alpenglow

/*
 * Turns a PlayerStatus into the climber's panel, its two icon rows, the guard display and the
 * battery cells. Update copies values into eased numbers, punch timers and ready-made text, and
 * Draw paints only from those, so nothing is worked out while painting. The icon rows are filled
 * by UpdateGears and UpdateStatusModifier instead, while Update and LateUpdate just start effects
 * on icons already there. The guard display has its own path: ShowGuard puts it up, HopGuardFrom
 * moves it, and ClearGuard tweens the scale and alpha that Draw reads. Both views use the status
 * given to them, or else the one held by PublicData.
 */
#include "ui/player_status_panel.h"

#include <algorithm>
#include <cmath>

#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/enum_decls.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/easing.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "ui/c_font_color.h"
#include "ui/hover_help_sender.h"
#include "ui/pictures.h"
#include "ui/player_status_panel_icons.h"
#include "ui/ui_mover.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

// Looked up on every call and never stored, so callers must be ready for null while there is no
// PublicData.
PlayerStatus* RunStatus() {
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->GetPlayerStatus() : nullptr;
}

// Fills a row before starting the next: i = 7 with 6 per row is column 1, row 1, so dx = -64 and
// dy = -70 give (-64, -70). perRow must not be zero, since it divides an integer.
engine::Vec2 RowSlot(int i, int perRow, float dx, float dy) {
  return {dx * static_cast<float>(i % perRow), dy * static_cast<float>(i / perRow)};
}

void Label(engine::DrawContext& c, const std::string& text, engine::Vec2 at, int size, engine::Color color, bool bold = true,
           engine::Vec2 pivot = {0.0f, 0.5f}) {
  if (c.text == nullptr) return;
  engine::TextDrawOptions o;
  o.size = size;
  o.bold = bold;
  o.color = color;
  o.alpha = c.alpha;
  o.pivot = pivot;
  c.text->Draw(c.renderer, text, at, o);
}

// A number grows and settles back over half a second when its value rises.
float PunchFactor(float t) {
  // A negative t means no punch is running. Otherwise a sine hump is damped by (1 - k): t = 0.25
  // gives k = 0.5 and 1 + 0.3 * 0.5 * 1 = 1.15, and t = 0.5 is back at 1.
  if (t < 0.0f) return 1.0f;
  const float k = t / 0.5f;
  return 1.0f + 0.3f * (1.0f - k) * std::sin(k * 3.14159f);
}

}  // namespace

float GuardPunchScale(float t) {
  // One swing out to a third larger and back, with no swing past the base size.
  t = std::clamp(t, 0.0f, 1.0f);
  // Half a sine wave: 0 and 1 both give the base size, and 0.5 gives 1.333.
  return 1.0f + 0.333f * std::sin(t * 3.14159265f);
}

UIPlayerStatus* UIPlayerStatus::inst() { return engine::LiveView<UIPlayerStatus>(); }

// The guard and gear roots hang from the parent, so their positions don't follow the panel, while
// the modifier root is a child of the panel and does. The panel keeps plain pointers to everything
// made here.
UIPlayerStatus& UIPlayerStatus::Create(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 gearsAt) {
  engine::World& w = parent.world();
  engine::GameObject& o = w.CreateObject("UI_PlayerStatus", &parent);
  o.SetPivot({0.0f, 0.0f});
  o.SetSize(kSize);
  o.SetLocalPosition(position);
  UIPlayerStatus& p = o.AddComponent<UIPlayerStatus>();
  // A tap on the panel tells who climbs.
  o.SetHitTarget(true);
  o.AddComponent<HoverHelpSenderPlayer>();
  // The played card's guard, above the hand on the right; it hops there from the card.
  p.guard_root_ = &w.CreateObject("GuardRoot", &parent);
  p.guard_root_->SetPivot({0.5f, 0.5f});
  p.guard_root_->SetSize({kGuardRect.w, kGuardRect.h});
  p.guard_root_->SetLocalPosition(kGuardRect.Center());
  p.hop_ = &p.guard_root_->AddComponent<UIMoverHop>();
  p.simple_ = &p.guard_root_->AddComponent<UIMoverSimple>();
  p.hop_->MoveTime = 0.35f;
  p.hop_->HopOffsetYScale = 160.0f;
  UIMoverSimple* flourish = p.simple_;
  // The hop hands its position to the second mover. The lambda holds that mover directly, and both
  // sit on the same object.
  p.hop_->CallBack = [flourish](engine::Vec2 at) { flourish->Setup(at); };
  p.gears_root_ = &w.CreateObject("GearsRoot", &parent);
  p.gears_root_->SetLocalPosition(gearsAt);
  p.modifier_root_ = &w.CreateObject("StatusModifierRoot", &o);
  p.modifier_root_->SetLocalPosition({34.0f, kSize.y + 40.0f});
  // The icons are made once and reused by index. Entries past kIcons get no icon, which is why the
  // loops below also stop at the icon count.
  for (int i = 0; i < kIcons; ++i) {
    p._Gears.push_back(&UIGear::Create(*p.gears_root_, i));
    p.mStatusModifiers.push_back(&UIPlayerStatusModifier::Create(*p.modifier_root_, i));
  }
  // Set last: the updates that touch the rows return early until it is true, so none of them sees
  // a half-filled row.
  p.mIsInitialized = true;
  return p;
}

void UIPlayerStatus::Awake() {
  engine::ClaimLiveView(*this, engine::ClaimMode::KeepFirst);
}

void UIPlayerStatus::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

// A status given through SetStatus wins over the run's; setting it back to null returns to the
// run's.
PlayerStatus* UIPlayerStatus::Status() const { return status_ != nullptr ? status_ : RunStatus(); }

// Jumps to the current life without easing. The last seen values are set too, so the next Update
// finds no rise and starts no punch. The text itself changes only in that Update.
void UIPlayerStatus::ForceUpdateHP() {
  if (PlayerStatus* ps = Status()) {
    shown_from_status_ = true;
    _lastHP = ps->HP;
    _showHP = static_cast<float>(ps->HP);
    _lastMHP = ps->MHP;
    _showMHP = static_cast<float>(ps->MHP);
  }
}

void UIPlayerStatus::Update() {
  PlayerStatus* ps = Status();
  if (ps == nullptr || !mIsInitialized) return;
  // A new panel (every scene has its own) starts at the climber's values: counting up from zero
  // would show money and life the climber does not have.
  if (!shown_from_status_) {
    shown_from_status_ = true;
    _lastHP = ps->HP;
    _lastMHP = ps->MHP;
    _lastMoney = ps->Money;
    _showHP = static_cast<float>(ps->HP);
    _showMHP = static_cast<float>(ps->MHP);
    _showMoney = static_cast<float>(ps->Money);
  }
  // Compared before the last values are overwritten below, or a rise could never be seen. A loss
  // starts no punch.
  if (ps->HP > _lastHP || ps->MHP > _lastMHP) hp_punch_ = 0.0f;
  if (ps->Money > _lastMoney) money_punch_ = 0.0f;
  _lastHP = ps->HP;
  _lastMHP = ps->MHP;
  _lastMoney = ps->Money;
  const float dt = time().delta;
  // The timer counts up from 0 to half a second, then goes back to -1, which PunchFactor reads as
  // idle.
  if (hp_punch_ >= 0.0f && (hp_punch_ += dt) > 0.5f) hp_punch_ = -1.0f;
  if (money_punch_ >= 0.0f && (money_punch_ += dt) > 0.5f) money_punch_ = -1.0f;
  _showHP = EaseShown(_showHP, static_cast<float>(_lastHP), InterPolate, dt);
  _showMHP = EaseShown(_showMHP, static_cast<float>(_lastMHP), InterPolate, dt);
  _showMoney = EaseShown(_showMoney, static_cast<float>(_lastMoney), InterPolate, dt);
  // The current life counts along with the eased number, but the maximum is passed at its real
  // value.
  life_text_ = LifeText(_showHP, ps->MHP, camp_add_mhp_);
  attack_text_ = CFontColor::ColoredString(CFontColor::Type::StatusNumNormal, ps->Attack, true);
  def_text_ = CFontColor::ColoredString(CFontColor::Type::StatusNumNormal, ps->Defence, true);
  battery_text_ = CFontColor::ColoredString(CFontColor::Type::StatusNumNormal, ps->BP, true);
  money_text_ = std::to_string(RoundHalfEven(_showMoney));

  // The marks the rules left on the owned gears are taken once each.
  const std::vector<const MstGearEntity*>& records = ps->OwnedGearRecords();
  // The same index picks the record, the owned entry and the icon, so all three must stay in the
  // same order.
  for (size_t i = 0; i < records.size() && i < _Gears.size(); ++i) {
    const MstGearEntity* r = records[i];
    if (r == nullptr) continue;
    OwnedGear& g = ps->Gears.Entry(i);
    // Each mark is cleared as it is taken, or the effect would restart every frame. Set comes
    // before the effect so the icon has this record even if UpdateGears has not run since.
    if (g.NeedFlash) {
      g.NeedFlash = false;
      _Gears[i]->Set(r);
      _Gears[i]->StartFlash();
    }
    if (g.Activate) {
      g.Activate = false;
      _Gears[i]->Set(r);
      _Gears[i]->StartActivate();
    }
    if (g.Added) {
      g.Added = false;
      _Gears[i]->Set(r);
      _Gears[i]->FlyIn({g.AddFromPos.x, g.AddFromPos.y});
    }
  }
}

// Both lists are filled together because Step answers with indices into the list it was given, not
// into mStatusModifiers. If icon 1 is skipped, index 1 means icon 2.
void UIPlayerStatus::LateUpdate() {
  std::vector<ModifierEntry> shown;
  std::vector<UIPlayerStatusModifier*> icons;
  for (UIPlayerStatusModifier* m : mStatusModifiers) {
    if (!m->shown() || m->HelpType == HelpTextType::None) continue;
    shown.push_back({m->sprite(), m->HelpType, m->Value, Condition::Type::None});
    icons.push_back(m);
  }
  for (int i : flush_.Step(shown)) icons[static_cast<size_t>(i)]->Flush();
}

void UIPlayerStatus::UpdateGears() {
  PlayerStatus* ps = Status();
  if (!mIsInitialized || ps == nullptr) return;
  // Everything is switched off first, so a shorter list leaves no old icons behind.
  for (UIGear* g : _Gears) g->object().SetActive(false);
  const std::vector<const MstGearEntity*>& records = ps->OwnedGearRecords();
  for (size_t i = 0; i < records.size() && i < _Gears.size(); ++i) {
    UIGear* g = _Gears[i];
    g->object().SetActive(true);
    g->Set(records[i]);
    // Icons are reused by position, so a gear without a counter must clear the number an earlier
    // gear may have left there.
    if (records[i] != nullptr && records[i]->CounterType != Gear::Counter::None) {
      g->SetText(ps->Gears.Entry(i).Counter);
    } else {
      g->ClearText();
    }
    g->object().SetLocalPosition(RowSlot(static_cast<int>(i), IconsPerRow, GearsOffsetX, -70.0f));
  }
}

// Hides and places every icon before filling the first ones from the row. Placing them each time
// lets a changed offset or row length take effect: icon 8 with 6 per row stands at (110, 58).
void UIPlayerStatus::UpdateStatusModifier() {
  PlayerStatus* ps = Status();
  if (!mIsInitialized || ps == nullptr) return;
  for (size_t k = 0; k < mStatusModifiers.size(); ++k) {
    mStatusModifiers[k]->Hide();
    mStatusModifiers[k]->object().SetLocalPosition(RowSlot(static_cast<int>(k), IconsPerRow, StatusModifierOffsetX, 58.0f));
  }
  const std::vector<ModifierEntry> row = PlayerModifierRow(*ps);
  for (size_t k = 0; k < row.size() && k < mStatusModifiers.size(); ++k) {
    mStatusModifiers[k]->Set(row[k].Picture, row[k].Help, row[k].Value);
  }
}

// Stops the effect on the icons only. An Activate mark still set on an owned gear starts it again
// in the next Update.
void UIPlayerStatus::ResetGearActivate() {
  for (UIGear* g : _Gears) g->StopActivate();
}

void UIPlayerStatus::UpdateGuard() {
  PlayerStatus* ps = Status();
  PublicData* pd = PublicData::Inst();
  if (ps == nullptr) return;
  const Card::Type t = pd != nullptr ? pd->DecidedCard.CardType : kNoCard;
  const MstCardEntity* c = ps->CardRecord(t);
  // With no record for the decided card, the guard display stays as it was.
  if (c == nullptr) return;
  ShowGuard(ps->GetTotalDefence(*c, false), ps->GetTotalAttack(*c));
}

// Both movers are stopped and the rest position and scale put back first, so a hop that interrupts
// another doesn't start from a half-moved state. Create sets the root and both movers together, so
// one null check covers them.
void UIPlayerStatus::HopGuardFrom(engine::Vec2 iFrom) {
  if (guard_root_ == nullptr) return;
  hop_->Stop();
  simple_->Stop();
  guard_root_->SetLocalPosition(kGuardRect.Center());
  guard_root_->SetLocalScale({1.0f, 1.0f});
  hop_->Setup(iFrom);
}

void UIPlayerStatus::ShowGuard(int iGuard, int iAttack) {
  // A running exit would go on writing scale and alpha over the values set here.
  _tweenerGuardScale.Kill();
  _tweenerGuardAlpha.Kill();
  guard_value_ = iGuard;
  guard_attack_ = iAttack;
  guard_alpha_ = 1.0f;
  guard_scale_ = 1.0f;
}

void UIPlayerStatus::ClearGuard(bool iIsFullGuard) {
  // A new exit stops the running one and starts from the base size.
  _tweenerGuardScale.Kill();
  _tweenerGuardAlpha.Kill();
  guard_scale_ = 1.0f;
  // Already faded out, or never shown, so there is nothing to animate.
  if (guard_alpha_ <= 0.0f) return;
  engine::TweenRunner& tw = world().tweens();
  auto alpha = [this](float v) { guard_alpha_ = v; };
  // A held guard takes 1.5 seconds: 0.5 to swell, then 1 to fade. The swell is tweened linearly
  // because GuardPunchScale already shapes the curve. A broken guard has shrunk to nothing after
  // 0.75 seconds, though its alpha runs for a full second and guard_shown() stays true until then.
  if (iIsFullGuard) {
    // The guard held: it swells once (a punch of a third, no swing back), holds, then fades.
    _tweenerGuardScale =
        tw.Float(&object(), 0.0f, 1.0f, 0.5f, [this](float t) { guard_scale_ = GuardPunchScale(t); }).SetEase(engine::Ease::Linear);
    _tweenerGuardAlpha = tw.Float(&object(), 1.0f, 0.0f, 1.0f, alpha).SetDelay(0.5f);
  } else {
    // Broken through: it shrinks away while it fades.
    _tweenerGuardScale = tw.Float(&object(), 1.0f, 0.0f, 0.75f, [this](float v) { guard_scale_ = v; });
    _tweenerGuardAlpha = tw.Float(&object(), 1.0f, 0.0f, 1.0f, alpha);
  }
}

void UIPlayerStatus::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  engine::Renderer& g = context.renderer;
  const float a = context.alpha;
  g.FillRoundedRect({r.x + 4, r.y + 6, r.w, r.h}, 18, engine::Color{0, 0, 0, 60}.Faded(a));
  g.FillRoundedRect(r, 18, ui_style::kPanel.Faded(a * 0.94f));
  g.DrawRoundedRect(r, 18, ui_style::kPanelEdge.Faded(a), 3);
  const engine::Color ink = ui_style::kInk;
  // Life: the biggest number, with a heart.
  DrawMotif(g, Motif::Heart, {r.x + 16, r.y + 14, 56, 56}, engine::Color{214, 72, 80, 255}.Faded(a));
  Label(context, life_text_, {r.x + 84, r.y + 44}, static_cast<int>(46 * PunchFactor(hp_punch_)), ink);
  // Attack and defence.
  DrawMotif(g, Motif::Bolt, {r.x + 18, r.y + 84, 44, 44}, engine::Color{222, 140, 40, 255}.Faded(a));
  Label(context, attack_text_, {r.x + 70, r.y + 106}, 36, ink);
  DrawMotif(g, Motif::Shield, {r.x + 150, r.y + 84, 44, 44}, engine::Color{70, 118, 184, 255}.Faded(a));
  Label(context, def_text_, {r.x + 202, r.y + 106}, 36, ink);
  // Battery charge beside its cells, money at the bottom.
  DrawMotif(g, Motif::Battery, {r.x + 18, r.y + 138, 44, 44}, engine::Color{70, 160, 90, 255}.Faded(a));
  Label(context, battery_text_, {r.x + 70, r.y + 160}, 36, ink);
  DrawMotif(g, Motif::Coin, {r.x + 18, r.y + 192, 44, 44}, engine::Color{214, 170, 50, 255}.Faded(a));
  Label(context, money_text_, {r.x + 70, r.y + 214}, static_cast<int>(36 * PunchFactor(money_punch_)), ink);

  if (guard_alpha_ > 0.0f) {
    // The played card's guard and climb, above the hand on the right.
    const float ga = a * guard_alpha_;
    // Where its movers have it, at its exit's size about its centre.
    const engine::Rect at = guard_root_ != nullptr ? guard_root_->WorldRect() : kGuardRect;
    const engine::Vec2 mid = at.Center();
    // Scaled about the centre: at rest with scale 0.5, the 200 by 110 box becomes 100 by 55 around
    // (1580, 615), so its corner is (1530, 587.5).
    const engine::Rect gr{mid.x - at.w * 0.5f * guard_scale_, mid.y - at.h * 0.5f * guard_scale_, at.w * guard_scale_,
                          at.h * guard_scale_};
    // This leaves Draw altogether, so anything painted after the guard would be skipped as well.
    if (gr.w < 1.0f) return;
    // Insets, corners and text all follow the box's real width. A width of 100 gives k = 0.5, an
    // inset of 5 and text of size 20.
    const float k = gr.w / kGuardRect.w;
    g.FillRoundedRect(gr, 16 * k, engine::Color{30, 34, 52, 220}.Faded(ga));
    DrawMotif(g, Motif::Shield, {gr.x + 10 * k, gr.y + 10 * k, 50 * k, 50 * k}, engine::Color{140, 180, 240, 255}.Faded(ga));
    DrawMotif(g, Motif::Bolt, {gr.x + 10 * k, gr.y + 58 * k, 46 * k, 46 * k}, engine::Color{240, 170, 70, 255}.Faded(ga));
    // Label takes its alpha from the context, so the numbers need one that carries the guard's own
    // fade.
    engine::DrawContext gc{context.renderer, context.text, context.object, context.transform, ga};
    const int size = std::max(1, static_cast<int>(std::lround(40 * k)));
    Label(gc, std::to_string(guard_value_), {gr.x + 70 * k, gr.y + 35 * k}, size, engine::Color::White());
    Label(gc, std::to_string(guard_attack_), {gr.x + 70 * k, gr.y + 82 * k}, size, engine::Color::White());
  }
}

UIBattery* UIBattery::Inst() { return engine::LiveView<UIBattery>(); }

// Each cell takes 26 units of width, so ten make 260. flash_ holds one timer per cell, with -1 for
// idle, and is indexed alongside the cells. iMaxNum must not be negative, as it is cast to an
// unsigned size.
UIBattery& UIBattery::Create(engine::GameObject& parent, engine::Vec2 position, int iMaxNum) {
  engine::GameObject& o = parent.world().CreateObject("UI_Battery", &parent);
  o.SetPivot({0.0f, 0.0f});
  o.SetSize({static_cast<float>(iMaxNum) * 26.0f, 40.0f});
  o.SetLocalPosition(position);
  UIBattery& b = o.AddComponent<UIBattery>();
  b.cells_ = BatteryCells(iMaxNum);
  b.flash_.assign(static_cast<size_t>(iMaxNum), -1.0f);
  engine::ClaimLiveView(b);
  return b;
}

void UIBattery::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

void UIBattery::Update() {
  PlayerStatus* ps = status_ != nullptr ? status_ : RunStatus();
  const float dt = time().delta;
  // Timers advance before the status check, so a started flash finishes even without a status, and
  // before new flashes begin, so a new one is first drawn at 0.
  for (float& f : flash_) {
    if (f >= 0.0f && (f += dt) > 0.5f) f = -1.0f;
  }
  if (ps == nullptr) return;
  // Flash marks are read only when the cells report true; otherwise a mark still set would restart
  // its timer every frame.
  if (!cells_.Update(ps->MBP, ps->BP)) return;
  for (size_t i = 0; i < cells_.Cells().size(); ++i) {
    if (cells_.Cells()[i].Flash) flash_[i] = 0.0f;
  }
}

void UIBattery::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  for (size_t i = 0; i < cells_.Cells().size(); ++i) {
    const BatteryCell& c = cells_.Cells()[i];
    if (!c.Shown) continue;
    // A pitch of 26 and a width of 22 leave a gap of 4. The place comes from the index, so a cell
    // that isn't shown leaves its slot empty.
    const engine::Rect cell{r.x + 26.0f * static_cast<float>(i), r.y, 22.0f, 36.0f};
    context.renderer.FillRoundedRect(cell, 5, engine::Color{40, 52, 46, 255}.Faded(context.alpha));
    const engine::Rect inner{cell.x + 3, cell.y + 3, cell.w - 6, cell.h - 6};
    context.renderer.FillRoundedRect(inner, 3, (c.Charged ? engine::Color{96, 214, 120, 255} : engine::Color{78, 88, 84, 255}).Faded(context.alpha));
    // The flash grows and fades over half a second: at 0.25 seconds t is 0.5, so it reaches 2
    // units past the cell on each side, 26 by 40, at half alpha.
    if (flash_[i] >= 0.0f) {
      const float t = flash_[i] / 0.5f;
      context.renderer.FillRoundedRect({cell.x - 4 * t, cell.y - 4 * t, cell.w + 8 * t, cell.h + 8 * t}, 6,
                                       engine::Color{255, 255, 220, 255}.Faded(context.alpha * (1 - t)));
    }
  }
}

}  // namespace alpenglow

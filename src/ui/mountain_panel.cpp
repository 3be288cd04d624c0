/*
 * Shows what the climber is up against and how far the climb has come: the hazard panel with its
 * bar, conditions and three forecast icons, and the height display with station, camp and
 * challenge level. Both read the run state anew each frame unless they were given their own
 * source, and ease the shown numbers towards it. The hazard panel's LateUpdate feeds faces to the
 * icons, which slide, fade and answer taps by themselves. StartAttack moves the icons one slot
 * forward and RotateAttack then reorders the list to match, so the two belong together in that
 * order.
 */
#include "ui/mountain_panel.h"

#include <algorithm>
#include <cmath>

#include "battle/arithmetic.h"
#include "battle/challenge.h"
#include "battle/climb_context.h"
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/help_enums.h"
#include "data/msg.h"
#include "data/records.h"
#include "data/save_enums.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "engine/quality.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"
#include "ui/pictures.h"
#include "ui/player_status_panel_icons.h"
#include "ui/touch_input_system.h"
#include "ui/ui_mover.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {


// Create hangs the condition icons off this bar, at x 130 + 640 + 50 = 820 and y 70 + 15 = 85, so
// moving the bar moves them too.
constexpr engine::Rect kBar{130.0f, 70.0f, 640.0f, 30.0f};  // inside the panel

engine::Vec2 Add(engine::Vec2 a, engine::Vec2 b) { return {a.x + b.x, a.y + b.y}; }
engine::Vec2 Mul(engine::Vec2 a, float k) { return {a.x * k, a.y * k}; }

// Opacity comes from the context, so a caller that fades its text passes a context with the alpha
// already multiplied in.
void Text(engine::DrawContext& c, const std::string& s, engine::Vec2 at, int size, engine::Color color,
          engine::Vec2 pivot = {0.5f, 0.5f}, bool rim = false) {
  if (c.text == nullptr || s.empty()) return;
  engine::TextDrawOptions o;
  o.size = size;
  o.bold = true;
  o.alpha = c.alpha;
  o.pivot = pivot;
  o.align = engine::TextAlign::Center;
  // The rim is the same text drawn dark four times, two units off to each side; the coloured text
  // must come last to lie on top.
  if (rim) {
    o.color = {20, 20, 28, 255};
    for (const engine::Vec2 d : {engine::Vec2{-2, 0}, engine::Vec2{2, 0}, engine::Vec2{0, -2}, engine::Vec2{0, 2}}) {
      c.text->Draw(c.renderer, s, Add(at, d), o);
    }
  }
  o.color = color;
  c.text->Draw(c.renderer, s, at, o);
}

}  // namespace

// ---- one forecast icon ----

void UIEnemyAttack::SetVisible(bool b) {
  // This flag stops taps and sliding, while the opacity also stops drawing. For a visible, driven
  // icon LateUpdate soon replaces the opacity with one taken from its position.
  _visible = b;
  opacity_ = b ? 1.0f : 0.0f;
}

// Only records the path and restarts the clock; the object itself moves in LateUpdate.
void UIEnemyAttack::Slide(engine::Vec2 from, engine::Vec2 to) {
  mFrom = from;
  mTo = to;
  mElapsed = 0.0f;
}

void UIEnemyAttack::SetType(const MstEnemyDeckEntity* iDeck, int iAttackNum, bool iIsHide, int iEx) {
  // A still turn (Empty) shows its own face: keeping the last one promised a strike that never came.
  if (iDeck == nullptr) return;
  // The old total has to be saved before it is overwritten, as the new face is built from both.
  const int previous = mAttackNum;
  mAttackNum = iAttackNum;
  face_ = MakeForecastFace(*iDeck, iAttackNum, previous, iEx, iIsHide);
  has_face_ = true;
  // The panel calls this every frame, so the timer is touched only when a punch begins; resetting
  // it otherwise would cut a running one short.
  if (face_.Punch) punch_ = 0.0f;
}

void UIEnemyAttack::Update() {
  // A negative value means no punch is running; after a quarter of a second the timer goes back to
  // that.
  if (punch_ >= 0.0f && (punch_ += time().delta) > 0.25f) punch_ = -1.0f;
  if (tap_.Step(object(), _visible && opacity_ > 0.0f && has_face_)) {
    // The icon registers with the touch system on its first tap. Zero means not registered yet,
    // which is also what OnDestroy tests before removing it.
    if (touch_id_ == 0) touch_id_ = TouchInputSystem::Inst().Add({});
    TouchInputSystem::Inst().Touch(touch_id_);  // a card's first tap is forgotten
    HoverHelpSystem* h = HoverHelpSystem::Inst();
    const MstEnemyAtkEntity* rec = DB::EnemyAtk(face_.Picture);
    if (h != nullptr && face_.Hidden) {
      // The "?" is the fog's doing, not a hazard never met: say so.
      h->Set(HelpTextType::Fog, nullptr, HoverHelpSystem::OffsetType::Mouse);
    } else if (h != nullptr && rec != nullptr) {
      h->Set(*rec, face_.Ex, face_.Strength);
    }
  }
}

void UIEnemyAttack::OnDestroy() {
  if (touch_id_ != 0) TouchInputSystem::Inst().Remove(touch_id_);
}

void UIEnemyAttack::LateUpdate() {
  // The panel sets driven each frame according to whether there is a hazard; without one the icon
  // keeps its place and opacity.
  if (!driven || !_visible) return;
  // Elapsed time is kept as a share of the whole slide, so 1 is the end, and the curve is not read
  // beyond it.
  mElapsed += time().delta / AttackInterpolateRate;
  const float k = MoveCurve.Evaluate(std::min(mElapsed, 1.0f));
  const engine::Vec2 p{mFrom.x + (mTo.x - mFrom.x) * k, mFrom.y + (mTo.y - mFrom.y) * k};
  object().SetLocalPosition(p);
  // Fades the icon between the two ends of the range, which may run either way but must differ.
  // For a range from 0 to -100, x = -25 gives 0.25 and an opacity of 0.75; x = 50 gives -0.5 and
  // stays fully opaque.
  const float r = (p.x - VisiblePosRange.x) / (VisiblePosRange.y - VisiblePosRange.x);
  opacity_ = r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f);
}

void UIEnemyAttack::Draw(engine::DrawContext& context) {
  if (!has_face_ || opacity_ <= 0.0f) return;
  const float a = context.alpha * opacity_;
  const engine::Rect r = object().WorldRect();
  DrawPicture(context.renderer, HazardIconKey(face_.Picture), r, a);
  engine::DrawContext c{context.renderer, context.text, context.object, context.transform, a};
  // The strike's number sits on a dark plate under the icon; `<size=N>` comes with it.
  const float grow = punch_ >= 0.0f ? 1.0f + 0.5f * (1.0f - punch_ / 0.25f) : 1.0f;
  const engine::Vec2 plate{r.x + r.w * 0.5f, r.y + r.h + 4.0f};
  context.renderer.FillRoundedRect({plate.x - 42, plate.y - 26, 84, 52}, 14, engine::Color{28, 30, 44, 230}.Faded(a));
  engine::TextDrawOptions o;
  // A punch starts the number at 1.5 times its size and shrinks it back: 48 at first, 40 after
  // 0.125 seconds, 32 at the end.
  o.size = static_cast<int>(32 * grow);
  o.bold = true;
  o.alpha = a;
  o.pivot = {0.5f, 0.5f};
  o.align = engine::TextAlign::Center;
  o.color = {255, 236, 200, 255};
  if (context.text != nullptr) context.text->Draw(context.renderer, face_.NumberText, plate, o);
  if (!face_.ExText.empty()) {
    const engine::Vec2 ex{r.x + r.w - 8, r.y + 12};
    context.renderer.FillCircle(ex, 20, engine::Color{200, 70, 60, 255}.Faded(a));
    Text(c, "x" + face_.ExText, ex, 24, engine::Color::White());
  }
}

// ---- the panel ----

UIEnemyStatus* UIEnemyStatus::Inst() { return engine::LiveView<UIEnemyStatus>(); }

UIEnemyStatus& UIEnemyStatus::Create(engine::GameObject& parent, engine::Vec2 position) {
  engine::World& w = parent.world();
  engine::GameObject& o = w.CreateObject("UI_EnemyStatus", &parent);
  o.SetPivot({0.0f, 0.0f});
  o.SetSize(kSize);
  o.SetLocalPosition(position);
  UIEnemyStatus& p = o.AddComponent<UIEnemyStatus>();
  // The panel starts transparent; Update fades it in once the wait is over.
  p.ShowStart();
  p.attack_root_ = &w.CreateObject("AttackIconRoot", &o);
  p.attack_root_->SetLocalPosition({450.0f, 170.0f});
  for (int k = 0; k < 3; ++k) {
    engine::GameObject& icon = w.CreateObject("UI_EnemyAttack_" + std::to_string(k), p.attack_root_);
    icon.SetSize({UIEnemyAttack::kSize, UIEnemyAttack::kSize});
    icon.SetHitTarget(true);
    UIEnemyAttack& a = icon.AddComponent<UIEnemyAttack>();
    // Icon k comes in from the slot behind its own, so the list index is also the slot number,
    // which StartAttack and LateUpdate rely on.
    a.Slide(Add(p.AttackIconBasePos, Mul(p.AttackIconOffset, static_cast<float>(k + 1))),
            Add(p.AttackIconBasePos, Mul(p.AttackIconOffset, static_cast<float>(k))));
    icon.SetLocalPosition(Add(p.AttackIconBasePos, Mul(p.AttackIconOffset, static_cast<float>(k))));
    p.mUIAttacks.push_back(&a);
  }
  engine::GameObject& mods = w.CreateObject("StatusModifierRoot", &o);
  mods.SetLocalPosition({kBar.x + kBar.w + 50.0f, kBar.y + kBar.h * 0.5f});
  // The condition icons are made once and reused; UpdateStatusModifier has no room for more
  // conditions than this.
  for (int i = 0; i < 20; ++i) p.mStatusModifiers.push_back(&UIPlayerStatusModifier::Create(mods, i));
  p.mIsInitialized = true;
  return p;
}

void UIEnemyStatus::Awake() {
  engine::ClaimLiveView(*this);
}

void UIEnemyStatus::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

// A hazard given directly wins over the run's current one. The result is looked up anew on each
// call, so a change of hazard is picked up, and it may be null.
Enemy* UIEnemyStatus::Hazards() const {
  if (enemy_ != nullptr) return enemy_;
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? pd->Climb().CurrentEnemy : nullptr;
}

PlayerStatus* UIEnemyStatus::Player() const {
  if (player_ != nullptr) return player_;
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->GetPlayerStatus() : nullptr;
}

void UIEnemyStatus::ShowStart() {
  object().SetAlpha(0.0f);
  _elapsed = 0.0f;
  _showed = false;
}

void UIEnemyStatus::FadeOut() { world().tweens().FadeTo(object(), 0.0f, 1.0f); }

// Moves the icons one slot forward. With the base at 0 and an offset of 100, they go from 0 to
// -100, from 100 to 0 and from 200 to 100. The third has to be shown again because RotateAttack
// hid it.
void UIEnemyStatus::StartAttack() {
  if (mUIAttacks.size() < 3) return;
  const engine::Vec2 b = AttackIconBasePos, o = AttackIconOffset;
  mUIAttacks[0]->Slide(b, {b.x - o.x, b.y - o.y});
  mUIAttacks[1]->Slide(Add(b, o), b);
  mUIAttacks[2]->Slide(Add(b, Mul(o, 2)), Add(b, o));
  mUIAttacks[2]->SetVisible(true);
}

// Puts the spent icon at the back of the list and hides it, so the icon now standing at the base
// becomes index 0 and receives the next attack's face. The objects are reused, not created again.
void UIEnemyStatus::RotateAttack() {
  if (mUIAttacks.size() < 3) return;
  UIEnemyAttack* first = mUIAttacks[0];
  mUIAttacks.erase(mUIAttacks.begin());
  mUIAttacks.push_back(first);
  first->SetVisible(false);
}

void UIEnemyStatus::Parry() {
  if (UIEnemyAttack* top = GetTopAtk()) UIMoveOut::Create(top->object(), HazardIconKey(top->face().Picture));
}

void UIEnemyStatus::SetBranch(bool b) { branch_marker_ = b; }

// The branch bar starts from zero, so it is seen filling up to the current value. Showing it
// removes the marker; hiding it does not bring the marker back.
void UIEnemyStatus::SetBranchHP(bool b) {
  branch_bar_ = b;
  mShowBarHPBranch = 0.0f;
  if (b) branch_marker_ = false;
}

void UIEnemyStatus::UpdateStatusModifier() {
  Enemy* e = Hazards();
  if (!mIsInitialized || e == nullptr) return;
  // All icons are hidden first, so that those left over from a longer list of conditions do not
  // linger.
  for (size_t k = 0; k < mStatusModifiers.size(); ++k) {
    mStatusModifiers[k]->Hide();
    mStatusModifiers[k]->object().SetLocalPosition({static_cast<float>(k) * StatusModifierOffsetX, 0.0f});
  }
  size_t k = 0;
  e->Conditions.ForEach([&](Condition::Type t, int stacks) {
    // Leaves only this one call of the lambda: conditions beyond the last icon are passed over.
    if (k >= mStatusModifiers.size()) return;
    const MstConditionEntity* rec = DB::Condition(t);
    // A condition without a record still takes a slot and shows its stacks, with no image name and
    // no help term.
    mStatusModifiers[k++]->Set(rec != nullptr ? rec->Image : std::string(), rec != nullptr ? rec->Help : HelpTextType::None, stacks);
  });
}

void UIEnemyStatus::Update() {
  _elapsed += time().delta;
  // The flag lets the fade start once; ShowStart clears it together with the clock, so the panel
  // can come in again.
  if (!_showed && _elapsed >= _showWait) {
    world().tweens().FadeTo(object(), 1.0f, 1.5f);
    _showed = true;
  }
}

void UIEnemyStatus::LateUpdate() {
  Enemy* e = Hazards();
  for (UIEnemyAttack* a : mUIAttacks) a->driven = e != nullptr;
  // With no next attack the icons' faces, the bars and the text all stay as they were.
  if (e == nullptr || e->NextAttack == nullptr) return;
  PlayerStatus* ps = Player();
  const bool hidden = ps != nullptr && ps->Conditions.Has(Condition::Type::HiddenNextAtk);
  const ClimbContext* ctx = ps != nullptr ? &ps->Context() : nullptr;
  // Takes the extra value through the challenge rules when a run context is at hand, otherwise
  // straight from the deck entry; a null entry counts as 0.
  auto ex = [ctx](const MstEnemyDeckEntity* d) { return d == nullptr ? 0 : (ctx != nullptr ? Challenge::GetEnemyEx(*ctx, d->Ex1) : d->Ex1); };
  const MstEnemyDeckEntity* d0 = e->NextAttack.get();
  const MstEnemyDeckEntity* d1 = e->NextNextAttack.get();
  const MstEnemyDeckEntity* d2 = e->NextNextNextAttack.get();
  if (mUIAttacks.size() >= 3) {
    mUIAttacks[0]->SetType(d0, e->GetAttackTotal(d0), ForecastSlotHidden(0, hidden, d0->Type), ex(d0));
    // A missing later attack leaves that icon's last face in place. The first attack's type is
    // passed for all three slots, since it has a say in what is hidden.
    if (d1 != nullptr) mUIAttacks[1]->SetType(d1, e->GetAttackTotal(d1), ForecastSlotHidden(1, hidden, d0->Type), ex(d1));
    if (d2 != nullptr) mUIAttacks[2]->SetType(d2, e->GetAttackTotal(d2), ForecastSlotHidden(2, hidden, d0->Type), ex(d2));
  }
  mShowBarHP = EaseBar(mShowBarHP, e->HP, DamageInterpolateRate);
  // Both bars head for the same HP; they differ only because SetBranchHP sends this one back to
  // zero.
  mShowBarHPBranch = EaseBar(mShowBarHPBranch, e->HP, DamageInterpolateRate);
  damaging_ = BarIsDamaging(mShowBarHP, e->HP);
  // The number has to be set before the text is fetched. It is the eased bar value, not the HP
  // itself, so the figure counts along with the bar.
  Msg::Set(0, RoundHalfEven(mShowBarHP));
  hp_text_ = Msg::Get(DB::Text("RestLength"));
}

void UIEnemyStatus::Draw(engine::DrawContext& context) {
  Enemy* e = Hazards();
  const engine::Rect r = object().WorldRect();
  engine::Renderer& g = context.renderer;
  const float a = context.alpha;
  if (a <= 0.0f) return;
  g.FillRoundedRect({r.x, r.y, r.w, 130}, 20, engine::Color{24, 28, 44, 190}.Faded(a));
  DrawMotif(g, Motif::Peak, {r.x + 24, r.y + 24, 84, 84}, engine::Color{236, 210, 200, 255}.Faded(a));
  const engine::Rect bar{r.x + kBar.x, r.y + kBar.y, kBar.w, kBar.h};
  g.FillRoundedRect(bar, 10, engine::Color{60, 64, 80, 255}.Faded(a));
  // Falls back to 1 when there is no hazard or no maximum, which keeps the divisions below valid.
  // With 30 of 120 left, the bar is 0.25 * 640 = 160 wide.
  const float mhp = e != nullptr && e->MHP > 0 ? static_cast<float>(e->MHP) : 1.0f;
  const float w = std::clamp(mShowBarHP / mhp, 0.0f, 1.0f) * bar.w;
  const engine::Color normal{236, 112, 99, 255};
  const engine::Color hit{255, 214, 120, 255};
  if (branch_bar_) {
    const float wb = std::clamp(mShowBarHPBranch / mhp, 0.0f, 1.0f) * bar.w;
    g.FillRoundedRect({bar.x, bar.y - 12, wb, 10}, 5, (damaging_ ? hit : engine::Color{170, 60, 160, 255}).Faded(a));
  }
  // A bar of one unit or less is left out instead of being drawn as a sliver.
  if (w > 1.0f) g.FillRoundedRect({bar.x, bar.y, w, bar.h}, 10, (damaging_ ? hit : normal).Faded(a));
  if (branch_marker_ && e != nullptr && e->MHP > 0) {
    // The marker stands at the branch point's share of the maximum: 60 of 120 puts it 320 units
    // into the bar. Drawing starts 3 to the left to centre its width of 6.
    const float x = bar.x + bar.w * (static_cast<float>(e->BHP) / static_cast<float>(e->MHP));
    g.FillRect({x - 3, bar.y - 10, 6, bar.h + 20}, engine::Color{255, 255, 255, 255}.Faded(a));
    DrawMotif(g, Motif::Flag, {x - 4, bar.y - 44, 36, 36}, engine::Color{255, 236, 200, 255}.Faded(a));
  }
  engine::DrawContext c{context.renderer, context.text, context.object, context.transform, a};
  Text(c, hp_text_, {bar.x, bar.y - 26}, 32, engine::Color{250, 246, 238, 255}, {0.0f, 0.5f});
}

// ---- height and station ----

UIHeight* UIHeight::Inst() { return engine::LiveView<UIHeight>(); }

UIHeight& UIHeight::Create(engine::GameObject& parent, engine::Vec2 position) {
  engine::GameObject& o = parent.world().CreateObject("UI_Height", &parent);
  o.SetPivot({0.0f, 0.0f});
  o.SetSize({300.0f, 130.0f});
  o.SetLocalPosition(position);
  return o.AddComponent<UIHeight>();
}

void UIHeight::Awake() {
  engine::ClaimLiveView(*this);
}

void UIHeight::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

ClimbContext* UIHeight::Climb() const {
  if (climb_ != nullptr) return climb_;
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->Climb() : nullptr;
}

void UIHeight::ForceUpdate() {
  // No round equals -1 here, so the check in UpdateCampIcon lets the next call through.
  _lastRound = -1;
  UpdateCampIcon();
}

// Works only when the round has changed. A change of camp or challenge level within the same round
// shows up after ForceUpdate.
void UIHeight::UpdateCampIcon() {
  ClimbContext* c = Climb();
  if (c == nullptr || c->Round == _lastRound) return;
  _lastRound = c->Round;
  camp_icon_ = c->InCamp || Util::NextIsCamp(c->MountainLabel, c->Round);
  const int level = static_cast<int>(c->ChallengeLevel());
  challenge_text_ = level > 0 ? TextRef::Key("WatchChallenge", {std::to_string(level)}) : TextRef{};
}

void UIHeight::Update() {
  ClimbContext* c = Climb();
  if (c == nullptr) return;
  // The first frame takes the height as it is; otherwise the display would count up from its
  // initial value whenever the view is created.
  if (!started_) {
    started_ = true;
    m_show_height = m_height_from = static_cast<float>(c->Height);
    m_height_to = c->Height;
  }
  UpdateCampIcon();
  _elapsed += time().delta;
  // The phase comes from the pointer if one was given, then from the run data, and is 0 without
  // either.
  const int phase = phase_ != nullptr ? *phase_ : (PublicData::Inst() != nullptr ? PublicData::Inst()->DoubleBossPhase : 0);
  round_text_ = StationText(c->Round, Challenge::EnableDoubleBoss(*c), phase);
  // A new height sets off from the value on show, not from the old goal, so nothing jumps. Showing
  // 120 on the way to 200 when the height becomes 260, it goes on from 120 to 260.
  if (m_height_to != c->Height) {
    m_height_from = m_show_height;
    m_height_to = c->Height;
    m_interpolate_elapsed = 0.0f;
  }
  m_interpolate_elapsed += time().delta / InterpolateTime;
  const float k = std::clamp(m_interpolate_elapsed, 0.0f, 1.0f);
  // Fast at first and slower towards the end: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of
  // the way is covered, so 100 to 200 shows 175.
  const float eased = 1.0f - (1.0f - k) * (1.0f - k);
  m_show_height = m_height_from + (static_cast<float>(m_height_to) - m_height_from) * eased;
  height_text_ = std::to_string(static_cast<int>(m_show_height)) + " m";
}

// "You are here": a steady dot in the climber's colour, with a slow ring widening out of it (a
// blinking red light read as a warning). Reduced motion keeps the dot alone.
void UIHeight::DrawStationMarker(engine::Renderer& g, engine::Vec2 at, float a) const {
  ClimbContext* c = Climb();
  const bool companion = c != nullptr && c->PlayerType() == PlayerTypes::Friend;
  const engine::Color colour = companion ? ui_style::kCompanionColour : ui_style::kClimberColour;
  if (!engine::ReducedMotion()) {
    // Runs from 0 to 1 in each pulse. The ring grows from radius 9 to 18 while it fades out; at
    // 0.5 it has radius 13.5 and half its starting opacity.
    const float phase = std::fmod(_elapsed, kStationPulseSeconds) / kStationPulseSeconds;
    g.DrawCircle(at, 9.0f + 9.0f * phase, colour.Faded(a * 0.45f * (1.0f - phase)), 2.0f);
  }
  g.FillCircle(at, 9.0f, colour.Faded(a));
}

void UIHeight::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  const float a = context.alpha;
  context.renderer.FillRoundedRect(r, 18, engine::Color{24, 28, 44, 190}.Faded(a));
  engine::DrawContext c{context.renderer, context.text, context.object, context.transform, a};
  Text(c, round_text_, {r.x + 24, r.y + 34}, 34, engine::Color{255, 214, 120, 255}, {0.0f, 0.5f});
  Text(c, height_text_, {r.x + 24, r.y + 84}, 48, engine::Color{250, 246, 238, 255}, {0.0f, 0.5f});
  DrawStationMarker(context.renderer, {r.x + r.w - 30, r.y + 34}, a);
  if (camp_icon_) DrawMotif(context.renderer, Motif::Tent, {r.x + r.w - 86, r.y + 56, 60, 60}, engine::Color{255, 200, 120, 255}.Faded(a));
  // This line sits below the panel's box, with no backdrop of its own, hence the dark rim. At
  // level 0 the text was cleared.
  Text(c, challenge_text_.Get(), {r.x + 24, r.y + r.h + 22}, 28, engine::Color{236, 112, 99, 255}, {0.0f, 0.5f}, true);
}

}  // namespace alpenglow

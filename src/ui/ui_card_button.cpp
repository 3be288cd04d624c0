/*
 * Runs a card on screen from pointer to result. Update tracks hover and press and passes a full
 * tap to Tap, which asks CardTap what it means, then decides, adds or picks, or reports to
 * CallBackTap; ClickEffects adds the balloon, check mark and sounds. Flights are done by separate
 * copies marked with _isMoveOut: CreateMove gives most of them a UIMover, while into-deck copies
 * are first stepped by StepIntoDeck. The original only hides or stops taking input. Some callbacks
 * may destroy the card, so code after them must not touch its members.
 */
#include "ui/ui_card_button.h"

#include "data/card_classes.h"
#include "data/condition_enums.h"
#include "data/help_enums.h"
#include "engine/reference_screen.h"
#include "ui/card_layers.h"
#include <algorithm>
#include <cmath>

#include "battle/player_status.h"
#include "core/game_context.h"
#include "core/random.h"
#include "data/db.h"
#include "data/records.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "sound/sound_manager.h"
#include "ui/c_font_color.h"
#include "ui/hover_help_system.h"
#include "ui/touch_input_system.h"
#include "ui/ui_mover.h"

namespace alpenglow {
namespace {

constexpr float kDropTime = 0.35f;
constexpr engine::Color kCardTermColour{150, 86, 0, 255};
constexpr float kIntoDeckWait = 0.75f;

// A PlaySe hook replaces the sound manager; the cue is not played twice.
void PlaySe(const std::string& cue) {
  if (UICardButton::Hooks().PlaySe) {
    UICardButton::Hooks().PlaySe(cue);
  } else {
    SoundManager::Inst().PlaySe(cue);
  }
}

engine::GameObject* Pile(engine::World& w, const char* name) { return w.Find(name); }

// Without an interface root, flights share one object that is found again by name, so it is
// created only when the lookup fails.
engine::GameObject& CopyParent(engine::World& w) {
  if (engine::GameObject* ui = Util::GetUIRoot()) return *ui;
  engine::GameObject* existing = w.Find("UI_CardFlights");
  if (existing != nullptr) return *existing;
  engine::GameObject& o = w.CreateObject("UI_CardFlights");
  o.SetDrawOrder(card_layers::kFlights);
  return o;
}

float ScreenW() { return engine::kReferenceWidth; }

const char* MoveName(UICardButton::MoveType t) {
  // The names are indexed by the enum's value, so their order must follow MoveType from Hand = 0
  // to IntoDeck = 5.
  static const char* names[] = {"Hand", "Used", "Trash", "Deck", "Win", "IntoDeck"};
  return names[static_cast<int>(t)];
}

}  // namespace

CardButtonHooks& UICardButton::Hooks() { return GameContext::Current().Get<CardButtonHooks>(); }

UICardButton& UICardButton::Create(engine::GameObject& parent, Card::Type iType, ModeType iMode, engine::Vec2 iPosition, int iIndex) {
  engine::GameObject& o = parent.world().CreateObject("UI_Card_" + std::to_string(iIndex), &parent);
  o.SetSize(kSize);
  o.SetPivot({0.5f, 0.5f});
  o.SetHitTarget(true);
  o.SetLocalPosition(iPosition);
  UICardButton& c = o.AddComponent<UICardButton>();
  c.Index = iIndex;
  c.mBasePos = iPosition;
  // Set ahead of SetCardType, whose UpdateInfo reads the mode to decide whether the player's
  // status goes into the texts.
  c.mode_ = iMode;
  c.SetCardType(iType);
  c.SetMode(iMode);
  return c;
}

void UICardButton::Awake() {
  mBasePos = object().local_position();
  base_scale_ = scale_target_ = object().local_scale().x;
}

void UICardButton::Start() {
  // Flying copies stay out of the touch registry. Their mTouchIndex remains 0, which OnDestroy and
  // Tap take as not registered.
  if (_isMoveOut) return;
  auto self = HandleAs<UICardButton>();
  mTouchIndex = TouchInputSystem::Inst().Add([self] {
    if (UICardButton* c = self.Get()) c->LoseFocus();
  });
}

void UICardButton::OnDestroy() {
  if (mTouchIndex != 0) {
    LoseFocus();
    TouchInputSystem::Inst().Remove(mTouchIndex);
    mTouchIndex = 0;
  }
}

// The status given by SetStatus comes first, then the run state's. The result is null when there
// is neither, so callers have to check it.
PlayerStatus* UICardButton::Status() const {
  if (status_ != nullptr) return status_;
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->GetPlayerStatus() : nullptr;
}

void UICardButton::SetCardType(Card::Type iType) {
  mCardType = iType;
  flags_.Hovered = false;
  // A new type makes the card usable again after MoveOut, which had switched its input off. A copy
  // still gets no hit target, so _isMoveOut must be set before this method is called.
  accepts_input_ = true;
  object().SetHitTarget(!_isMoveOut);
  MstCard = DB::Data() != nullptr ? DB::Card(iType) : nullptr;
  name_ = MstCard != nullptr ? MstCard->GetName() : std::string();
  UpdateInfo();
}

void UICardButton::SetMode(ModeType iMode) {
  mode_ = iMode;
  // Search and View cards are made opaque here; in other modes the card keeps the alpha it has.
  if (iMode == ModeType::Search || iMode == ModeType::View) object().SetAlpha(1.0f);
  UpdateInfo();
}

void UICardButton::UpdateInfo() {
  if (MstCard == nullptr) return;
  name_ = MstCard->GetName();
  // Only a ForUse card passes the player's status on; the other modes pass null.
  const PlayerStatus* forUse = mode_ == ModeType::ForUse ? Status() : nullptr;
  values_ = MakeCardValues(*MstCard, forUse);
  // Terms carry the help window's title colour, made for a dark window; on the light card face
  // they take a dark amber instead so they stay readable.
  info_ = CFontColor::Retinted(MakeCardInfoText(*MstCard, forUse), CFontColor::Type::HelpTitle, kCardTermColour);
}

void UICardButton::Seal(Condition::Type iCond) { mSealedCondition = iCond; }

// An inactive object, a seal, a missing record or the CantUse category each rules the card out.
bool UICardButton::CanUse() const {
  return object().active_in_hierarchy() && mSealedCondition == Condition::Type::None && MstCard != nullptr &&
         MstCard->Category != Card::Category::CantUse;
}

// Only sets the target, which Update eases towards. With a base of 0.8, ScaleTo(1.15) aims at
// 0.92, so shrunken cards grow in proportion. SetBaseScale changes the size at once instead.
void UICardButton::ScaleTo(float s) { scale_target_ = base_scale_ * s; }

void UICardButton::SetBaseScale(float s) {
  base_scale_ = s;
  scale_target_ = s;
  object().SetLocalScale(s);
}

void UICardButton::LoseFocus() {
  if (mode_ == ModeType::Search || mode_ == ModeType::View) ScaleTo(1.0f);
  flags_.Clear();
}

void UICardButton::Tap() {
  if (!accepts_input_ || _isMoveOut) return;
  const CardTapResult r = CardTap(mode_, flags_, CanUse());
  if (r.ScaleUp) ScaleTo(1.15f);
  if (r.PickSound) PlaySe("PickCard");
  if (mTouchIndex != 0) TouchInputSystem::Inst().Touch(mTouchIndex);
  // The registry cleared everybody else; this card keeps the state of its own tap.
  if (CallBackTap) {
    const bool acts = r.Action != CardAction::None;
    // The window has taken over the decision, but the looks still belong to the card. The flight
    // and the click effects go first because the card may be gone once the callback returns.
    if (r.Action == CardAction::MoveToDeck) MoveOut(MoveType::Deck);
    if (acts) ClickEffects();
    // The copy keeps the function alive while it runs, even if the card that owns CallBackTap is
    // destroyed inside it.
    auto cb = CallBackTap;
    cb(*this, acts);  // may destroy this card
    return;
  }
  switch (r.Action) {
    case CardAction::None: break;
    case CardAction::Decide:
      // The hook stands in for the run state's DecideCard; only one of the two is called.
      if (Hooks().DecideCard) {
        Hooks().DecideCard(Index, mCardType);
      } else if (PublicData* pd = PublicData::Inst()) {
        pd->DecideCard(Index, mCardType);
      }
      break;
    case CardAction::MoveToDeck:
      // MoveOut goes before the decision, so the card has already stopped taking taps when the
      // game reacts.
      MoveOut(MoveType::Deck);
      if (Hooks().DecideCard) {
        Hooks().DecideCard(Index, mCardType);
      } else if (PublicData* pd = PublicData::Inst()) {
        pd->DecideCard(Index, mCardType);
      }
      break;
    case CardAction::AddToDeck:
      if (PlayerStatus* ps = Status()) ps->GainCard(mCardType, CardSource::Gift);
      if (CallBackCard) CallBackCard(mCardType);
      break;
    case CardAction::Pick:
      object().SetAlpha(1.0f);
      if (CallBackCard) {
        auto cb = CallBackCard;
        cb(mCardType);  // may close the list and destroy this card
        // Returning here skips ClickEffects, which would read members of a card that may no longer
        // exist.
        return;
      }
      break;
    case CardAction::OpaqueOnly: object().SetAlpha(1.0f); break;
  }
  ClickEffects();
}

void UICardButton::ClickEffects() {
  PlayerStatus* ps = Status();
  const bool isFriend = ps != nullptr && ps->Context().IsFriend();
  const CardClickEffect e = CardClick(mode_, flags_, mSealedCondition, CanUse(), isFriend);
  if (!e.BalloonText.empty() && Hooks().Speak) Hooks().Speak(e.BalloonText);
  if (e.StepEffect && Hooks().StepEffect) Hooks().StepEffect(input().pointer_position());
  // The click action is left out when CallBackTap is set, since that window decides for itself
  // what a tap does.
  if (e.RunClickGo && !CallBackTap) {
    if (CallBackClickGo) CallBackClickGo(&object());
    // With the hook the deal's own answer sets the check mark, read after CallBackClickGo has run;
    // without it each click flips the mark.
    ShowChecked = Hooks().DealSelected ? Hooks().DealSelected(Index) : !ShowChecked;
    if (ShowChecked) {
      world().tweens().PunchScale(object(), {0.25f, 0.25f}, 0.25f, 1, 0.0f);
      PlaySe("CardPop");
    }
  }
  if (e.ClearFlagsAndHelp) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  }
}

void UICardButton::Update() {
  // A copy takes no pointer input, shows no help and does not lift; only the into-deck steps can
  // apply to it.
  if (_isMoveOut) {
    StepIntoDeck();
    return;
  }
  const float dt = time().delta;
  if (_hideTime > 0.0f) {
    _hideTime -= dt;
    // Stays invisible until the time runs out, then becomes fully opaque in the same frame.
    object().SetAlpha(_hideTime > 0.0f ? 0.0f : 1.0f);
  }
  // Pointer: a mouse resting on the card lifts it and shows its help; a press and release on it
  // is a tap (the first selects, the second decides).
  const engine::InputState& in = input();
  const bool over = accepts_input_ && world().HitTest(in.pointer_position()) == &object();
  // Hover is left alone during a press and in its release frame, so the tap below sees the flags
  // as they were before the press.
  if (!in.pointer_held() && !in.pointer_up()) {
    if (over && !mouse_over_ && !flags_.Hovered) {
      flags_.Hovered = true;
      if (Pickable()) PlaySe("PickCard");
    } else if (!over && mouse_over_ && !flags_.Clicked) {
      flags_.Hovered = false;
      if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExit();
    }
    mouse_over_ = over;
  }
  if (in.pointer_down() && over) pressed_ = true;
  if (in.pointer_up()) {
    const bool tapped = pressed_ && over;
    pressed_ = false;
    if (tapped) {
      Tap();
      return;  // the tap may have destroyed this card
    }
  }
  if (flags_.Hovered && MstCard != nullptr) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) {
      const HoverHelpSystem::OffsetType where = HelpOffset                     ? *HelpOffset
                                                : mode_ == ModeType::ForUse ? HoverHelpSystem::OffsetType::Card_Use
                                                                            : HoverHelpSystem::OffsetType::Card_Other;
      h->Set(*MstCard, &object(), where);
    }
  }
  if (mode_ == ModeType::ForUse) UpdateInfo();  // live totals; unchanged text stays cached
  if (_isMoveOut) return;
  HoverLift();
  const float s = object().local_scale().x;
  // Each frame covers dt / 0.08 of the gap: at dt 0.016 that is a fifth, so 1.0 moves to 1.03 on
  // the way to 1.15. The min stops a long frame from overshooting.
  if (std::fabs(s - scale_target_) > 0.001f) object().SetLocalScale(s + (scale_target_ - s) * std::min(1.0f, dt / 0.08f));
}

void UICardButton::HoverLift() {
  if (!Pickable()) return;
  // y grows downwards here: lifting is a smaller y.
  const float rest = mBasePos.y;
  float target = rest;
  if (flags_.Hovered) {
    // A quarter of the height is 75, and the clamp caps it at HoverOffsetY, so the default 48
    // gives a lift of 48. With HoverOffsetY at 100, a hovered card would rise 75 and a clicked one
    // 175, capped to 100.
    float lift = kSize.y * 0.25f + (flags_.Clicked ? HoverOffsetY : 0.0f);
    lift = std::clamp(lift, -HoverOffsetY * 0.25f, HoverOffsetY);
    target = rest - lift;
  }
  const float k = flags_.Hovered ? MoveInterpolateUp : MoveInterpolateDown;
  engine::Vec2 p = object().local_position();
  // Moves a fixed share k of the remaining way each frame. Going up from 800 to 752 with k = 0.3,
  // the first step lands on 785.6.
  p.y = target * k + (1.0f - k) * p.y;
  object().SetLocalPosition(p);
}

UICardButton* UICardButton::CreateMove(engine::GameObject* iParent, MoveType iType) {
  engine::World& w = world();
  engine::GameObject& parent = iParent != nullptr ? *iParent : CopyParent(w);
  engine::GameObject& o = w.CreateObject(std::string("UI_CardMove_") + MoveName(iType), &parent);
  o.SetSize(kSize);
  o.SetPivot({0.5f, 0.5f});
  // The copy hangs under another parent, so it takes this card's world scale to appear at the same
  // size.
  o.SetLocalScale(object().WorldTransform().Scale().x);
  UICardButton& copy = o.AddComponent<UICardButton>();
  // Must come before SetCardType, which would otherwise make the copy a hit target that catches
  // the pointer in flight.
  copy._isMoveOut = true;
  copy.status_ = status_;
  copy.mode_ = mode_;
  copy.Index = Index;
  copy.SetCardType(mCardType);
  // Replaces the texts SetCardType has just made, so the copy shows what this card shows now.
  copy.values_ = values_;
  copy.info_ = info_;
  UIMover& m = o.AddComponent<UIMover>();
  m.Name = MoveName(iType);
  const engine::Vec2 here = object().WorldPosition();
  const engine::Vec2 centre = engine::kReferenceCentre;
  // Hand and Win fly towards this card's place, Used, Deck and Trash away from it. Fixed points
  // are used when the pile's object is not found.
  switch (iType) {
    case MoveType::Hand: {
      engine::GameObject* deck = Pile(w, "UI_Deck");
      m.MoveTime = 0.3f;
      m.CurveAlpha = engine::KeyedCurve::Piecewise({{0, 0}, {0.3f, 1}, {1, 1}});
      m.CurveScale = engine::KeyedCurve::Smooth({{0, 0.4f}, {1, 1}});
      m.Fly(deck != nullptr ? deck->WorldPosition() : engine::Vec2{120, 980}, here, &object());
      break;
    }
    case MoveType::Used:
    case MoveType::Deck: {
      engine::GameObject* pile = Pile(w, iType == MoveType::Used ? "UI_Used" : "UI_Deck");
      m.MoveTime = 0.35f;
      m.CurveScale = engine::KeyedCurve::Smooth({{0, 1}, {1, 0.3f}});
      m.CurveAlpha = engine::KeyedCurve::Piecewise({{0, 1}, {0.7f, 1}, {1, 0}});
      m.Fly(here, pile != nullptr ? pile->WorldPosition() : engine::Vec2{iType == MoveType::Used ? 1800.0f : 120.0f, 980.0f});
      break;
    }
    case MoveType::Trash:
      m.MoveTime = 0.45f;
      m.CurveY = engine::KeyedCurve::Smooth({{0, 0}, {0.2f, -0.1f}, {1, 1}});
      m.CurveRot = engine::KeyedCurve::Linear(0, 0, 1, 25);
      m.CurveAlpha = engine::KeyedCurve::Piecewise({{0, 1}, {0.6f, 1}, {1, 0}});
      // The end point lies a full card height below the reference screen. As the pivot is the
      // centre, the card is out of view on arrival.
      m.Fly(here, {here.x, engine::kReferenceHeight + kSize.y});
      break;
    case MoveType::Win:
      m.MoveTime = 0.4f;
      m.CurveAlpha = engine::KeyedCurve::Piecewise({{0, 0}, {0.25f, 1}, {1, 1}});
      m.CurveScale = engine::KeyedCurve::Smooth({{0, 1.4f}, {1, 1}});
      m.Fly(centre, here, &object());
      break;
    case MoveType::IntoDeck: {
      const float w5[] = {0.0f, -ScreenW() / 5, ScreenW() / 5, -ScreenW() / 10, ScreenW() / 10};
      // Five slots spread the copies sideways. The second remainder keeps the slot in range for
      // negative indices: -1 gives 4, and 7 gives 2.
      const engine::Vec2 point{centre.x + w5[static_cast<size_t>(((Index % 5) + 5) % 5)], centre.y};
      copy.mode_ = ModeType::IntoDeck;
      copy.into_deck_point_ = point;
      copy.into_deck_clock_ = 0.0f;
      o.SetWorldPosition(point);
      o.SetAlpha(0.0f);
      // StepIntoDeck adds a mover of its own when the wait is over, so the one made above is not
      // wanted here.
      w.Destroy(&m);
      break;
    }
  }
  return &copy;
}

void UICardButton::MoveIn(MoveType iMoveType) {
  UICardButton* copy = CreateMove(nullptr, iMoveType);
  if (copy == nullptr) return;
  UIMover* m = copy->object().GetComponent<UIMover>();
  // Hidden for the copy's flight time, so that this card appears as the copy arrives.
  _hideTime = m != nullptr ? m->MoveTime : 0.4f;
  object().SetAlpha(0.0f);
}

void UICardButton::MoveOut(MoveType iType) {
  // Also makes a second call harmless: once input is off, no further copy is made until
  // SetCardType turns it on again.
  if (!accepts_input_) return;
  CreateMove(nullptr, iType);
  accepts_input_ = false;
  object().SetHitTarget(false);
}

UICardButton* UICardButton::CreateIntoDeck(engine::World& world, int iIndex, Card::Type iType, bool iIsRandom) {
  engine::GameObject& parent = CopyParent(world);
  engine::GameObject& o = world.CreateObject("UI_CardIntoDeck", &parent);
  o.SetSize(kSize);
  o.SetPivot({0.5f, 0.5f});
  UICardButton& c = o.AddComponent<UICardButton>();
  c._isMoveOut = true;
  c.mode_ = ModeType::IntoDeck;
  c.Index = iIndex;
  c.SetCardType(iType);
  const float w = ScreenW();
  const float offsets[] = {0.0f, w / 7.5f, -w / 7.5f, w / 15.0f, -w / 15.0f};
  engine::Vec2 p{engine::kReferenceCentre.x + offsets[static_cast<size_t>(((iIndex % 5) + 5) % 5)], engine::kReferenceCentre.y};
  if (iIsRandom) {
    Random& r = Random::Looks();
    // The square root spreads the points evenly over a disc of radius 30; a plain random radius
    // would crowd them at its middle.
    const float a = r.Value() * 6.2831853f, d = std::sqrt(r.Value()) * 30.0f;
    p.x += std::cos(a) * d;
    p.y += std::sin(a) * d;
  }
  c.into_deck_point_ = p;
  c.into_deck_clock_ = 0.0f;
  // Starts 75 units above the resting point, matching the first step of the drop in StepIntoDeck.
  o.SetWorldPosition({p.x, p.y - 75.0f});
  o.SetAlpha(0.0f);
  return &c;
}

// Drops for 0.35 seconds, rests for 0.75 and leaves for the deck at 1.1. Halfway through the drop,
// at 0.175, k is 0.5: the card is 37.5 units above its point, half opaque and at scale 0.95. A
// negative clock means not running, which is how copies from the other moves pass through
// untouched.
void UICardButton::StepIntoDeck() {
  if (into_deck_clock_ < 0.0f) return;
  into_deck_clock_ += time().delta;
  const float t = into_deck_clock_;
  if (t < kDropTime) {
    const float k = t / kDropTime;
    object().SetWorldPosition({into_deck_point_.x, into_deck_point_.y - 75.0f * (1.0f - k)});
    object().SetAlpha(k);
    object().SetLocalScale(0.9f + 0.1f * k);
    return;
  }
  if (t < kDropTime + kIntoDeckWait) {
    object().SetWorldPosition(into_deck_point_);
    object().SetAlpha(1.0f);
    object().SetLocalScale(1.0f);
    return;
  }
  // Stopping the clock makes sure the mover is added once and that later frames do not pull the
  // card back to its resting point.
  into_deck_clock_ = -1.0f;
  object().SetHitTarget(false);
  UIMover& m = object().AddComponent<UIMover>();
  m.Name = "Deck";
  m.MoveTime = 0.5f;
  m.CurveScale = engine::KeyedCurve::Smooth({{0, 1}, {1, 0.3f}});
  m.CurveAlpha = engine::KeyedCurve::Piecewise({{0, 1}, {0.7f, 1}, {1, 0}});
  engine::GameObject* deck = world().Find("UI_Deck");
  m.Fly(object().WorldPosition(), deck != nullptr ? deck->WorldPosition() : engine::Vec2{120, 980});
}

void MoveInCard(engine::GameObject& iParent, UICardButton& iCard, float iDelay, UICardButton::MoveType iType) {
  iCard.UpdateInfo();
  // The extra 0.01 keeps the card hidden until MoveIn starts and sets the flight's own hide time;
  // otherwise it could flash up just before its copy.
  iCard.SetHideTime(iDelay + 0.01f);
  // The card may be destroyed during the delay, so the timer holds a handle and does nothing if it
  // no longer resolves.
  auto card = iCard.HandleAs<UICardButton>();
  iParent.world().After(&iParent, iDelay, [card, iType] {
    if (UICardButton* c = card.Get()) c->MoveIn(iType);
  });
}

void MoveInCards(engine::GameObject& iParent, const std::vector<UICardButton*>& iCards, UICardButton::MoveType iType) {
  // Cards start 0.075 seconds apart, so the fourth one waits 0.225.
  for (size_t i = 0; i < iCards.size(); ++i) MoveInCard(iParent, *iCards[i], 0.075f * static_cast<float>(i), iType);
}

void MoveIntoDeck(engine::GameObject& iParent, int iIndex, Card::Type iCard, float iDelay, bool iIsRandom) {
  engine::World& w = iParent.world();
  w.After(&iParent, iDelay, [&w, iIndex, iCard, iIsRandom] { UICardButton::CreateIntoDeck(w, iIndex, iCard, iIsRandom); });
}

}  // namespace alpenglow

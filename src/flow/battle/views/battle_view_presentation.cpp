/*
 * Turns the battle's presentation calls into changes on the stage, the status panels and the hand
 * widgets. Parts are held by handle and looked up per call, so a missing one just drops its share
 * of the work. The round's facts come from the Source callbacks, read at the moment they are
 * needed. Some state links one call to a later one: the last place label, the companion choice,
 * the open balloon, and the card position that HandAway saves for PlayerGuard.
 */
#include "flow/battle/views/battle_view_presentation.h"

#include <string>

#include "data/climb_enums.h"
#include "data/db.h"
#include "presentation/effect_system.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/views/battle_auto_gear_view.h"
#include "flow/battle/views/battle_caption_view.h"
#include "flow/battle/views/battle_hand_view.h"
#include "ui/deck_view_pile.h"
#include "ui/hover_help_system.h"
#include "ui/mountain_panel.h"
#include "ui/player_status_panel.h"
#include "ui/ui_balloon.h"
#include "ui/ui_card_button.h"

namespace alpenglow {

using presentation::Stage;

BattleViewPresentation::BattleViewPresentation(engine::Handle<Stage> iStage, engine::Handle<UIPlayerStatus> iPlayer,
                                               engine::Handle<UIEnemyStatus> iMountain, Source iSource)
    : mStage(iStage), mPlayer(iPlayer), mMountain(iMountain), mSource(std::move(iSource)) {}

// The set points back at this object without owning it, so the object has to live for as long as
// the set is installed. BattleView holds both.
FlowPresentation BattleViewPresentation::Set() {
  FlowPresentation set{};
  set.panels = this;
  set.effects = this;
  set.camera = this;
  set.stage = this;
  return set;
}

Stage* BattleViewPresentation::TheStage() const { return mStage.Get(); }

// ---- Panels -------------------------------------------------------------------------------

void BattleViewPresentation::PlayerGears() {
  if (UIPlayerStatus* p = mPlayer.Get()) p->UpdateGears();
}
void BattleViewPresentation::PlayerModifiers() {
  if (UIPlayerStatus* p = mPlayer.Get()) p->UpdateStatusModifier();
}
void BattleViewPresentation::PlayerGuard() {
  UIPlayerStatus* p = mPlayer.Get();
  if (p == nullptr) return;
  p->UpdateGuard();
  // The attack card's numbers hop up from the card to their place.
  // The hand has gone by now (HandAway comes first): the card's place was kept for this.
  if (mPlayedCardAt) p->HopGuardFrom(*mPlayedCardAt);
  // The place is good for one hop. A later guard update with no HandAway in between must not hop
  // from the old card's place.
  mPlayedCardAt.reset();
}
void BattleViewPresentation::PlayerClearGuard(bool fullGuard) {
  if (UIPlayerStatus* p = mPlayer.Get()) p->ClearGuard(fullGuard);
}
void BattleViewPresentation::PlayerResetGearActivate() {
  if (UIPlayerStatus* p = mPlayer.Get()) p->ResetGearActivate();
}
void BattleViewPresentation::EnemyShowStart() {
  if (UIEnemyStatus* m = mMountain.Get()) m->ShowStart();
}
void BattleViewPresentation::EnemyModifiers() {
  if (UIEnemyStatus* m = mMountain.Get()) m->UpdateStatusModifier();
}
void BattleViewPresentation::EnemySetBranch(bool hasBranch) {
  if (UIEnemyStatus* m = mMountain.Get()) m->SetBranch(hasBranch);
}
void BattleViewPresentation::EnemySetBranchHP(bool hardRoute) {
  if (UIEnemyStatus* m = mMountain.Get()) m->SetBranchHP(hardRoute);
}
void BattleViewPresentation::EnemyStartAttack() {
  if (UIEnemyStatus* m = mMountain.Get()) m->StartAttack();
}
void BattleViewPresentation::EnemyRotateAttack() {
  if (UIEnemyStatus* m = mMountain.Get()) m->RotateAttack();
}
void BattleViewPresentation::EnemyTopHazardFliesOff() {
  if (UIEnemyStatus* m = mMountain.Get()) m->Parry();
}
void BattleViewPresentation::EnemyFadeOut() {
  if (UIEnemyStatus* m = mMountain.Get()) m->FadeOut();
}

// ---- Effects ------------------------------------------------------------------------------

void BattleViewPresentation::FloatingNumber(EffectiveType kind, int value, float /*scale*/, bool onMountain) {
  Stage* s = TheStage();
  if (s == nullptr) return;
  // Over the one it happens to; the climber stands in when the round has no hazard on stage.
  presentation::Vec3 at{};
  if (onMountain && s->Hazard() != nullptr) {
    at = s->Hazard()->Center();
  } else if (s->Climber() != nullptr) {
    at = s->Climber()->Center();
  } else {
    return;
  }
  // No life lost says why: the guard held, or the turn was a still one (nothing struck).
  std::string text = std::to_string(value);
  // A blow of 0 on the climber shows words instead of a number: StrikeStill when the next hazard
  // is Empty, StrikeGuarded for another hazard or none, as an empty optional never equals a value.
  // Without loaded data the text stays "0".
  if (!onMountain && kind == EffectiveType::DamageText && value == 0 && DB::IsLoaded()) {
    const std::optional<EnemyAttack::Type> hazard = mSource.hazard ? mSource.hazard() : std::nullopt;
    text = DB::Text(hazard == EnemyAttack::Type::Empty ? "StrikeStill" : "StrikeGuarded");
  }
  presentation::EffectSystem::CreateText(kind, at, text);
  // A blow on the mountain shakes the hazard; the last one makes it vanish.
  if (onMountain && kind == EffectiveType::DamageText && s->Hazard() != nullptr) {
    // The height is read before the blow is taken off, so the value is subtracted here: 30 left
    // and a blow of 30 gives 0 and clears the hazard, while 31 left gives 1 and does not.
    const bool cleared = mSource.heightLeft && mSource.heightLeft() - value <= 0;
    s->Hazard()->DamageAnim(value, cleared);
  }
}

// ---- Camera -------------------------------------------------------------------------------

void BattleViewPresentation::SetWin(bool on) {
  if (Stage* s = TheStage()) s->Camera().IsWin = on;
}

void BattleViewPresentation::PlaceForRound() {
  if (Stage* s = TheStage()) s->PlaceAtStart();
}

// ---- Stage --------------------------------------------------------------------------------

void BattleViewPresentation::SetupPlayers(bool withCompanion) {
  // Kept for ShowRound, which sets up the same figures if the stage has no climber by then.
  mWithCompanion = withCompanion;
  // Without the companion the companion herself climbs.
  if (Stage* s = TheStage()) s->SetupCharacters(/*climber_is_companion=*/!withCompanion, withCompanion);
}

void BattleViewPresentation::MoveClimber(ClimberMove move) {
  Stage* s = TheStage();
  if (s == nullptr || s->Climber() == nullptr) return;
  // The move is cast by its number, so ClimberMove and Player::MoveType must give each move the
  // same value. A move inserted into just one of them would play the wrong motion.
  s->Climber()->Move(static_cast<presentation::Player::MoveType>(static_cast<int>(move)));
}

void BattleViewPresentation::ClimberStop(bool /*stopSounds*/) {
  Stage* s = TheStage();
  if (s != nullptr && s->Climber() != nullptr) s->Climber()->Stop();
}

void BattleViewPresentation::ShowRound() {
  Stage* s = TheStage();
  if (s == nullptr) return;
  const std::string mountain = mSource.mountain ? mSource.mountain() : "";
  const int round = mSource.round ? mSource.round() : 0;
  // Mountain "A" in round 2 gives "A_2". The same label again skips SetPlace, and mPlace changes
  // only when SetPlace succeeds, so a place that failed is tried again on the next call.
  const std::string label = mountain + "_" + std::to_string(round);
  // A round without a place record keeps the last place rather than an empty sky.
  if (label != mPlace && !mountain.empty() && s->SetPlace(mountain, round)) mPlace = label;
  const std::optional<EnemyAttack::Type> hazard = mSource.hazard ? mSource.hazard() : std::nullopt;
  // A hazard already on the stage is kept and given the new type; a new one is made only when none
  // stands there.
  if (!hazard) {
    s->ClearHazard();
  } else if (s->Hazard() != nullptr) {
    s->Hazard()->SetType(*hazard);
  } else {
    s->SetHazard(*hazard);
  }
  if (s->Climber() == nullptr) s->SetupCharacters(!mWithCompanion, mWithCompanion);
  // This comes last so that a hazard or climber made just above is already on the stage when the
  // figures are placed.
  s->PlaceAtStart();
}

void BattleViewPresentation::MountainPlaced(const std::string& /*modelName*/) { ShowRound(); }

void BattleViewPresentation::MountainAnimation(std::string_view name) {
  Stage* s = TheStage();
  if (s == nullptr) return;
  // The hazard that is about to strike may differ from the one standing there.
  const std::optional<EnemyAttack::Type> next = mSource.hazard ? mSource.hazard() : std::nullopt;
  // With no next hazard the one standing there stays and still plays the animation. The type is
  // set only when it differs, so Ready followed by Attack for the same hazard does not set the
  // figure up again in between.
  if (next) {
    if (s->Hazard() == nullptr) {
      s->SetHazard(*next);
    } else if (s->Hazard()->type() != *next) {
      s->Hazard()->SetType(*next);
    }
  }
  // Looked up afresh, since SetHazard above may have just made it.
  presentation::StageHazard* h = s->Hazard();
  if (h == nullptr) return;
  const MstEnemyAtkEntity* kind = DB::IsLoaded() ? DB::EnemyAtk(h->type()) : nullptr;
  if (name == "Ready") {
    h->ReadyAnim(kind);
  } else if (name == "Attack") {
    h->AttackAnim(kind, 0, [s] { return s->random().Value(); });
  } else {
    h->Play(name);
  }
}

// Acts on two words and ignores others, so a new word from the driver needs its own branch here.
void BattleViewPresentation::Bucket(std::string_view what) {
  Stage* s = TheStage();
  if (s == nullptr) return;
  // The driver credits the stones itself; the bucket here is only their flight.
  if (what == "ForceLanding") {
    s->Bucket().LandAllNow();
  } else if (what == "New") {
    s->Bucket().ClearLanded();
  }
}

void BattleViewPresentation::StonesThrown(int count) {
  if (Stage* s = TheStage()) s->ThrowStones(count, 0);
}

void BattleViewPresentation::MountainHidden() {
  if (Stage* s = TheStage()) s->ClearHazard();
}

// ---- The hand, the piles, the caption -----------------------------------------------------

void BattleViewPresentation::Caption(const std::string& text) {
  if (BattleCaptionView* c = mHand.caption.Get()) c->Show(text);
}

void BattleViewPresentation::PileMarkers(bool shown) {
  // Noted even when no pile widget exists: piles_shown() tells what was last asked for.
  mPilesShown = shown;
  for (const auto& h : mHand.piles) {
    UIDeckPile* p = h.Get();
    if (p == nullptr) continue;
    // Hidden, not switched off: cards still fly to and from them.
    p->object().SetAlpha(shown ? 1.0f : 0.0f);
    // A pile that cannot be seen must not take taps, so this follows the alpha.
    p->object().SetHitTarget(shown);
  }
}

void BattleViewPresentation::CompanionBalloon(const std::string& textKey) {
  BattleHandView* hand = mHand.hand.Get();
  if (hand == nullptr) return;
  // This class is no component and has no world of its own, so it borrows the hand row's. Without
  // a hand row the remark is dropped.
  engine::World& w = hand->world();
  // One remark at a time, beside the companion's portrait; it goes by itself after a while.
  if (engine::GameObject* old = mBalloon.Get()) w.Destroy(old);
  UIBalloon& b = UIBalloon::Create(w);
  b.object().SetName("UI_FriendBalloon");
  b.Setup(textKey, false);
  b.SetPos(520.0f, 640.0f);
  engine::Handle<engine::GameObject> self = b.object().handle();
  mBalloon = self;
  // The timer holds its own balloon's handle and does not read mBalloon. If a second remark comes
  // after 3 seconds, the first one's timer must not take it down a second later.
  w.After(&b.object(), kBalloonSeconds, [self, &w] {
    if (engine::GameObject* o = self.Get()) w.Destroy(o);
  });
}

void BattleViewPresentation::HandDealt(const std::vector<Card::Type>& hand) {
  // A new hand brings the piles back, whatever an earlier PileMarkers(false) left.
  PileMarkers(true);
  if (BattleHandView* h = mHand.hand.Get()) h->Deal(hand);
}

void BattleViewPresentation::HandSlotChanged(int slot, Card::Type card) {
  if (BattleHandView* h = mHand.hand.Get()) h->SlotChanged(slot, card);
}

void BattleViewPresentation::HandSlotAway(int slot, bool toTrash) {
  if (BattleHandView* h = mHand.hand.Get()) h->SlotAway(slot, toTrash);
}

void BattleViewPresentation::HandAway() {
  if (BattleHandView* h = mHand.hand.Get()) {
    // Where the decided card stood: the played card's guard hops up from there.
    const PublicData* pd = PublicData::Inst();
    // Cleared first, so a hand that leaves without its decided card does not keep the place from
    // an earlier turn.
    mPlayedCardAt.reset();
    // Card gives null for an index outside the row or a slot whose card already went away; the
    // guard then changes without a hop. The place must be read before AllAway, which empties the
    // row.
    if (const UICardButton* card = pd != nullptr ? h->Card(pd->DecidedCard.Index) : nullptr) {
      mPlayedCardAt = card->object().WorldRect().Center();
    }
    h->AllAway();
  }
  // Help opened over a card would outlast it, so it closes with the hand, and also when there is
  // no hand row.
  HoverHelpClosed();
}

void BattleViewPresentation::PenaltiesIntoDeck(const std::vector<Card::Type>& cards) {
  if (BattleHandView* h = mHand.hand.Get()) h->IntoDeck(cards);
}

void BattleViewPresentation::AutoGear(std::string_view what, AutoGearType type) {
  // The view is told first and gets every word, because the stage part below can return early and
  // knows only some of them.
  if (BattleAutoGearView* a = mHand.autoGears.Get()) a->Call(what, type);
  // The machines themselves on the stage, following the climber.
  Stage* s = TheStage();
  if (s == nullptr) return;
  presentation::AutoGearManager& row = s->AutoGears();
  if (what == "Built") {
    // A machine starts from the climber's position, so without a climber none is built on the
    // stage.
    if (s->Climber() == nullptr) return;
    const MstAutoGearEntity* rec = DB::IsLoaded() ? DB::AutoGear(type) : nullptr;
    row.Build(type, rec, s->Climber()->position());
  } else if (what == "Released") {
    row.ReleaseOldest(/*silent=*/false);
  } else if (what == "Turn") {
    row.TurnEffects();
  } else if (what == "Cleared") {
    row.DeleteAll();
  } else if (what == "Back") {
    row.MoveBack();
  }
}

void BattleViewPresentation::HoverHelpClosed() {
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
}

}  // namespace alpenglow

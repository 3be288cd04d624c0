// The hand and the command phase: the draw at the start of a command phase, cards entering the
// hand, the seals, items (two steps a frame apart, with a search dialog between them) and the
// attack card's resolution against the hazard.
#include <algorithm>
#include <cstdlib>

#include "battle/exchange.h"
#include "battle/item_use.h"
#include "battle/player_status.h"
#include "battle/turn_steps.h"
#include "core/log.h"
#include "data/card_classes.h"
#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_debug_log.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/flow_presentation.h"
#include "flow/battle/search_dialog.h"
#include "flow/reward/ui_win.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "shell/util.h"
#include "ui/ui_tutorial_rules.h"

namespace alpenglow {

// ---- The hand -----------------------------------------------------------------------------

int BattleSequencer::ActiveHandNum() const { return Ps().ShownSlotCount(); }

bool BattleSequencer::CanUse(int iIndex) const { return Ps().CanPlaySlot(iIndex); }

void BattleSequencer::DrawHandAll(int iCount) { Ps().DrawHandAll(iCount); }

void BattleSequencer::AddHand(Card::Type iCard) {
  Ps().AddHand(iCard);
  View().stage->HandSlotChanged(static_cast<int>(Ps().CardHand.size()) - 1, iCard);
}

bool BattleSequencer::ChangeOneHand(int iIndex) {
  if (!Ps().ChangeOneHand(iIndex)) return false;
  View().stage->HandSlotChanged(iIndex, Ps().CardHand[static_cast<size_t>(iIndex)]);
  return true;
}

void BattleSequencer::UpdateSeal() { Ps().UpdateSeals(); }

void BattleSequencer::UpdateSealAndSafeDraw() {
  UpdateSeal();
  PlayerStatus& ps = Ps();
  // Nothing in the hand can be used: the climber's fallback card, without draw effects.
  if (!ps.SafeDraw()) return;
  FlowPresentation& v = View();
  v.stage->HandSlotChanged(static_cast<int>(ps.CardHand.size()) - 1, ps.CardHand.back());
  v.stage->CompanionBalloon(Ctx().IsFriend() ? "CantUseAllF" : "CantUseAll");
}

void BattleSequencer::UpdateGearActivate() {
  if (!mNeedChechGearActivate) return;
  mNeedChechGearActivate = false;
  View().panels->PlayerResetGearActivate();
  Ps().UpdateGearActivate();
}

bool BattleSequencer::WaitingForCommand() const {
  return mMode == ModeType::Command && !mItemInProgress && !mIsBind && !_tutorial &&
         Pd().DecidedCard.CardType == kNoCard;
}

bool BattleSequencer::DecideHandCard(int iIndex) {
  if (!WaitingForCommand() || Util::IsModal() || !CanUse(iIndex)) return false;
  // The companion's gift binds no input, but the hand waits until it is answered.
  if (const UIWin* gift = GiftWindow(); gift != nullptr && !gift->IsDone) return false;
  Pd().DecideCard(iIndex, Ps().CardHand[static_cast<size_t>(iIndex)]);
  ClimbRecorder::Inst().Note(ReplayPlace::Battle, "Card:" + std::to_string(iIndex));
  View().sound->PlaySe("DecideCard");
  return true;
}

// ---- Entering the command phase -----------------------------------------------------------

void BattleSequencer::EnterCommand() {
  mUpdateFunc = &BattleSequencer::Update_Command;
  PublicData& pd = Pd();
  PlayerStatus& ps = Ps();
  FlowPresentation& v = View();
  pd.DecidedCard.Clear();
  mItemInProgress = false;
  ps.ClearHand();
  // Slip damage, the countdowns, the hand size, the auto gears' turn and the draw.
  TurnSteps::EnterCommand(ps);
  for (Card::Type c : ps.TakeHeld()) AddHand(c);
  v.panels->PlayerModifiers();
  v.stage->HandDealt(ps.CardHand);
  ps.SealedIndex = -1;
  if (ps.Conditions.Has(Condition::Type::HandSeal)) {
    ps.SealedIndex = Ctx().Rand().Range(0, static_cast<int>(ps.CardHand.size()));
  }
  UpdateSealAndSafeDraw();
  mNeedChechGearActivate = true;
  v.director->Call(DirectorEvent::Battle_Command_Think);

  const SaveFlags flag = GetTutorialFlag(pd.GetSaveData(), pd.MountainLabel(), pd.Round(), mTurn);
  if (flag != SaveFlags::None) {
    if (BattleTutorialPage* page = BattleTutorialPage::Create(world(), GetTutorialLabel(flag))) {
      _tutorial = page->HandleAs<BattleTutorialPage>();
    }
    // Set at once: an interrupted tutorial is not shown again.
    pd.MutableSaveData().SetFlag(flag);
  }
}

// ---- The command frame --------------------------------------------------------------------

void BattleSequencer::Update_Command(float iDelta) {
  PublicData& pd = Pd();
  FlowPresentation& v = View();
  if (_tutorial.IsSet()) {
    BattleTutorialPage* page = _tutorial.Get();
    // A page that went away by itself counts as done.
    if (page != nullptr && !page->IsDone && !page->object().destroy_pending()) return;
    if (page != nullptr && !page->object().destroy_pending()) world().Destroy(&page->object());
    _tutorial = {};
  }
  pd.PlayElapsed += iDelta;
  UpdateGearActivate();

  if (mItemInProgress) {
    Seq_UseItem();
    return;
  }
  const CardSelected decided = pd.DecidedCard;
  if (decided.CardType == kNoCard) return;

  PlayerStatus& ps = Ps();
  const MstCardEntity* card = ps.CardRecord(decided.CardType);
  // A decision must name a usable slot that shows that card; anything else is refused.
  const bool slotOk = decided.Index >= 0 && decided.Index < static_cast<int>(ps.CardHand.size()) &&
                      ps.CardHand[static_cast<size_t>(decided.Index)] == decided.CardType && CanUse(decided.Index);
  if (card == nullptr || !slotOk) {
    Log::Warning("Refused a card that cannot be played: " + EnumName(decided.CardType) + " in slot " + std::to_string(decided.Index));
    pd.DecidedCard.Clear();
    return;
  }
  if (card->Category == Card::Category::Item) {
    mItemInProgress = true;
    mItemStep = 0;
    mItemSlot = decided.Index;
    mItemCard = decided.CardType;
    Seq_UseItem();
    return;
  }
  mActionCard = decided.CardType;
  v.stage->PileMarkers(false);
  v.stage->HandAway();
  SetMode(ModeType::Action);
  v.director->Call(DirectorEvent::Battle_Command_Decide, mActionCard);
}

// ---- Items --------------------------------------------------------------------------------

void BattleSequencer::Seq_UseItem() {
  mNeedChechGearActivate = true;
  PlayerStatus& ps = Ps();
  PublicData& pd = Pd();
  FlowPresentation& v = View();
  const MstCardEntity* card = ps.CardRecord(mItemCard);
  if (card == nullptr) {
    mItemInProgress = false;
    pd.DecidedCard.Clear();
    return;
  }
  const int s = mItemStep++;
  if (s == 0) {
    const ItemResult r = ItemUse::ApplyEffects(ps, *card);
    if (r.HandSealCleared) ps.SealedIndex = -1;
    v.director->Call(DirectorEvent::Battle_Command_UseItem, mItemCard);
    v.panels->PlayerModifiers();
    v.panels->PlayerGears();
    mDialogSelectedCard = kNoCard;
    mItemSearchDeck = card->SearchDeck;
    mItemSearchUsed = card->SearchUsed;
    if (r.SearchIn != ItemResult::Search::None) {
      const SearchDialog::Type type =
          r.SearchIn == ItemResult::Search::Deck ? SearchDialog::Type::SearchDeck : SearchDialog::Type::SearchUsed;
      const int count = type == SearchDialog::Type::SearchDeck ? card->SearchDeck : card->SearchUsed;
      engine::Handle<BattleSequencer> self = HandleAs<BattleSequencer>();
      Bind();
      SearchDialog* d = SearchDialog::CreateDialog(
          world(), type, ps, count,
          [self](Card::Type t) {
            if (BattleSequencer* b = self.Get()) b->DialogSelected(t);
          },
          [self] {
            if (BattleSequencer* b = self.Get()) b->UnBind();
          });
      mDialog = d->HandleAs<SearchDialog>();
    }
    return;
  }
  // s == 1: the item's pile and its slot.
  const int i = mItemSlot;
  ItemUse::PlaceItem(ps, *card, i);
  int usable = 0;
  for (int k = 0; k < static_cast<int>(ps.CardHand.size()); ++k) usable += CanUse(k) ? 1 : 0;
  const bool lastCard = usable == 1 && ActiveHandNum() == 1;
  bool refilled = false;
  if (mDialogSelectedCard != kNoCard) {
    // The searched card takes the slot; a pick that is no longer in its pile is ignored.
    const bool fromDeck = mItemSearchDeck >= 1;
    if (ps.TakeSearched(i, mDialogSelectedCard, fromDeck)) {
      v.stage->HandSlotChanged(i, mDialogSelectedCard);
      v.effects->Play("CardPop");
      refilled = true;
    } else {
      Log::Warning("The searched card is no longer in its pile: " + EnumName(mDialogSelectedCard));
    }
  }
  if (!refilled) {
    if (card->Draw < 1) {
      if (lastCard) refilled = ChangeOneHand(i);
      if (!refilled) {
        ps.PutSlotAway(i);
        v.stage->HandSlotAway(i, true);
      }
    } else {
      // A drawing item always draws the replacement plus exactly one card.
      if (!ChangeOneHand(i)) {
        ps.PutSlotAway(i);
        v.stage->HandSlotAway(i, true);
      }
      Card::Type extra;
      if (ps.TryDrawFromDeck(extra)) AddHand(extra);
    }
  }
  mDialogSelectedCard = kNoCard;
  UpdateSealAndSafeDraw();
  v.panels->PlayerModifiers();
  v.panels->PlayerGears();
  pd.DecidedCard.Clear();
  mItemInProgress = false;
  mItemSlot = -1;
  mItemCard = kNoCard;
  mDialog = {};
}

// ---- The attack card ----------------------------------------------------------------------

void BattleSequencer::ResolveAttack() {
  PlayerStatus& ps = Ps();
  PublicData& pd = Pd();
  FlowPresentation& v = View();
  const MstCardEntity* card = ps.CardRecord(mActionCard);
  if (card == nullptr || !mEnemy) {
    Log::Error("ResolveAttack: no card to resolve " + EnumName(mActionCard));
    return;
  }
  // The hard route's promised gear comes with the stroke that reaches the top.
  const bool hard = pd.RouteDifficulty() == RouteDifficulty::Hard;
  const ExchangeResult r = Exchange::Strike(ps, *mEnemy, *card, mStones, hard ? mBranchGear : Gear::Type::None);
  if (r.FullGuard) v.panels->EnemyTopHazardFliesOff();
  v.panels->PlayerClearGuard(r.FullGuard);
  if (r.Cleared) {
    v.panels->EnemyFadeOut();
    if (hard && !pd.PlayedEncountBgm) v.sound->StopBgm(1.5f);
  }
  // The line is built only while the developer list shows it (F12): every stroke would build it.
  if (DebugLog* d = DebugLog::Inst(); d != nullptr && d->dIsDebug) {
    d->Append("プレイヤーの攻撃 = " + std::to_string(r.Attack) + ", 敵の攻撃 = " + std::to_string(r.Hit) + " ");
  }

  // The hand is put away; Hold keeps one of the rest for the next hand.
  ps.DiscardHand(mActionCard);

  Exchange::Settle(ps, *mEnemy, *card, r);
  if (!ps.Penalties.empty()) v.stage->PenaltiesIntoDeck(ps.Penalties);
  if (ps.HP <= 0) {
    v.stage->FaceSlideAway();
    v.sound->StopBgm(0.5f);
  }
  v.panels->PlayerModifiers();
  v.panels->PlayerGears();
  v.panels->EnemyRotateAttack();
  v.panels->EnemyModifiers();
  pd.DecidedCard.Clear();
}

// ---- Choices ------------------------------------------------------------------------------

std::vector<std::string> BattleSequencer::Choices() const {
  std::vector<std::string> out;
  if (!WaitingForCommand() || Util::IsModal()) return out;
  for (int i = 0; i < static_cast<int>(Ps().CardHand.size()); ++i) {
    if (CanUse(i)) out.push_back("Card:" + std::to_string(i));
  }
  if (CanCallFriend()) out.push_back("Friend");
  return out;
}

bool BattleSequencer::Choose(const std::string& iName) {
  if (iName == "Friend") {
    if (!CanCallFriend()) return false;
    if (!mPortrait.Armed()) TapFriendPortrait();
    return TapFriendPortrait();
  }
  if (iName.rfind("Card:", 0) == 0) return DecideHandCard(std::atoi(iName.c_str() + 5));
  Log::Warning("BattleSequencer: unknown choice " + iName);
  return false;
}

}  // namespace alpenglow

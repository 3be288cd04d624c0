// The card piles and the draw contract: shuffles, drawing, cards entering the hand and the
// hand put away after an action.
#include <algorithm>

#include "battle/enemy.h"
#include "battle/player_status.h"
#include "battle/shuffle_keys.h"
#include "core/log.h"
#include "data/card_classes.h"
#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

// In battle the gears hear DeckShuffled first, before the random stream is drawn on for the new
// order; the shuffles at climb and round start pass false and raise nothing.
void PlayerStatus::ShuffleDeck(bool inBattle) {
  if (inBattle) CallGearEvent(BattleEvent::DeckShuffled);
  ShufflePile(Context().Rand(), Deck);
}

void PlayerStatus::ShuffleHand() { ShufflePile(Context().Rand(), CardHand); }

void PlayerStatus::GainCard(Card::Type iCard, CardSource iSource) {
  Deck.push_back(iCard);
  AddPick(iCard);
  if (iSource != CardSource::StartDeck && Context().Save != nullptr) Context().Save->AddCard(iCard);
}

void PlayerStatus::AddPick(Card::Type iType) { Deck_Picked.push_back(iType); }

// Takes out the copy nearest the top and leaves other copies, the other piles and Deck_Picked
// alone; a card not in the deck changes nothing.
void PlayerStatus::TrushCard(Card::Type iCard) {
  auto it = std::find(Deck.begin(), Deck.end(), iCard);
  if (it != Deck.end()) Deck.erase(it);
}

bool PlayerStatus::TryDrawFromDeck(Card::Type& oCard) {
  if (Deck.empty()) {
    // CardUsed is emptied only after the shuffle, so while DeckShuffled is raised the cards stand
    // in both piles. The event is raised even when there was nothing to refill with.
    Deck.insert(Deck.end(), CardUsed.begin(), CardUsed.end());
    ShuffleDeck(true);
    CardUsed.clear();
  }
  if (Deck.empty()) {
    Log::Warning("TryDrawFromDeck: the deck and the used pile are empty");
    oCard = kNoCard;
    return false;
  }
  oCard = Deck.front();
  Deck.erase(Deck.begin());
  return true;
}

// Only the base count is capped by the cards left to draw; the bonuses come on top. With HandCards
// 3, one card in the deck and one used, the base is 2 and TurnDrawOne makes it 3; the third draw
// then finds both piles empty and the hand stays at 2.
int PlayerStatus::CommandDrawCount(bool iFirstTurn) const {
  int n = std::min(HandCards, static_cast<int>(Deck.size() + CardUsed.size()));
  if (Conditions.Has(Condition::Type::TurnDrawOne)) n += 1;
  if (iFirstTurn && HasGearEffect(Gear::SpecialType::DrawPlusByFirst)) n += 1;
  return n;
}

void PlayerStatus::DrawHandAll(int iCount) {
  ClearHand();
  for (int i = 0; i < iCount; ++i) {
    Card::Type c;
    if (TryDrawFromDeck(c)) AddHand(c);
  }
}

void PlayerStatus::AddHand(Card::Type iCard) {
  CardHand.push_back(iCard);
  const MstCardEntity* rec = CardRecord(iCard);
  if (rec == nullptr) return;
  if (rec->Category == Card::Category::CantUse && Context().Save != nullptr) Context().Save->AddCard(iCard);
  CheckDrawEffect(*rec);
}

// The slot's former card is overwritten and put in no pile here, so a caller that wants it kept
// must place it first. The loop runs at most twice: a refill either gives a card or ends it.
bool PlayerStatus::ChangeOneHand(int iIndex) {
  if (iIndex < 0 || iIndex >= static_cast<int>(CardHand.size())) return false;
  while (true) {
    if (!Deck.empty()) {
      CardHand[iIndex] = Deck.front();
      Deck.erase(Deck.begin());
      if (const MstCardEntity* rec = CardRecord(CardHand[iIndex])) CheckDrawEffect(*rec);
      return true;
    }
    Deck.insert(Deck.end(), CardUsed.begin(), CardUsed.end());
    ShuffleDeck(true);
    CardUsed.clear();
    if (Deck.empty()) break;
  }
  Log::Warning("ChangeOneHand: nothing left to draw");
  return false;
}

// Overwrites the slot's card without placing it, as ChangeOneHand does. Index and pile are checked
// before anything changes, so a false return leaves both as they were.
bool PlayerStatus::TakeSearched(int iIndex, Card::Type iCard, bool iFromDeck) {
  if (iIndex < 0 || iIndex >= static_cast<int>(CardHand.size())) return false;
  std::vector<Card::Type>& pile = iFromDeck ? Deck : CardUsed;
  auto it = std::find(pile.begin(), pile.end(), iCard);
  if (it == pile.end()) return false;
  pile.erase(it);
  CardHand[iIndex] = iCard;
  if (const MstCardEntity* rec = CardRecord(iCard)) CheckDrawEffect(*rec);
  return true;
}

void PlayerStatus::CheckDrawEffect(const MstCardEntity& iCard) {
  using T = Condition::Type;
  if (iCard.DrawHot > 0) AddCondition(T::DamageUp, iCard.DrawHot);
  if (iCard.DrawCold > 0) AddCondition(T::SlipDmg, iCard.DrawCold);
  if (iCard.DrawRain > 0) AddCondition(T::CantItem, iCard.DrawRain);
  if (iCard.DrawDark > 0) AddCondition(T::HandSeal, iCard.DrawDark);
  if (iCard.DrawEnemyPow > 0 && Context().CurrentEnemy != nullptr) {
    Context().CurrentEnemy->AddCondition(T::EnemyAtkUp, iCard.DrawEnemyPow);
  }
  if (iCard.Rarity == Card::Rarity::Penalty) CallGearEvent(BattleEvent::DrawPenalty);
  if (iCard.DrawPowRound > 0) BuffRound.Attack += iCard.DrawPowRound;
  // BuffNextTemp becomes BuffTemp at the next StartTurn, so this defence counts from the next
  // turn, while the attack added to BuffRound counts at once and stays across turns.
  if (iCard.DrawDefBuffNextTemp > 0) BuffNextTemp.Defence += iCard.DrawDefBuffNextTemp;
}

bool PlayerStatus::CallFriend() {
  if (RestHandChange <= 0) return false;
  UseHandChange();
  for (size_t i = 0; i < CardHand.size(); ++i) {
    if (!SlotShown(static_cast<int>(i))) continue;  // a used item's slot was placed already
    const MstCardEntity* rec = CardRecord(CardHand[i]);
    (rec != nullptr && rec->Ether ? CardTrash : CardUsed).push_back(CardHand[i]);
  }
  // Not limited by the deck's size and without the TurnDrawOne bonus.
  DrawHandAll(HandCards + (HasGearEffect(Gear::SpecialType::DrawByFriend) ? 1 : 0));
  // Raised after the deal, so reactions meet the new hand, and after any DeckShuffled the deal
  // itself raised.
  CallGearEvent(BattleEvent::FriendCall);
  return true;
}

void PlayerStatus::CollectDeck() {
  SaveData* save = Context().Save;
  if (save == nullptr) return;
  // Adding is idempotent; while the collection only grows through us, a card found once need not
  // be looked for again. Any other change to the list (another save, a reset) starts over.
  if (save != mCollectedSave || save->used_cards.size() != mCollectedSize) {
    mCollected.reset();
    for (Card::Type c : save->used_cards) {
      if (IsEnumMember<Card::Type>(static_cast<int>(c))) mCollected.set(static_cast<size_t>(c));
    }
    mCollectedSave = save;
  }
  for (Card::Type c : Deck) {
    const int i = static_cast<int>(c);
    if (IsEnumMember<Card::Type>(i) && mCollected.test(static_cast<size_t>(i))) continue;
    save->AddCard(c);
    if (IsEnumMember<Card::Type>(i)) mCollected.set(static_cast<size_t>(i));
  }
  // Taken after the additions; a new card added elsewhere, as GainCard does, changes the size and
  // makes the next call rebuild the set.
  mCollectedSize = save->used_cards.size();
}

Card::Type PlayerStatus::DiscardHand(Card::Type iPlayed) {
  thread_local std::vector<Card::Type> rest;  // reused: the hand is put away every turn
  rest.clear();
  for (size_t i = 0; i < CardHand.size(); ++i) {
    const Card::Type t = CardHand[i];
    const MstCardEntity* rec = CardRecord(t);
    const bool discard = rec != nullptr && rec->Discard;
    const bool ether = rec != nullptr && rec->Ether;
    // Played is judged by type, not by slot: with Walk, Walk and Breath in hand, none of them
    // Discard or Ether, playing Walk sends both Walks to CardUsed and only Breath can be held.
    const bool played = t == iPlayed;
    const bool active = SlotShown(static_cast<int>(i));
    if (played && discard) continue;
    if (!active) continue;  // an item already placed in its pile
    // Reached by played and unplayed cards alike: an ethereal card goes to the trash, and an
    // unplayed one that is also Discard goes to no pile. Neither can be held.
    if (ether) {
      if (!discard) CardTrash.push_back(t);
      continue;
    }
    if (played) {
      CardUsed.push_back(t);
      continue;
    }
    rest.push_back(t);
  }
  // The kept card is drawn even without Hold, so the random stream does not depend on it.
  const int k = Context().Rand().Range(0, static_cast<int>(rest.size()));
  const bool hold = Conditions.Has(Condition::Type::Hold);
  Card::Type held = kNoCard;
  for (size_t j = 0; j < rest.size(); ++j) {
    if (hold && static_cast<int>(j) == k) {
      held = rest[j];
    } else {
      CardUsed.push_back(rest[j]);
    }
  }
  ClearHand();
  CardHeld.clear();
  if (held != kNoCard) CardHeld.push_back(held);
  return held;
}

std::vector<Card::Type> PlayerStatus::TakeHeld() {
  std::vector<Card::Type> out;
  out.swap(CardHeld);
  return out;
}

// StartRound clears the hand, the used pile and the trash without returning their cards, and
// EndRound looks for penalty cards in the deck alone, so both count on the cards being back in the
// deck by then.
void PlayerStatus::CollectAll() {
  Deck.insert(Deck.end(), CardHand.begin(), CardHand.end());
  Deck.insert(Deck.end(), CardUsed.begin(), CardUsed.end());
  Deck.insert(Deck.end(), CardTrash.begin(), CardTrash.end());
  Deck.insert(Deck.end(), CardHeld.begin(), CardHeld.end());
  ClearHand();
  CardUsed.clear();
  CardTrash.clear();
  CardHeld.clear();
}

}  // namespace alpenglow

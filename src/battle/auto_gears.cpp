// Auto gears: the list, building, the turn step, releasing and the end of the round.
#include <algorithm>

#include "battle/auto_gear_type.h"
#include "battle/gear_counter.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "core/log.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {
namespace {

using S = Gear::SpecialType;
using T = Condition::Type;

}  // namespace

// Appends the gear even when its record or counter slot is absent; then no counter is started.
// Counters are kept per type, not per list entry, so two gears of one type share one, and building
// the second runs StartCounter on it again.
void PlayerStatus::AddAutoGear(AutoGearType iType) {
  const MstAutoGearEntity* r = DB::AutoGear(iType);
  int32_t* counter = AutoGearCounterOf(iType);
  if (r != nullptr && counter != nullptr) StartCounter(*counter, r->CounterType, r->AutoValue1);
  AutoGears.push_back(iType);
}

// Null for a type outside the counter array; a negative value becomes a huge index in the cast and
// is caught by the same test.
int32_t* PlayerStatus::AutoGearCounterOf(AutoGearType iType) {
  const size_t i = static_cast<size_t>(iType);
  return i < mAutoGearCounters.size() ? &mAutoGearCounters[i] : nullptr;
}

int PlayerStatus::AutoGearCounter(AutoGearType iType) const {
  const size_t i = static_cast<size_t>(iType);
  return i < mAutoGearCounters.size() ? mAutoGearCounters[i] : 0;
}

void PlayerStatus::SetAutoGearCounter(AutoGearType iType, int iValue) {
  if (int32_t* c = AutoGearCounterOf(iType)) *c = iValue;
}

// Runs the turn step or the release of one list entry and ignores other events. iReleaseFactor
// scales only release values. A release removes the entry, so the gears behind it move down by one
// index.
void PlayerStatus::CallAutoGearEvent(int iIndex, BattleEvent iEvent, int iReleaseFactor) {
  if (iEvent != BattleEvent::StartTurn && iEvent != BattleEvent::Release) return;
  if (iIndex < 0 || iIndex >= static_cast<int>(AutoGears.size())) {
    Log::Error("CallAutoGearEvent: no auto gear at " + std::to_string(iIndex));
    return;
  }
  const AutoGearType type = AutoGears[iIndex];
  const MstAutoGearEntity* r = DB::AutoGear(type);  // a missing record is logged by the lookup
  // A type without a counter slot works on this throwaway zero, so the branches below can
  // dereference counter unchecked.
  int32_t spare = 0;
  int32_t* counter = AutoGearCounterOf(type);
  if (counter == nullptr) counter = &spare;

  if (iEvent == BattleEvent::StartTurn) {
    if (r == nullptr) return;
    const int v1 = r->AutoValue1;
    auto interval = [&] { return IntervalStep(*counter, r->AutoValue2); };
    // Only a gear whose effect took place flashes; an interval gear that is still waiting and a
    // CountUp gear stay quiet.
    bool acted = false;
    switch (r->AutoType) {
      case S::DefTempByTurn: BuffTemp.Defence += v1; acted = true; break;
      case S::AtkTempByTurn: BuffTemp.Attack += v1; acted = true; break;
      case S::AtkRoundByTurn: if ((acted = interval())) BuffRound.Attack += v1; break;
      case S::HealByTurn: if ((acted = interval())) Heal(v1, false, false); break;
      case S::CountUp: *counter += 1; break;
      case S::BatPlusByTurn: if ((acted = interval())) BHeal(v1); break;
      case S::PreventByTurn: if ((acted = interval())) AddCondition(T::Prevent, v1); break;
      case S::CarryOverDefByTurn: if ((acted = interval())) AddCondition(T::CarryOverDef, v1); break;
      default: break;
    }
    if (acted) Flash(*r);
    return;
  }

  // Release.
  if (r != nullptr) {
    const int k = iReleaseFactor;
    const int r1 = r->ReleaseValue1;
    switch (r->AutoType) {
      case S::DefTempByTurn: BuffTemp.Defence += k * r1; break;
      case S::AtkTempByTurn: BuffTemp.Attack += k * r1; break;
      case S::AtkRoundByTurn: BuffRound.Attack += k * r1; break;
      case S::HealByTurn: Heal(k * r1, false, false); break;
      // CountUp pays out what its turns collected: a counter of 4 with ReleaseValue1 2 and factor
      // 1 gives 8 attack or battery, depending on ReleaseType.
      case S::CountUp:
        if (r->ReleaseType == S::AtkTempByCount) {
          BuffTemp.Attack += k * r1 * *counter;
        } else if (r->ReleaseType == S::BatPlusByCountWithHot) {
          BHeal(k * r1 * *counter);
          AddCondition(T::DamageUp, k * r->ReleaseValue2);
        }
        break;
      case S::BatPlusByTurn: BHeal(k * r1); break;
      case S::PreventByTurn: AddCondition(T::Prevent, k * r1); break;
      case S::CarryOverDefByTurn: AddCondition(T::CarryOverDef, k * r1); break;
      default: break;
    }
  }
  AutoGears.erase(AutoGears.begin() + iIndex);
  // The building card comes back only in exchange for its copy in the trash; a card that went
  // elsewhere when it was used must not come back a second time.
  if (r != nullptr) {
    auto it = std::find(CardTrash.begin(), CardTrash.end(), r->Card);
    if (it != CardTrash.end()) {
      CardTrash.erase(it);
      CardUsed.push_back(r->Card);
    }
  }
}

// Needs an event that leaves the list's length alone: a Release erases entry i, and the loop would
// then step past the gear that moved into its place.
void PlayerStatus::CallAutoGearEvents(BattleEvent iEvent) {
  for (int i = 0; i < static_cast<int>(AutoGears.size()); ++i) CallAutoGearEvent(i, iEvent, 1);
}

// Returns None and changes nothing when the card names no auto gear or the gear has no record.
// Otherwise the new gear joins the end of the list and takes a StartTurn step at once, so it can
// act in the turn it is built, before the owned gears receive CreateAutoGear.
AutoGearType PlayerStatus::CreateAutoGear(const MstCardEntity& c) {
  const AutoGearType type = GetAutoGear(c);
  if (type == AutoGearType::None) return type;
  if (DB::AutoGear(type) == nullptr) return AutoGearType::None;
  Context().Screen().AutoGearBuilt(type);
  AddAutoGear(type);
  CallAutoGearEvent(static_cast<int>(AutoGears.size()) - 1, BattleEvent::StartTurn, 1);
  CallGearEvent(BattleEvent::CreateAutoGear);
  return type;
}

void PlayerStatus::ProgressAutoGear() {
  // Tuning repeats the whole pass, so gears A and B step as A, B, A, B and a CountUp gear gains 2.
  // It is read once, before the first pass.
  const int n = Conditions.Has(T::Tuning) ? 2 : 1;
  for (int i = 0; i < n; ++i) CallAutoGearEvents(BattleEvent::StartTurn);
  Context().Screen().AutoGearTurn();
}

// Unlike ProgressAutoGear this ignores Tuning, and with no gears the screen is not told of a turn.
void PlayerStatus::AutoGearStepOnce() {
  if (AutoGears.empty()) return;
  CallAutoGearEvents(BattleEvent::StartTurn);
  Context().Screen().AutoGearTurn();
}

void PlayerStatus::RemoveAutoGear(int iNum, int iFactor) {
  for (int i = 0; i < iNum && !AutoGears.empty(); ++i) {
    // The screen has to be told first: the release below erases the front entry, and front() would
    // then name the next gear or nothing.
    Context().Screen().AutoGearReleased(AutoGears.front());
    CallAutoGearEvent(0, BattleEvent::Release, iFactor);
    if (HasGearEffect(S::AtkRoundByRelease)) {
      // The first record of the kind gives the bonus, and only while that very gear is owned.
      const MstGearEntity* first = FirstGearOf(S::AtkRoundByRelease);
      OwnedGear* owned = first != nullptr ? Gears.Find(first->Type) : nullptr;
      if (owned != nullptr) {
        // Added once per released gear and not scaled by iFactor: three releases with SPValue1 2
        // add 6.
        BuffRound.Attack += first->SPValue1;
        Flash(*owned);
      }
    }
  }
}

// Drops the gears without their release effects or the return of their cards, and leaves the
// counter values as they are.
void PlayerStatus::ClearAutoGears() {
  AutoGears.clear();
  Context().Screen().AutoGearsCleared();
}

}  // namespace alpenglow

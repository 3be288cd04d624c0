// Questions about the owned gears, through their master records and their entries. A type
// without a record is skipped. Sums run over every owned gear of the special type.
#include "battle/gear_counter.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "data/db.h"

namespace alpenglow {

// The range test comes first, so a value outside the set reads as not owned instead of reaching
// the bit lookup.
bool PlayerStatus::HasGearEffect(Gear::SpecialType iS) const {
  const int s = static_cast<int>(iS);
  const RecordCache::SpecialSet& owned = OwnedSpecials();
  return s >= 0 && s < static_cast<int>(owned.size()) && owned.test(s);
}

// The caller's function picks the field to add up, so two gears worth 3 each give 6. The result is
// 0 when no owned gear matches.
int PlayerStatus::GearEffectSumFuncInt(Gear::SpecialType iS, int (*iFunc)(const MstGearEntity&)) const {
  int sum = 0;
  for (const MstGearEntity* r : OwnedGearRecords()) {
    if (r != nullptr && r->SPType == iS) sum += iFunc(*r);
  }
  return sum;
}

float PlayerStatus::GearEffectSumFuncFloat(Gear::SpecialType iS, float (*iFunc)(const MstGearEntity&)) const {
  float sum = 0.0f;
  for (const MstGearEntity* r : OwnedGearRecords()) {
    if (r != nullptr && r->SPType == iS) sum += iFunc(*r);
  }
  return sum;
}

// Records and Gears run in parallel: index i must mean the same gear in both, which is why null
// records are skipped and not removed.
int PlayerStatus::GearEffectSumCounter(Gear::SpecialType iS) const {
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  int sum = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i] != nullptr && records[i]->SPType == iS) sum += Gears.Entry(i).Counter;
  }
  return sum;
}

// Each matching gear steps by its own record's CounterType, so one call can move counters in
// different ways.
void PlayerStatus::GearCounterProgress(Gear::SpecialType iS, int iV) {
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    const MstGearEntity* r = records[i];
    if (r != nullptr && r->SPType == iS) StepCounter(Gears.Entry(i).Counter, r->CounterType, iV);
  }
}

const OwnedGear* PlayerStatus::FirstOwned(Gear::SpecialType iS) const {
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i] != nullptr && records[i]->SPType == iS) return &Gears.Entry(i);
  }
  return nullptr;
}

// The cast to const selects the other overload; without it this function would call itself
// forever. Casting const away again is sound because the object is not const here.
OwnedGear* PlayerStatus::FirstOwned(Gear::SpecialType iS) {
  return const_cast<OwnedGear*>(static_cast<const PlayerStatus&>(*this).FirstOwned(iS));
}

// Can be const because it changes the entry passed in, which may be a copy not yet in Gears, as in
// AddGear.
void PlayerStatus::Flash(OwnedGear& ioGear) const {
  ioGear.NeedFlash = true;
  Context().Screen().GearFlash(ioGear.Type);
}

void PlayerStatus::FlashFirst(Gear::SpecialType iS) {
  if (OwnedGear* g = FirstOwned(iS)) Flash(*g);
}

// The mark is temporary: UpdateGearActivate clears it and works it out anew.
void PlayerStatus::ActivateFirst(Gear::SpecialType iS) {
  if (OwnedGear* g = FirstOwned(iS)) g->Activate = true;
}

void PlayerStatus::Flash(const MstAutoGearEntity& r) const { Context().Screen().AutoGearFlash(r.Type); }

}  // namespace alpenglow

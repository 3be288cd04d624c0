// Questions about the owned gears, through their master records. A type without a record is
// skipped. Sums run over every owned gear of the special type.
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "data/db.h"

namespace alpenglow {

bool PlayerStatus::HasGearEffect(Gear::SpecialType iS) const {
  const int s = static_cast<int>(iS);
  const RecordCache::SpecialSet& owned = OwnedSpecials();
  return s >= 0 && s < static_cast<int>(owned.size()) && owned.test(s);
}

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

void PlayerStatus::GearCounterProgress(Gear::SpecialType iS, int iV) {
  for (MstGearEntity* r : OwnedGearRecords()) {
    if (r != nullptr && r->SPType == iS) r->Progress(iV);
  }
}

void PlayerStatus::Flash(MstGearEntity& r) const {
  r.NeedFlash = true;
  Context().Screen().GearFlash(r.Type);
}

void PlayerStatus::Flash(MstAutoGearEntity& r) const {
  r.NeedFlash = true;
  Context().Screen().AutoGearFlash(r.Type);
}

}  // namespace alpenglow

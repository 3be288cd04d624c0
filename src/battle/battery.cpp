// The battery (BP): charge and payment, kept within 0 to MBP.
#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "data/gear_enums.h"

namespace alpenglow {

// With AtkRoundByOverBat the charge that does not fit becomes round attack: BP 3 of 5 plus 4 makes
// 7, so attack gains 2 and BP stops at 5.
void PlayerStatus::BHeal(int iValue) {
  const int v = iValue + BP;
  if (HasGearEffect(Gear::SpecialType::AtkRoundByOverBat) && v > MBP) {
    BuffRound.Attack += v - MBP;
    FlashFirst(Gear::SpecialType::AtkRoundByOverBat);
  }
  BP = SafeClamp(v, 0, MBP);
}

// The bonus needs a payment of exactly the whole, non-empty battery.
void PlayerStatus::UseBP(int iValue) {
  if (HasGearEffect(Gear::SpecialType::AtkRoundByZeroBat) && BP > 0 && iValue == BP) {
    BuffRound.Attack += 1;
    FlashFirst(Gear::SpecialType::AtkRoundByZeroBat);
  }
  BP = SafeClamp(BP - iValue, 0, MBP);
}

}  // namespace alpenglow

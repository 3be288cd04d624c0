/*
 * Pure functions that turn hazard, bar and round values into what the panel shows. EaseBar moves
 * the shown height and BarIsDamaging then judges that same value against the real one. Nothing is
 * kept between calls, so the caller holds the shown height and the previous attack number.
 */
#include "ui/mountain_panel_model.h"

#include "battle/arithmetic.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/records.h"

namespace alpenglow {

int GetAttackFontSize(int v) {
  if (v < 10) return 32;
  if (v < 20) return 38;
  if (v < 30) return 44;
  if (v < 100) return 47;
  return 32;
}

bool ForecastSlotHidden(int iSlot, bool iHasHiddenNextAtk, EnemyAttack::Type iNextType) {
  if (iSlot == 1) return iHasHiddenNextAtk;
  if (iSlot == 2) return iHasHiddenNextAtk || iNextType == EnemyAttack::Type::Fog;
  return false;
}

ForecastFace MakeForecastFace(const MstEnemyDeckEntity& iDeck, int iAttackNum, int iPreviousNum, int iEx, bool iIsHide) {
  ForecastFace f;
  f.Hazard = iDeck.Type;
  f.Picture = iDeck.Type;
  f.Strength = iAttackNum;
  f.Hidden = iIsHide;
  f.Ex = iDeck.Type == EnemyAttack::Type::Scree ? 0 : iEx;
  f.ExText = f.Ex > 1 ? std::to_string(f.Ex) : std::string();
  int size = GetAttackFontSize(iAttackNum);
  std::string number = std::to_string(iAttackNum);
  // Runs last to override the normal face. Hazard and Strength still hold the real values, and
  // Punch stays false, so a hidden number gives no sign of growing.
  if (iIsHide) {
    f.Picture = EnemyAttack::Type::Unknown;
    f.Ex = 0;
    number = "?";
    f.ExText.clear();
    size = 32;
  } else {
    f.Punch = iPreviousNum < iAttackNum;
  }
  f.NumberText = "<size=" + std::to_string(size) + ">" + number + "</size>";
  return f;
}

// With rate 0.8, shown 100 and hp 50 give 90, then 82: each step shrinks with the gap.
float EaseBar(float shown, int hp, float rate) { return shown * rate + static_cast<float>(hp) * (1.0f - rate); }

// Against hp 50, a shown 50.4 rounds to 50 and gives false, while 50.6 still gives true.
bool BarIsDamaging(float shown, int hp) {
  const int n = RoundHalfEven(shown);
  return !(hp == n || shown < static_cast<float>(hp));
}

std::string StationText(int iRound, bool iDoubleBoss, int iDoubleBossPhase) {
  // The first round carries the same word as the round's caption, never a "st.0" beside it.
  if (iRound == 0) return DB::Text("MountainStart");
  if (iRound == 9 && iDoubleBoss) return "st." + std::to_string(iRound) + "-" + std::to_string(iDoubleBossPhase + 1);
  return "st." + std::to_string(iRound);
}

}  // namespace alpenglow

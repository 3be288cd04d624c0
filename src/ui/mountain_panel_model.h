#pragma once
// The mountain panel's and the height display's arithmetic without the screen: the forecast
// faces, the bars' easing and colour, the remaining height and the station text.
#include <string>

#include "data/climb_enums.h"


namespace alpenglow {

struct MstEnemyDeckEntity;
struct ClimbContext;

int GetAttackFontSize(int v);

// What one forecast icon shows.
struct ForecastFace {
  EnemyAttack::Type Picture = EnemyAttack::Type::Unknown;  // the hazard record whose icon is drawn
  EnemyAttack::Type Hazard = EnemyAttack::Type::Empty;     // the hazard behind it (help)
  int Ex = 0;
  std::string NumberText;  // "<size=N>v</size>"
  std::string ExText;
  bool Punch = false;      // the number grew
  bool Hidden = false;     // fog hides it: "?" and the fog's help
  int Strength = 0;        // what it strikes for (the number under the icon)
  bool operator==(const ForecastFace&) const = default;
};

// Forecast slot k (0..2) is hidden: slot 1 by the climber's HiddenNextAtk, slot 2 also when the
// next hazard is Fog.
bool ForecastSlotHidden(int iSlot, bool iHasHiddenNextAtk, EnemyAttack::Type iNextType);

// `ex` is the hazard's ex value after the challenge rules.
ForecastFace MakeForecastFace(const MstEnemyDeckEntity& iDeck, int iAttackNum, int iPreviousNum, int iEx, bool iIsHide);

// One frame of the height bar: shown * rate + hp * (1 - rate).
float EaseBar(float shown, int hp, float rate);
// The damaging colour holds while the shown height is still above the real one.
bool BarIsDamaging(float shown, int hp);

// "st.{round}" or, in the last round of a double-boss climb, "st.{round}-{phase + 1}"; the first
// round is the trailhead, named by the text "MountainStart" as in its caption.
std::string StationText(int iRound, bool iDoubleBoss, int iDoubleBossPhase);

}  // namespace alpenglow

#pragma once
// The score of a climb, computed once when the object is made:
//   height + 10 per card in every pile + the master price of every owned gear + the stones
//   + twice the height for a summit, and on top of that base a tenth per challenge level,
//   rounded half to even on the 32-bit float product.
// On a loss it is made the moment the loss begins, so the stones of the lost round (still in
// the battle's pool) are not counted and the piles are counted before they are put together.
#include <cstdint>

namespace alpenglow {

class PlayerStatus;
class PublicData;

class CScoreCalculater {
 public:
  // All zero: there is no run state to score.
  CScoreCalculater() = default;
  // The climber's state and the climb it belongs to (its context: round, height, challenge).
  CScoreCalculater(const PlayerStatus& iPs, bool iIsAllCleared);
  // The current climb of the run state; all zero without one.
  static CScoreCalculater FromRun(PublicData* iRun);

  int32_t Round = 0;
  int32_t Height = 0;
  int32_t CardScore = 0;
  int32_t GearScore = 0;
  int32_t StoneScore = 0;
  int32_t ClearScore = 0;
  int32_t ChallengeScore = 0;
  int32_t TotalScore = 0;

  int32_t BaseScore() const { return Height + CardScore + GearScore + StoneScore + ClearScore; }
};

// round-half-to-even(iBase x 0.1 x iLevel), each product in 32-bit floating point.
int32_t ChallengeScoreOf(int32_t iBase, int iLevel);

}  // namespace alpenglow

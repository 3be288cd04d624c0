#include "flow/result/result_score.h"

#include "battle/arithmetic.h"
#include "battle/challenge.h"
#include "battle/player_status.h"
#include "data/db.h"
#include "progress/public_data.h"

namespace alpenglow {

int32_t ChallengeScoreOf(int32_t iBase, int iLevel) {
  // Kept in float variables so no wider intermediate changes which way a half goes.
  const float tenth = static_cast<float>(iBase) * 0.1f;
  const float product = tenth * static_cast<float>(iLevel);
  return RoundHalfEven(static_cast<double>(product));
}

CScoreCalculater::CScoreCalculater(const PlayerStatus& iPs, bool iIsAllCleared) {
  const ClimbContext& ctx = iPs.Context();
  Round = ctx.Round;
  Height = ctx.Height;
  const size_t cards = iPs.Deck.size() + iPs.CardHand.size() + iPs.CardUsed.size() + iPs.CardTrash.size();
  CardScore = 10 * static_cast<int32_t>(cards);
  GearScore = 0;
  // The master price: the challenge surcharge is not part of a gear's worth.
  for (Gear::Type g : iPs.Gears) {
    if (const MstGearEntity* r = DB::Gear(g)) GearScore += r->Price;
  }
  StoneScore = iPs.Money;
  ClearScore = iIsAllCleared ? 2 * Height : 0;
  ChallengeScore = ChallengeScoreOf(BaseScore(), Challenge::GetChallengeLevel(ctx));
  TotalScore = BaseScore() + ChallengeScore;
}

CScoreCalculater CScoreCalculater::FromRun(PublicData* iRun) {
  if (iRun == nullptr) return CScoreCalculater{};
  return CScoreCalculater(iRun->GetPlayerStatus(), iRun->IsAllCleared);
}

}  // namespace alpenglow

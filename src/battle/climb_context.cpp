#include "battle/climb_context.h"

#include "battle/rules_view.h"
#include "data/db.h"
#include "progress/save_data.h"

namespace alpenglow {

PlayerTypes ClimbContext::PlayerType() const { return Save != nullptr ? Save->PlayerType : PlayerTypes::Player; }

ChallengeLevels ClimbContext::ChallengeLevel() const {
  return Save != nullptr ? Save->ChallengeCurrent() : ChallengeLevels::None;
}

Random& ClimbContext::Rand() const { return Rng != nullptr ? *Rng : Random::Global(); }

RulesView& ClimbContext::Screen() const { return View != nullptr ? *View : RulesView::Silent(); }

const MstMountainEntity* ClimbContext::Mountain() const { return DB::Mountain(MountainLabel); }

}  // namespace alpenglow

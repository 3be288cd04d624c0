/*
 * Answers the rules' questions about the climber, the random source and the view through the
 * context's pointers, falling back to a default wherever the save, generator or view is null.
 */
#include "battle/climb_context.h"

#include "battle/rules_view.h"
#include "core/log.h"
#include "core/random.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

PlayerTypes ClimbContext::PlayerType() const { return Save != nullptr ? Save->PlayerType : PlayerTypes::Player; }

bool ClimbContext::IsFriend() const { return PlayerType() == PlayerTypes::Friend; }

ChallengeLevels ClimbContext::ChallengeLevel() const {
  return Save != nullptr ? Save->ChallengeCurrent() : ChallengeLevels::None;
}

Random& ClimbContext::Rand() const {
  if (Rng != nullptr) return *Rng;
  // Never the looks' source: a window must not change what the rules draw.
  static Random unset(0x5eed);
  // One flag serves every context in the process, so the fault is logged at the first such draw
  // and not again.
  static bool told = false;
  if (!told) Log::Error("ClimbContext: the rules drew a random number with no climb generator set");
  told = true;
  // The same object is returned each time, so its sequence runs on between draws.
  return unset;
}

RulesView& ClimbContext::Screen() const { return View != nullptr ? *View : RulesView::Silent(); }

const MstMountainEntity* ClimbContext::Mountain() const { return DB::Mountain(MountainLabel); }

}  // namespace alpenglow

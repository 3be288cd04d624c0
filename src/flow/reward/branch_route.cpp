// The route branch in the middle of a round: the normal route, or the hard route that switches to
// the round's hard hazard deck and promises a gear (given when its height is used up). Offered at
// most once per battle scene.
#include "battle/gear_lottery.h"
#include "battle/mountain_attack_types.h"
#include "battle/player_status.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "flow/reward/ui_branch.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {

Gear::Type BattleSequencer::GetBranchGear() {
  const MstMountainEntity* m = Mountain();
  return ::alpenglow::GetBranchGear(Ps(), CachedMountainAttackTypes(m != nullptr ? m->Enemy : Pd().MountainLabel()));
}

void BattleSequencer::Update_Branch(float) {
  PublicData& pd = Pd();
  FlowPresentation& v = View();
  if (!mBranch.IsSet()) {
    UIBranch* w = UIBranch::Create(world());
    mBranchGear = GetBranchGear();
    w->Setup(mBranchGear);
    mBranch = w->HandleAs<UIBranch>();
    return;
  }
  UIBranch* w = mBranch.Get();
  // A window that went away without a choice counts as the normal route.
  const RouteDifficulty route = w != nullptr ? w->Decided : RouteDifficulty::Normal;
  if (w != nullptr && !w->IsDone()) return;

  mEnemy->SetRouteDifficulty(route);
  if (route == RouteDifficulty::Hard) {
    pd.SetRouteDifficulty(RouteDifficulty::Hard);
    if (!pd.PlayedEncountBgm && Util::IsEnableEncounterBgm(pd.MountainLabel())) {
      v.sound->PlayBgm(Ctx().IsFriend() ? "EncounterF" : "Encounter", 0.0f, true, 0);
    }
    v.panels->EnemySetBranchHP(true);
    mEnemy->UpdateAttackType();
  } else {
    v.panels->EnemySetBranchHP(false);
  }
  if (w != nullptr && !w->object().destroy_pending()) world().Destroy(&w->object());
  mBranch = {};
  ++mTurn;
  SetMode(ModeType::TurnStart);
  v.stage->HoverHelpClosed();
}

}  // namespace alpenglow

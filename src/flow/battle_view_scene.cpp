/*
 * Builds the visible side of a battle: a stage object, the two status panels and the battery under
 * the interface root, and a presentation that reads the run state through four callbacks.
 * BuildBattleView hands that presentation to a BattleView component, which installs its set as the
 * current FlowPresentation when constructed and takes it out again when destroyed. The callbacks
 * keep a plain pointer to the PublicData, so the run state must outlive the view.
 */
#include "flow/battle_view_scene.h"

#include "battle/enemy.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "ui/mountain_panel.h"
#include "ui/player_status_panel.h"

namespace alpenglow {

BattleView::BattleView(std::unique_ptr<BattleViewPresentation> iPresentation)
    : mPresentation(std::move(iPresentation)) {
  FlowPresentation::Install(mPresentation->Set());
  mInstalled = true;
}

void BattleView::OnDestroy() {
  // Only ours goes: another scene may have put its own set in already.
  if (mInstalled && FlowPresentation::Current().stage == mPresentation.get()) FlowPresentation::Install({});
  mInstalled = false;
}

BattleView& BuildBattleView(engine::World& iWorld, PublicData& iPd) {
  engine::GameObject& stageRoot = iWorld.CreateObject("Stage");
  presentation::Stage& stage = stageRoot.AddComponent<presentation::Stage>();

  engine::GameObject* ui = iWorld.FindWithTag("UIRoot");
  engine::Handle<UIPlayerStatus> player;
  engine::Handle<UIEnemyStatus> mountain;
  // Without an interface root both panel handles stay empty, and the presentation is still built
  // with them.
  if (ui != nullptr) {
    mountain = UIEnemyStatus::Create(*ui, {510, 20}).HandleAs<UIEnemyStatus>();
    player = UIPlayerStatus::Create(*ui, {24, 470}, {1860, 790}).HandleAs<UIPlayerStatus>();
    UIBattery::Create(*ui, {178, 612});
  }

  PublicData* pd = &iPd;
  BattleViewPresentation::Source source;
  source.mountain = [pd] { return pd->MountainLabel(); };
  source.round = [pd] { return pd->Round(); };
  // No current enemy, or one without a next attack, gives nullopt.
  source.hazard = [pd]() -> std::optional<EnemyAttack::Type> {
    const Enemy* e = pd->Climb().CurrentEnemy;
    if (e == nullptr || !e->NextAttack) return std::nullopt;
    return e->NextAttack->Type;
  };
  source.heightLeft = [pd] {
    const Enemy* e = pd->Climb().CurrentEnemy;
    return e != nullptr ? e->HP : 0;
  };
  auto view = std::make_unique<BattleViewPresentation>(stage.HandleAs<presentation::Stage>(), player, mountain,
                                                       std::move(source));
  engine::GameObject& o = iWorld.CreateObject("BattleView");
  return o.AddComponent<BattleView>(std::move(view));
}

}  // namespace alpenglow

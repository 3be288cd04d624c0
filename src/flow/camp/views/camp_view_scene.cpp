#include "flow/camp/views/camp_view_scene.h"

#include <algorithm>

#include "battle/player_status.h"
#include "data/db.h"
#include "data/master_data.h"
#include "data/records.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/views/battle_stage_director.h"
#include "flow/camp/views/camp_view.h"
#include "flow/flow_presentation.h"
#include "flow/views/deck_machines.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {

namespace {

// The camp shows the machine of every auto gear card in the deck, standing past the fire; they
// appear quietly (no effect, no sound).
constexpr float kCampAutoGearFirstX = 2.1f;
constexpr float kCampAutoGearStepX = 0.55f;

void StandCampAutoGears(presentation::Stage& iStage, const std::vector<Card::Type>& iDeck) {
  presentation::StageCharacter* climber = iStage.Climber();
  if (climber == nullptr) return;
  int placed = 0;
  for (presentation::AutoGear* g : BuildDeckMachines(iStage, iDeck)) {
    g->ForceOffsetX(kCampAutoGearFirstX + kCampAutoGearStepX * static_cast<float>(placed++));
    g->ForceMove(climber->position(), iStage.AutoGears());
  }
}

}  // namespace

void BuildCampView(engine::World& iWorld) {
  engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;

  // The place of the round the camp comes after, always with its fire.
  presentation::Stage& stage = iWorld.CreateObject("Stage").AddComponent<presentation::Stage>();
  stage.SetModalCheck([] { return Util::IsModal(); });
  if (PublicData* pd = PublicData::Inst()) {
    stage.SetPlace(pd->MountainLabel(), pd->Round());
    const bool isFriend = pd->GetPlayerStatus().Context().IsFriend();
    // Without the companion the companion herself climbs.
    stage.SetupCharacters(/*climber_is_companion=*/isFriend, /*with_companion=*/!isFriend);
  } else {
    stage.SetupCharacters(false, true);
  }
  stage.environment().camp_fire = true;
  stage.PlaceAtStart();
  if (PublicData* pd = PublicData::Inst()) StandCampAutoGears(stage, pd->GetPlayerStatus().Deck);

  // The director on the stage: a made gear is cheered for. It takes itself out when the scene goes.
  BattleStageDirector::Source ds;
  if (PublicData* pd = PublicData::Inst()) {
    ds.climberIsCompanion = [pd] { return pd->Climb().IsFriend(); };
    ds.hp = [pd] { return pd->GetPlayerStatus().HP; };
    ds.maxHp = [pd] { return pd->GetPlayerStatus().MHP; };
  }
  BattleStageDirector& director = iWorld.CreateObject("StageDirector")
                                      .AddComponent<BattleStageDirector>(stage.HandleAs<presentation::Stage>(), ds);
  director.InstallAsDirector();

  engine::GameObject& view = iWorld.CreateObject("CampView");
  view.SetDrawOrder(900);  // above the stage, below the interface root and its widgets
  view.AddComponent<CampView>();
}

}  // namespace alpenglow

#include "flow/deal/views/deal_view_scene.h"

#include "data/save_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/deal/views/deal_view.h"
#include "flow/reward/views/ui_win_view.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "ui/hover_help_system.h"
#include "ui/player_status_panel.h"

namespace alpenglow {

void BuildDealView(engine::World& iWorld) {
  if (!FlowWindowViews()) return;
  PublicData* pd = PublicData::Inst();
  const std::string mountain = pd != nullptr ? pd->MountainLabel() : std::string();
  const bool companionClimbs = pd != nullptr && pd->GetSaveData().PlayerType == PlayerTypes::Friend;

  // The foot of the mountain: the place of its first round, the climber and (for the main
  // climber) the companion standing there.
  engine::GameObject& stageRoot = iWorld.CreateObject("Stage");
  presentation::Stage& stage = stageRoot.AddComponent<presentation::Stage>();
  if (!mountain.empty()) stage.SetPlace(mountain, 0);
  stage.SetupCharacters(/*climber_is_companion=*/companionClimbs, /*with_companion=*/!companionClimbs);
  stage.PlaceAtStart();

  engine::GameObject* ui = iWorld.FindWithTag("UIRoot");
  engine::GameObject& caption = iWorld.CreateObject("DealCaption", ui);
  caption.AddComponent<DealCaption>(mountain);
  caption.AddComponent<DealGiftFlights>();
  if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(iWorld);
  // The climber's panel, as at the camp: the stones and gears the deal gives land somewhere seen.
  // Bottom left, below the offers' window (at the top it would cover the window's corner).
  if (ui != nullptr) {
    UIPlayerStatus& panel =
        UIPlayerStatus::Create(*ui, {24.0f, 1074.0f - UIPlayerStatus::kSize.y}, {1880.0f, 1020.0f});
    panel.UpdateGears();
  }
}

}  // namespace alpenglow

#pragma once
// The scenes the preview draws: a battle screen (hand, panels, forecast, a card's help) and a
// gallery of every picture.
#include <memory>

#include "battle/climb_context.h"
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "progress/save_data.h"

namespace alpenglow {

namespace engine {
class App;
}

// The climb the preview shows: a save, a climber and a mountain of its own.
struct PreviewClimb {
  SaveData save;
  ClimbContext ctx;
  std::unique_ptr<PlayerStatus> ps;
  std::unique_ptr<Enemy> enemy;
};

// Builds the battle screen; the returned state must outlive the frames drawn.
std::unique_ptr<PreviewClimb> BuildBattlePreview(engine::App& app);
void BuildPictureGallery(engine::App& app);
void BuildListPreview(engine::App& app, PreviewClimb& climb);
// Card rewards, camp gears for sale, a balloon and a tutorial highlight.
void BuildOffersPreview(engine::App& app, PreviewClimb& climb);
// The cards with the longest names in the current language, as the deck view lists them.
void BuildLongNamesPreview(engine::App& app, PreviewClimb& climb);

}  // namespace alpenglow

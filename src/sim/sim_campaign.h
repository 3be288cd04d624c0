#pragma once
// A campaign: climb after climb on one save, as a player goes on from the world map. The world
// map is the game's own (its reveals, its save, its decision), the summit runs the mountain's
// ending with its result screen, and the bot picks on the map as the script's `bot` step does
// (the next mountain the climber has not cleared, else the last one). The scenes a player only
// watches (staff roll, all-clear, the companion's arrival) lead straight back to the map.
//
// Each climb takes its own seed made from the campaign's seed and the climb's number, so the
// same options give the same campaign. It is how the pacing of levels and unlocks is checked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/save_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

class SimBot;

struct SimCampaignOptions {
  int climbs = 1;
  PlayerTypes climber = PlayerTypes::Player;
  uint64_t seed = 1;
  long long frameBudget = 400000;  // frames per climb before it counts as stuck
  std::optional<SaveData> save;    // the save the campaign starts from (a fresh one when unset)
  std::string dataFolder;          // where the map writes its save (a folder of the caller's)
};

// One climb of a campaign, with the save as it stood when the climber was back on the map.
struct SimCampaignClimb {
  int number = 0;  // 1 ..
  std::string mountain;
  uint64_t seed = 0;
  bool cleared = false;
  bool stuck = false;
  std::string stuckScene;
  int round = 0;
  int height = 0;
  int score = 0;
  int tries = 0;  // of this mountain, this one included
  int level = 0;  // the climber's level afterwards
  int cards = 0;  // cards unlocked afterwards
  int gears = 0;  // gears unlocked afterwards
  int mountainsCleared = 0;
  long long frames = 0;
};

struct SimCampaignResult {
  std::vector<SimCampaignClimb> climbs;
  bool stuck = false;  // a climb ran out of frames, or the map offered nothing
  SaveData save;       // the save at the end
};

SimCampaignResult RunSimCampaign(const SimCampaignOptions& iOptions, SimBot& iBot);

// "campaign 3 A02 cleared height 3776 score 1200 tries 1 level 4 cards 30 gears 12 mountains 3"
std::string SimCampaignLine(const SimCampaignClimb& c, bool json);

}  // namespace alpenglow

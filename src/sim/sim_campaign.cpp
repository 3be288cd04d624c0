/*
 * Plays climb after climb on one save inside a single world and records a row of numbers for each.
 * A loop turn lets the answerer act, skips idle battle time, runs one frame and then reads the
 * scene name, which tells when a climb begins and ends. The climbing flag carries that between
 * turns, and current gathers the open climb's numbers until they are pushed to the result.
 * SimCampaignLine turns a row into text or JSON.
 */
#include "sim/sim_campaign.h"

#include "core/random.h"
#include "core/seed_mix.h"
#include "data/db.h"
#include "engine/frame_steps.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/result/result_sequence.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "sim/sim_answer.h"
#include "sim/sim_bot.h"
#include "sim/sim_climb.h"
#include "sim/sim_world.h"

namespace alpenglow {
namespace {

constexpr float kCampaignFrame = engine::kMaxStepSeconds;

// Different climb numbers feed different values to the mixer, and a climb's seed follows from its
// number without playing the ones before it.
uint64_t ClimbSeed(uint64_t iSeed, int iNumber) {
  return MixSeedBits(iSeed ^ (0x5eedull * static_cast<uint64_t>(iNumber) + kSeedStep));
}

bool IsClimbScene(const std::string& s) { return s == "GameDeal" || s == "GameMain" || s == "GameCamp"; }

// The scenes a player only watches; the campaign goes back to the map from them.
bool IsWatchedScene(const std::string& s) {
  return s == "GameStaffRoll" || s == "AllCleared" || s == "FriendEntry" || s == "GrandEnding" ||
         s == "GameEnding" || s == "Title";
}

// Called when a row is closed, so the levels and unlocks the climb brought are counted. A climber
// without a level entry counts as level 0.
void Tally(SimCampaignClimb& c, const SaveData& save, PlayerTypes climber) {
  c.tries = save.GetMountainTryCount(c.mountain);
  const SaveData::PlayerMP* mp = save.player_levels.Find(climber);
  c.level = mp != nullptr ? mp->Level : 0;
  c.cards = static_cast<int>(save.enabled_cards.size());
  c.gears = static_cast<int>(save.enabled_gears.size());
  c.mountainsCleared = static_cast<int>(save.mountain_cleared.size());
}

}  // namespace

SimCampaignResult RunSimCampaign(const SimCampaignOptions& o, SimBot& iBot) {
  SimCampaignResult out;
  // Seeded before the world is built, so that draws made during its setup repeat too.
  Random::Looks().Seed(o.seed);
  SimWorld w(o.dataFolder, SimWorld::Scenes::WithMap);
  PublicData& pd = w.pd();
  // A reference into the run state: writing to save changes what the game itself sees, and the
  // result takes a copy at the end.
  SaveData& save = pd.MutableSaveData();
  // The campaign starts from its own save, never from what a run before left in the folder.
  save = o.save ? *o.save : SaveData{};
  // As the title leaves a save: the default cards and gears there, the first start behind.
  for (const MstCardEntity& c : DB::Data()->Card) {
    if (c.Default) save.EnableCard(c.Type);
  }
  for (const MstGearEntity& g : DB::Data()->Gear) {
    if (g.Default) save.EnableGear(g.Type);
  }
  save.LanguageSelected = true;
  save.SetFlag(SaveFlags::FirstPlayed);
  save.PlayerType = o.climber;

  SimAnswerer player(pd, iBot, o.seed);
  SimCampaignClimb current;
  bool climbing = false;
  long long frames = 0;
  // The seed must be in place before the map loads, since the map's visit resets the climb with
  // it.
  pd.SetClimbSeed(ClimbSeed(o.seed, 1));
  w.LoadNow(Util::SceneName(Util::Scenes::WorldMap));
  while (static_cast<int>(out.climbs.size()) < o.climbs) {
    player.Answer();
    // Overwritten on each turn while a result screen exists, so the last total it showed is the
    // one kept.
    if (ResultSequence* r = ResultSequence::Current()) current.score = r->Score().TotalScore;
    BattleSequencer* b = BattleSequencer::Inst();
    if (b != nullptr) {
      const float idle = b->IdleSeconds();
      // Leaves half a frame of the idle span, so that it runs out inside the frame below: of 10
      // idle frames 9.5 are skipped.
      if (idle > kCampaignFrame) b->SkipSeconds(idle - kCampaignFrame * 0.5f);
    }
    w.Frame(kCampaignFrame);
    ++frames;
    const std::string& scene = w.Scene();
    if (!climbing && IsClimbScene(scene)) {
      climbing = true;
      // The budget counts from here through the climb and the map visit after it, until the next
      // climb starts.
      frames = 0;
      current = SimCampaignClimb{};
      current.number = static_cast<int>(out.climbs.size()) + 1;
      current.mountain = pd.MountainLabel();
      current.seed = pd.ClimbSeed();
      // The next visit of the map resets the climb with the next climb's seed.
      pd.SetClimbSeed(ClimbSeed(o.seed, current.number + 1));
    } else if (climbing && (scene == "WorldMap" || IsWatchedScene(scene))) {
      // Dropping the flag here keeps a watched scene that leads on to the map from adding a second
      // row.
      climbing = false;
      current.frames = frames;
      Tally(current, save, o.climber);
      out.climbs.push_back(current);
    }
    // With position 0 rfind is a prefix test, so "GameEnding" and "GrandEnding" do not match.
    // Scenes that do match leave the climb open, and their result screen can still update the
    // score.
    if (climbing && scene.rfind("Ending", 0) == 0) current.cleared = true;
    if (climbing && scene != "WorldMap") {
      // The map's visit resets the climb, so its numbers are taken while it lasts.
      current.round = pd.Round();
      current.height = pd.Height();
    }
    if (IsWatchedScene(scene)) w.LoadNow(Util::SceneName(Util::Scenes::WorldMap));
    if (frames >= o.frameBudget) {
      // A climb (or the map) that never ends: report it and stop.
      current.stuck = true;
      current.stuckScene = scene;
      current.frames = frames;
      if (!climbing) current.number = static_cast<int>(out.climbs.size()) + 1;
      Tally(current, save, o.climber);
      out.climbs.push_back(current);
      out.stuck = true;
      break;
    }
  }
  out.save = save;
  return out;
}

std::string SimCampaignLine(const SimCampaignClimb& c, bool json) {
  // Stuck goes before cleared: a climb that hangs in its ending reads as stuck and names the
  // scene.
  const std::string result = c.stuck ? "stuck" : c.cleared ? "cleared" : "lost";
  if (json) {
    std::string s = "{\"campaign\":" + std::to_string(c.number) + ",\"mountain\":\"" + c.mountain +
                    "\",\"seed\":" + std::to_string(c.seed) + ",\"result\":\"" + result + "\"";
    if (c.stuck) s += ",\"scene\":\"" + c.stuckScene + "\"";
    s += ",\"round\":" + std::to_string(c.round) + ",\"height\":" + std::to_string(c.height) +
         ",\"score\":" + std::to_string(c.score) + ",\"tries\":" + std::to_string(c.tries) +
         ",\"level\":" + std::to_string(c.level) + ",\"cards\":" + std::to_string(c.cards) +
         ",\"gears\":" + std::to_string(c.gears) + ",\"mountains\":" + std::to_string(c.mountainsCleared) + "}";
    return s;
  }
  // The dash fills in for an empty mountain, so the words after it keep their positions.
  std::string s = "campaign " + std::to_string(c.number) + " " + (c.mountain.empty() ? "-" : c.mountain) + " " + result;
  if (c.stuck) s += " in " + c.stuckScene;
  s += " round " + std::to_string(c.round) + " height " + std::to_string(c.height) + " score " +
       std::to_string(c.score) + " tries " + std::to_string(c.tries) + " level " + std::to_string(c.level) +
       " cards " + std::to_string(c.cards) + " gears " + std::to_string(c.gears) + " mountains " +
       std::to_string(c.mountainsCleared);
  return s;
}

}  // namespace alpenglow

#pragma once
// One whole climb played headless through the game's own drivers: a fresh world, the climb
// started as the world map starts one (climb reset, try count; the deal first unless it is the
// first try of "A00"), every choice answered by a bot, until the world map (a loss) or the
// ending (the summit) opens. Time runs in frames of the largest update step; where the battle
// reports that nothing can happen for a while, its clocks skip ahead instead.
//
// Climbs are independent: each starts in a fresh world (a new one, or one lent by the caller and
// cleared first) with a fresh run state and reseeds the random sources (the master data is
// read-only), so the same seed gives the same climb whatever ran before in the process.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/save_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

class SimBot;
class ReplayPlayer;
struct Replay;

struct SimClimbOptions {
  std::string mountain;  // label, e.g. "A03"
  PlayerTypes climber = PlayerTypes::Player;
  int challenge = 0;     // 0 .. 10
  uint64_t seed = 1;
  long long frameBudget = 400000;  // frames before the climb counts as stuck
  // The save the climb starts from (a fresh one with the mountain's group opened when unset).
  std::optional<SaveData> save;
  std::string dataFolder;  // the run state's save folder (nothing is written there)
  bool skipIdle = true;    // skip the battle's idle spans (off: every frame runs)
  bool recordExchanges = false;  // keep a line per attack card in the result
  // Plays this replay's choices instead of asking the bot (the options must be the replay's own:
  // SimClimbOptionsOf).
  ReplayPlayer* replay = nullptr;
  // The developers' shortcut a replay was recorded with (SetClimbShortcut): its deck (empty: the
  // climber's usual one) and the round it began at (0: the usual start).
  std::vector<Card::Type> deck;
  int round = 0;
  // Where a climb that got stuck writes its replay ("": nowhere).
  std::string stuckReplayFolder;
};

// The options that play a replay's climb again (its mountain, climber, level, seed and save).
SimClimbOptions SimClimbOptionsOf(const Replay& iReplay);

struct SimClimbResult {
  uint64_t seed = 0;
  std::string mountain;
  PlayerTypes climber = PlayerTypes::Player;
  bool cleared = false;
  bool stuck = false;
  bool gaveUp = false;  // given up from the settings (a replay's give-up)
  std::string stuckMode;                 // the battle's mode, or the scene, when stuck
  std::vector<std::string> openWindows;  // what was open when stuck
  int round = 0;                         // the round reached (0 .. 9)
  int height = 0;
  int score = 0;
  int turns = 0;                         // attack cards played
  std::map<Card::Type, int> played;      // attack cards played, by card
  std::map<Card::Type, int> items;       // item cards used, by card
  std::map<Card::Type, int> deck;        // the cards gained on the climb, starting cards included
  long long frames = 0;
  double gameSeconds = 0.0;
  // With recordExchanges: the climb as it stood at every attack card (round, turn, life,
  // height, battery, the card, the hand and the deck), the same for the same draws.
  std::vector<std::string> exchanges;
  // The climb's replay as recorded; for a stuck climb with a folder, the file written.
  std::string replayFile;
};

class SimWorld;
class PublicData;
class SimAnswerer;

// A climb in progress, a loop turn at a time (RunSimClimb plays it to the end; tests look
// between frames).
class SimClimb {
 public:
  // iWorld: a world to play in, restarted first and left as the climb ends it (null: a world
  // of the climb's own). Lending one world to climb after climb saves building it each time.
  SimClimb(const SimClimbOptions& iOptions, SimBot& iBot, SimWorld* iWorld = nullptr);
  ~SimClimb();
  SimClimb(const SimClimb&) = delete;
  SimClimb& operator=(const SimClimb&) = delete;

  // Over: the world map or the ending opened, the frame budget ran out, or no such mountain.
  bool Done() const { return mDone; }
  // One turn of the loop: the bot answers what is open, idle time is skipped, one frame runs.
  void Advance();
  // The parts of a loop turn: the bot answers (true when it did), one frame runs (no skipping).
  bool Answer();
  void Frame();
  // The result as it stands (call once, when done).
  SimClimbResult Finish();
  SimWorld& World() { return *mWorld; }

 private:
  void AfterFrame();

  SimClimbOptions mOptions;
  SimClimbResult mResult;
  std::unique_ptr<SimWorld> mOwnWorld;
  SimWorld* mWorld = nullptr;
  PublicData* mPd = nullptr;  // the world's run state, looked up once
  std::unique_ptr<SimAnswerer> mPlayer;
  bool mScoredLoss = false;
  bool mDone = false;
};

SimClimbResult RunSimClimb(const SimClimbOptions& iOptions, SimBot& iBot, SimWorld* iWorld = nullptr);

}  // namespace alpenglow

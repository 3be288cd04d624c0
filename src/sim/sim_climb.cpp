/*
 * Runs one climb from a prepared save to a filled result. The constructor readies the world, the
 * seeds and the save and loads the first scene; Advance is then called until Done, and Finish
 * gathers what the run state holds at the end. Within a turn the answer comes before the frame, so
 * a choice is in place for the update that follows. A replay, when set, takes the bot's place and
 * can also forbid time skipping or end the climb.
 */
#include "sim/sim_climb.h"

#include "battle/player_status.h"
#include "core/log.h"
#include "core/random.h"
#include "data/card_names.h"
#include "data/db.h"
#include "engine/frame_steps.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/result/result_score.h"
#include "flow/result/result_sequence.h"
#include "flow/battle/search_dialog.h"
#include "sim/sim_answer.h"
#include "sim/sim_bot.h"
#include "sim/sim_world.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "progress/climb_replay.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "sim/replay_player.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

using Mode = BattleSequencer::ModeType;

// Every frame is one update step of the largest length.
constexpr float kFrame = engine::kMaxStepSeconds;

void PrepareSave(SaveData& save, const SimClimbOptions& o, const MstMountainEntity& m) {
  if (o.save) {
    save = *o.save;
    // As the title does after loading a save: the default cards and gears are always there.
    for (const MstCardEntity& c : DB::Data()->Card) {
      if (c.Default) save.EnableCard(c.Type);
    }
    for (const MstGearEntity& g : DB::Data()->Gear) {
      if (g.Default) save.EnableGear(g.Type);
    }
  }
  save.LanguageSelected = true;
  save.PlayerType = o.climber;
  save.SetOpenedGroup(m.Group, true);
  auto& d = save.player_difficulty[o.climber];
  d.Current = static_cast<ChallengeLevels>(o.challenge);
  // Raises the climber's highest level when needed and leaves a higher one alone: challenge 3
  // turns a Max of 1 into 3 but keeps a 5.
  if (static_cast<int>(d.Max) < o.challenge) d.Max = static_cast<ChallengeLevels>(o.challenge);
}

std::string Names(const std::vector<Card::Type>& cards) {
  std::string s;
  for (Card::Type c : cards) s += (s.empty() ? "" : ",") + EnumName(c);
  return s;
}

// Built from game state without frame counts or seconds, so lines from runs with and without idle
// skipping can be compared.
std::string ExchangeLine(PublicData& pd, Card::Type card) {
  const PlayerStatus& ps = pd.GetPlayerStatus();
  return "round " + std::to_string(pd.Round()) + " turn " + std::to_string(ps.Context().Turn) + " life " +
         std::to_string(ps.HP) + "/" + std::to_string(ps.MHP) + " height " + std::to_string(pd.Height()) +
         " battery " + std::to_string(ps.BP) + " card " + EnumName(card) + " hand " + Names(ps.CardHand) + " deck " +
         Names(ps.Deck);
}

}  // namespace

SimClimb::SimClimb(const SimClimbOptions& o, SimBot& iBot, SimWorld* iWorld) : mOptions(o) {
  SimClimbResult& r = mResult;
  r.seed = o.seed;
  r.mountain = o.mountain;
  r.climber = o.climber;
  const MstMountainEntity* m = DB::Mountain(o.mountain);
  if (m == nullptr) {
    // mWorld and mPlayer stay null on this path. mDone keeps Advance, Answer and Frame from using
    // them, and Finish returns early on the null world.
    r.stuck = true;
    r.stuckMode = "NoMountain";
    mDone = true;
    return;
  }
  // The last climb's objects go first: their OnDestroy hooks may draw from the looks.
  if (iWorld != nullptr) iWorld->Clear();
  // Must also come before the world is restarted or built, so that draws during its setup repeat.
  Random::Looks().Seed(o.seed);
  if (iWorld != nullptr) {
    iWorld->Restart(o.dataFolder);
    mWorld = iWorld;
  } else {
    mOwnWorld = std::make_unique<SimWorld>(o.dataFolder);
    mWorld = mOwnWorld.get();
  }
  PublicData& pd = mWorld->pd();
  // The run state stays the same object until the world is restarted for the next climb.
  mPd = &pd;
  // Goes before MountainReset, which resets the climb with this seed.
  pd.SetClimbSeed(o.seed);
  SaveData& save = pd.MutableSaveData();
  PrepareSave(save, o, *m);
  // As the world map starts a climb.
  pd.SetMountainLabel(o.mountain);
  pd.MountainReset();
  StartClimbRecording(pd);
  // Read before the try count goes up below; afterwards the count would no longer be 0 and a first
  // try could not be told.
  const bool direct = o.mountain == "A00" && save.GetMountainTryCount(o.mountain) == 0;
  save.SetLastPlayMountain(o.mountain);
  save.AddMountainTryCount(o.mountain);
  // The shortcut's deck and round go on top of the usual start, so it is applied after the reset.
  if (!o.deck.empty() || o.round > 0) SetClimbShortcut(pd, o.deck, o.round);
  // A shortcut that names a round opens in the battle; one with just a deck still goes through the
  // deal, unless this is the first try of "A00".
  const bool atBattle = direct || o.round > 0;
  mWorld->LoadNow(Util::SceneName(atBattle ? Util::Scenes::GameMain : Util::Scenes::GameDeal));

  mPlayer = std::make_unique<SimAnswerer>(pd, iBot, o.seed);
  // The callbacks hold references into this object and its run state, so the climb must stay where
  // it was built.
  mPlayer->onAttackCard = [this, &r, &pd](Card::Type card) {
    ++r.turns;
    ++r.played[card];
    if (mOptions.recordExchanges) r.exchanges.push_back(ExchangeLine(pd, card));
  };
  mPlayer->onItemCard = [&r](Card::Type card) { ++r.items[card]; };
}

// Defined here because the header only forward-declares SimWorld and SimAnswerer, and unique_ptr
// needs their full types to delete them. Members go in reverse order, so mPlayer is destroyed
// before an owned world.
SimClimb::~SimClimb() = default;

void SimClimb::Advance() {
  if (mDone) return;
  Answer();
  BattleSequencer* b = BattleSequencer::Inst();
  // While the replay holds time, both running through waits and skipping idle spans are off, even
  // with skipIdle set.
  const bool holds = mOptions.replay != nullptr && mOptions.replay->HoldsTime();
  if (b != nullptr) b->SetRunThroughWaits(mOptions.skipIdle && !holds);
  if (mOptions.skipIdle && b != nullptr && !holds) {
    const float idle = b->IdleSeconds();
    if (idle > kFrame) {
      // Half a frame is kept so the idle span runs out inside the real frame below. For 10 idle
      // frames, 9.5 are skipped and game time grows by 10.5, yet the budget is charged for one
      // frame.
      const float skip = idle - kFrame * 0.5f;
      b->SkipSeconds(skip);
      mResult.gameSeconds += skip;
    }
  }
  mWorld->Frame(kFrame);
  AfterFrame();
}

bool SimClimb::Answer() {
  if (mDone) return false;
  const bool answered = mOptions.replay != nullptr ? mOptions.replay->Answer() : mPlayer->Answer();
  BattleSequencer* b = BattleSequencer::Inst();
  // AfterFrame takes no score when the map ends a climb, so a loss is scored here. The result
  // screen may not exist yet when the mode changes; the check repeats until it does, then
  // mScoredLoss stops it.
  if (b != nullptr && b->Mode() == Mode::Lose && !mScoredLoss) {
    if (ResultSequence* res = b->ResultScreen()) {
      mResult.score = res->Score().TotalScore;
      mScoredLoss = true;
    }
  }
  return answered;
}

void SimClimb::Frame() {
  if (mDone) return;
  mWorld->Frame(kFrame);
  AfterFrame();
}

// Counts the frame and decides whether the climb is over. The first matching case wins, so a
// return to the map ends it before the summit flag is looked at.
void SimClimb::AfterFrame() {
  SimClimbResult& r = mResult;
  ++r.frames;
  r.gameSeconds += kFrame;
  const int scene = mWorld->SceneIndex();
  if (scene == static_cast<int>(Util::Scenes::WorldMap)) {
    // IsAllCleared may be set with the battle scene still up; the climb then goes on until that
    // scene is left.
    mDone = true;
  } else if (mPd->IsAllCleared && scene != static_cast<int>(Util::Scenes::GameMain)) {
    // The ending's result screen scores the climb as it stands now.
    r.cleared = true;
    r.score = CScoreCalculater::FromRun(mPd).TotalScore;
    mDone = true;
  } else if (r.frames >= mOptions.frameBudget) {
    mDone = true;
  } else if (mOptions.replay != nullptr && mOptions.replay->stopped()) {
    // The replay no longer matches the game: nothing more will be chosen.
    mDone = true;
  }
}

SimClimbResult SimClimb::Finish() {
  SimClimbResult& r = mResult;
  if (mWorld == nullptr) return r;
  PublicData& pd = mWorld->pd();
  r.round = pd.Round();
  r.height = pd.Height();
  r.gaveUp = pd.IsGivenUp;
  // Adds to the counts kept in mResult, so a second Finish would count the picked cards twice.
  for (Card::Type c : pd.GetPlayerStatus().Deck_Picked) ++r.deck[c];
  // A replay that stopped early can leave the recorder open; closing it here stores how far the
  // climb got and why the replay stopped.
  if (mOptions.replay != nullptr && mOptions.replay->stopped() && ClimbRecorder::Inst().recording()) {
    ClimbRecorder::Inst().Finish(
        {ReplayEndKind::Stuck, r.round, r.height, r.score, DescribeReplayStop(mOptions.replay->stop())});
  }
  if (r.frames >= mOptions.frameBudget) {
    r.stuck = true;
    BattleSequencer* b = BattleSequencer::Inst();
    r.stuckMode = b != nullptr ? BattleSequencer::ModeName(b->Mode()) : mWorld->Scene();
    r.openWindows = mPlayer->OpenWindows();
    std::string note = "stuck in " + r.stuckMode;
    for (const std::string& w : r.openWindows) note += " " + w;
    FinishClimbRecording(pd, ReplayEndKind::Stuck, r.score, note);
    if (!mOptions.stuckReplayFolder.empty()) {
      std::string error;
      r.replayFile = WriteReplayFile(mOptions.stuckReplayFolder, ClimbRecorder::Inst().last(), 1000000, error);
      // An empty file name means the write failed. That is logged, and the rest of the result
      // still stands.
      if (r.replayFile.empty()) Log::Error("the stuck climb's replay was not written: " + error);
    }
  }
  return r;
}

// Fields not copied here, such as replay, dataFolder and frameBudget, keep their defaults for the
// caller to set.
SimClimbOptions SimClimbOptionsOf(const Replay& iReplay) {
  SimClimbOptions o;
  o.mountain = iReplay.mountain;
  o.climber = iReplay.climber;
  o.challenge = iReplay.challenge;
  o.seed = iReplay.seed;
  o.save = iReplay.save;
  o.deck = iReplay.deck;
  o.round = iReplay.round;
  return o;
}

SimClimbResult RunSimClimb(const SimClimbOptions& o, SimBot& iBot, SimWorld* iWorld) {
  SimClimb climb(o, iBot, iWorld);
  while (!climb.Done()) climb.Advance();
  return climb.Finish();
}

}  // namespace alpenglow

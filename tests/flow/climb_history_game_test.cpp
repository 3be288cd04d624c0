// The climb history through the whole game: three climbs on one save (cleared, lost, given up)
// make the history and its card statistics, the window on the world map lists them, and a
// climb's replay chosen there plays and gives the map back, or says why it cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "../shell/game_runner.h"
#include "app/game.h"
#include "data/card_names.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/deal/deal_sequence.h"
#include "progress/history/card_stats.h"
#include "progress/history/climb_history.h"
#include "progress/replay/climb_recorder.h"
#include "progress/replay/replay.h"
#include "progress/save_json.h"
#include "progress/save_system.h"
#include "progress/world_map/ui_climb_history.h"
#include "shell/util.h"
#include "ui/config/config_place.h"

namespace alpenglow {
namespace {

// The cards a deal offered, by whether they were taken.
struct DealCardsOffered {
  std::vector<std::string> taken, skipped;
};

std::string HistoryTestFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One climb on the folder's save by a bot, from the deal (round 0) or straight into a later
// round's battle; `during` runs once a battle waits for its command (a give-up is made there).
void ClimbOnce(const std::string& folder, const std::string& mountain, int round, const std::string& bot,
               const std::function<void()>& during, DealCardsOffered* deal = nullptr) {
  const std::string first = round > 0 ? "GameMain" : "GameDeal";
  testing::GameRunner run(folder, "scene " + first + " 60\nbot " + bot + " 0.2\nscene WorldMap 3000\n", [&](GameOptions& o) {
    o.climb = mountain;
    o.round = round;
    o.lang = "en";
  });
  ASSERT_TRUE(run.started()) << run.error();
  if (deal != nullptr) {
    ASSERT_TRUE(run.RunUntil([] { return DealSequence::inst() != nullptr && DealSequence::inst()->IsDecided(); }, 20000));
    for (const DealSelected& s : DealSequence::inst()->Offers()) {
      if (s.CategoryType != DealCategory::Card) continue;
      (s.Selected ? deal->taken : deal->skipped).push_back(EnumName(static_cast<Card::Type>(s.ItemIndex)));
    }
  }
  if (during) {
    ASSERT_TRUE(run.RunUntil([] { return BattleSequencer::Inst() != nullptr && BattleSequencer::Inst()->WaitingForCommand(); },
                             20000));
    during();
  }
  ASSERT_TRUE(run.RunUntilScene("WorldMap", 400000)) << mountain;
}

// The save file's record as text (the file itself is encrypted afresh at every save).
std::string SavedRecordText(const std::string& folder) {
  const SaveDecodeResult read = SaveSystem::ReadFile(folder + "/save.bytes");
  return read ? SaveDataToJsonText(*read.data) : "";
}

bool StartsWith(const std::vector<std::string>& all, const std::vector<std::string>& first) {
  return all.size() >= first.size() && std::equal(first.begin(), first.end(), all.begin());
}

class ClimbHistoryGame : public ::testing::Test {
 protected:
  // The three climbs once per test program, in a folder named by the first test that needs them
  // (the test runner may run each test in a program of its own, side by side).
  void SetUp() override {
    if (!folder_.empty()) return;
    folder_ = testing::FreshFolder(std::string("history_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    lostDeal_ = {};
    givenUpDeal_ = {};
    ClimbOnce(folder_, "A00", 9, "greedy", {});
    // A real loss: the random bot on the hardest mountain of the first set runs out of life in
    // its first rounds (it never clears it).
    ClimbOnce(folder_, "A09", 0, "random", {}, &lostDeal_);
    ClimbOnce(folder_, "A02", 0, "greedy", [] {
      // The settings window's give-up.
      ASSERT_TRUE(ConfigHooks::Get().give_up);
      ConfigHooks::Get().give_up();
    }, &givenUpDeal_);
  }

  // The world map of the folder's save, the history window opened from its button and the
  // climb one down from the newest chosen by key (null when it did not open).
  static UIClimbHistory* OpenHistory(testing::GameRunner& map) {
    map.world().scenes().LoadNow("WorldMap");
    UIClimbHistory* window = nullptr;
    map.RunUntil([&] {
      engine::GameObject* o = map.world().Find("UI_ClimbHistory");
      window = o != nullptr ? o->GetComponent<UIClimbHistory>() : nullptr;
      return window != nullptr && window->Chosen() == 1;
    }, 20000);
    return window;
  }

  static inline std::string folder_;
  static inline DealCardsOffered lostDeal_, givenUpDeal_;
};

constexpr const char* kOpenHistoryScript = "scene WorldMap 60\nelement HistoryBtn 60\ntap HistoryBtn\nwait 0.5\nkey Down\nwait 0.3\n";

TEST_F(ClimbHistoryGame, ThreeClimbsMakeTheHistoryAndItsCardStatistics) {
  const ClimbHistoryLoad load = LoadClimbHistory(folder_);
  ASSERT_TRUE(load.problem.empty()) << load.problem;
  const std::vector<ClimbRecord>& climbs = load.history.climbs;
  ASSERT_EQ(climbs.size(), 3u);
  EXPECT_EQ(climbs[0].result, ClimbOutcome::Cleared);
  EXPECT_EQ(climbs[1].result, ClimbOutcome::Lost) << "the random bot cleared " << climbs[1].mountain << ": pick a harder climb";
  EXPECT_EQ(climbs[2].result, ClimbOutcome::GaveUp);
  for (const ClimbRecord& r : climbs) {
    EXPECT_FALSE(r.deck.empty()) << r.mountain;
    EXPECT_TRUE(std::filesystem::exists(ReplayFolderOf(folder_) + "/" + r.replay)) << r.replay;
  }
  EXPECT_FALSE(climbs[0].played.empty());
  // Each lost or given-up climb's replay ends the same way.
  EXPECT_EQ(ReadReplayFile(ReplayFolderOf(folder_) + "/" + climbs[1].replay).replay->end.kind, ReplayEndKind::Lost);
  EXPECT_EQ(ReadReplayFile(ReplayFolderOf(folder_) + "/" + climbs[2].replay).replay->end.kind, ReplayEndKind::GaveUp);
  // The deal's cards come first among the offers, taken or skipped.
  EXPECT_FALSE(lostDeal_.taken.empty() && lostDeal_.skipped.empty()) << "the deal offered no card";
  EXPECT_TRUE(StartsWith(climbs[1].taken, lostDeal_.taken));
  EXPECT_TRUE(StartsWith(climbs[1].skipped, lostDeal_.skipped));
  EXPECT_TRUE(StartsWith(climbs[2].taken, givenUpDeal_.taken));
  EXPECT_TRUE(StartsWith(climbs[2].skipped, givenUpDeal_.skipped));

  // The statistics against the records, card by card.
  const std::vector<CardStats> stats = ComputeCardStats(load.history);
  ASSERT_FALSE(stats.empty());
  for (const CardStats& s : stats) {
    int offered = 0, taken = 0, played = 0, held = 0, heldCleared = 0, unplayed = 0, playedIn = 0;
    for (const ClimbRecord& r : climbs) {
      taken += static_cast<int>(std::count(r.taken.begin(), r.taken.end(), s.card));
      offered += static_cast<int>(std::count(r.taken.begin(), r.taken.end(), s.card) +
                                  std::count(r.skipped.begin(), r.skipped.end(), s.card));
      const auto p = r.played.find(s.card);
      const int n = p == r.played.end() ? 0 : p->second;
      played += n;
      playedIn += n > 0 ? 1 : 0;
      if (std::find(r.deck.begin(), r.deck.end(), s.card) != r.deck.end()) {
        ++held;
        heldCleared += r.result == ClimbOutcome::Cleared ? 1 : 0;
        unplayed += n == 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(s.offered, offered) << s.card;
    EXPECT_EQ(s.taken, taken) << s.card;
    EXPECT_EQ(s.played, played) << s.card;
    EXPECT_EQ(s.climbsHeld, held) << s.card;
    EXPECT_EQ(s.climbsHeldCleared, heldCleared) << s.card;
    EXPECT_EQ(s.climbsHeldUnplayed, unplayed) << s.card;
    EXPECT_EQ(s.climbsPlayed, playedIn) << s.card;
  }

  // The window on the map: newest first, the statistics of the file, Return for the chosen
  // climb's deck.
  testing::GameRunner map(folder_, std::string(kOpenHistoryScript) + "key Return\n", [](GameOptions& o) { o.lang = "en"; });
  ASSERT_TRUE(map.started()) << map.error();
  UIClimbHistory* window = OpenHistory(map);
  ASSERT_NE(window, nullptr) << "the history window did not open from the map, or Down did not choose the next climb";
  ASSERT_EQ(window->Climbs().size(), 3u);
  EXPECT_EQ(window->Climbs()[0].result, ClimbOutcome::GaveUp);
  EXPECT_EQ(window->Stats(), stats);
  EXPECT_TRUE(window->Notice().empty());
  EXPECT_TRUE(map.RunUntil([&] { return window->DeckShown(); }, 600)) << "Return did not show the climb's deck";
}

TEST_F(ClimbHistoryGame, AClimbsReplayIsWatchedFromTheHistoryAndTheMapComesBack) {
  const ClimbHistory before = LoadClimbHistory(folder_).history;
  ASSERT_EQ(before.climbs.size(), 3u);
  const std::string lostPath = ReplayFolderOf(folder_) + "/" + before.climbs[1].replay;
  const ReplayReadResult lost = ReadReplayFile(lostPath);
  ASSERT_TRUE(lost) << lost.error;

  // Space watches the chosen climb (the lost one, one down from the newest).
  testing::GameRunner map(folder_, std::string(kOpenHistoryScript) + "key Space\n", [](GameOptions& o) { o.lang = "en"; });
  ASSERT_TRUE(map.started()) << map.error();
  ASSERT_NE(OpenHistory(map), nullptr);
  const std::string saveBefore = SavedRecordText(folder_);
  ASSERT_FALSE(saveBefore.empty());
  ASSERT_TRUE(map.RunUntil([&] { return map.game().watching() && map.scene() == "GameDeal"; }, 2000)) << "the replay did not start";
  ASSERT_TRUE(map.RunUntil([&] { return !map.game().watching(); }, 400000)) << "the replay did not end";
  ASSERT_TRUE(map.RunUntilScene("WorldMap", 600)) << "the map did not come back";
  auto historyOpen = [&map] {
    const engine::GameObject* o = map.world().Find("UI_ClimbHistory");
    return o != nullptr && !o->destroy_pending();
  };
  EXPECT_TRUE(map.RunUntil(historyOpen, 2000)) << "the climb history did not come back";
  const Replay& played = ClimbRecorder::Inst().last();
  EXPECT_EQ(played.end, lost.replay->end) << "the watched climb ended elsewhere";
  EXPECT_EQ(played.choices, lost.replay->choices);
  // Watching adds nothing: no history record, no replay, the save as it was.
  EXPECT_EQ(LoadClimbHistory(folder_).history.climbs, before.climbs);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ReplayFolderOf(folder_)), std::filesystem::directory_iterator()), 3);
  EXPECT_EQ(SavedRecordText(folder_), saveBefore) << "the watched climb changed the save";

  // A replay edited into one the game no longer matches stops as stuck, and the history comes
  // back as after a whole climb; the file and the save stay as they are.
  Replay edited = *lost.replay;
  for (ReplayChoice& c : edited.choices) {
    if (c.place == ReplayPlace::Battle) {
      c.name = "Card:9";
      break;
    }
  }
  std::ofstream(lostPath, std::ios::binary | std::ios::trunc) << ReplayToText(edited);
  if (engine::GameObject* o = map.world().Find("UI_ClimbHistory")) map.world().Destroy(o);
  UIClimbHistory* again = UIClimbHistory::Create(*Util::GetModalRoot(), folder_);
  ASSERT_NE(again, nullptr);
  again->Choose(1);
  ASSERT_TRUE(again->Watch()) << again->Notice();
  ASSERT_TRUE(map.RunUntil([&] { return ClimbRecorder::Inst().last().end.kind == ReplayEndKind::Stuck; }, 400000))
      << "the edited replay did not stop";
  EXPECT_NE(ClimbRecorder::Inst().last().end.note.find("(battle Card:9)"), std::string::npos);
  EXPECT_NE(map.world().Find("UI_ReplayStopped"), nullptr) << "the player is not told";
  ASSERT_TRUE(map.RunUntil([&] { return !map.game().watching(); }, 2000));
  ASSERT_TRUE(map.RunUntilScene("WorldMap", 600));
  EXPECT_TRUE(map.RunUntil(historyOpen, 2000)) << "the climb history did not come back after a stuck replay";
  EXPECT_EQ(SavedRecordText(folder_), saveBefore);

  // A replay gone (the newest) or damaged (the lost one, cut before its end) is not played, and
  // the window says why.
  std::filesystem::remove(ReplayFolderOf(folder_) + "/" + before.climbs[2].replay);
  std::string text = HistoryTestFileText(lostPath);
  text.erase(text.rfind('\n', text.size() - 2) + 1);
  std::ofstream(lostPath, std::ios::binary | std::ios::trunc) << text;
  UIClimbHistory* window = UIClimbHistory::Create(*Util::GetModalRoot(), folder_);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Watch());
  EXPECT_EQ(window->Notice(), DB::Text("History_NoReplay"));
  window->Choose(1);
  EXPECT_FALSE(window->Watch());
  EXPECT_NE(window->Notice().find(before.climbs[1].replay + "\": truncated"), std::string::npos) << window->Notice();
  map.RunFrames(30);
  EXPECT_FALSE(map.game().watching());
  EXPECT_EQ(map.scene(), "WorldMap");
}

}  // namespace
}  // namespace alpenglow

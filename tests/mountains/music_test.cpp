#include <cstdio>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

const std::string& Cue(const MstBgmRoundEntity& b, int r) { return b.ForRound(r); }

// Every round of every mountain finds its music set, and every set something to play.
TEST(Music, EveryRoundOfEveryMountainHasMusic) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    const MstBgmRoundEntity* rounds = DB::BgmRound(m->BgmRound);
    ASSERT_NE(rounds, nullptr) << label << ": " << m->BgmRound;
    for (int r = 0; r < 10; ++r) {
      const MstBgmSetEntity* set = DB::BgmSet(Cue(*rounds, r));
      ASSERT_NE(set, nullptr) << label << " round " << r << ": " << Cue(*rounds, r);
      EXPECT_FALSE(set->A.empty() && set->B.empty() && set->C.empty()) << set->Label;
      EXPECT_FALSE(set->Env.empty()) << set->Label;
    }
  }
}

// The "Mountains" music setting builds "A{nn}"/"B{nn}" from the numbers 0 to 14 and plays that
// mountain's rounds.
TEST(Music, TheMountainsSettingFindsEveryNumber) {
  for (int n = 0; n <= 14; ++n) {
    for (const char* climber : {"A", "B"}) {
      char label[8];
      std::snprintf(label, sizeof label, "%s%02d", climber, n);
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr) << label;
      EXPECT_NE(DB::BgmRound(m->BgmRound), nullptr) << label;
    }
  }
}

TEST(Music, MountainsDoNotShareRoundRecords) {
  std::set<std::string> seen;
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(seen.insert(m->BgmRound).second) << label;
  }
}

std::set<std::string> RoomCues() {
  std::set<std::string> cues;
  for (const auto& t : Data().MusicRoom) cues.insert(t.SoundLabel);
  return cues;
}

// The music room lists the music of the mountains and of the game's fixed moments.
TEST(Music, TheMusicRoomHoldsEveryPiece) {
  const std::set<std::string> room = RoomCues();
  for (const auto& set : Data().BgmSet) {
    for (const std::string* cue : {&set.A, &set.B, &set.C}) {
      if (!cue->empty()) {
        EXPECT_TRUE(room.count(*cue)) << set.Label << ": " << *cue;
      }
    }
  }
  for (const char* cue : {"TitleEnv", "WorldMap", "MyRoom", "Rest", "RestHigh", "Encounter", "EncounterF", "GiveUp",
                          "Peak", "EndingF", "Clear", "Ending", "MyRoom2"}) {
    EXPECT_TRUE(room.count(cue)) << cue;
  }
}

TEST(Music, MusicRoomTracksArePlayable) {
  std::set<std::string> labels, cues;
  for (const auto& t : Data().MusicRoom) {
    SCOPED_TRACE(t.Label);
    EXPECT_TRUE(labels.insert(t.Label).second);
    EXPECT_TRUE(cues.insert(t.SoundLabel).second) << "listed twice: " << t.SoundLabel;
    EXPECT_FALSE(t.SoundLabel.empty());
    EXPECT_FALSE(t.Env.empty());
    // The track counts as finished after this many samples; 0 would skip it at once.
    EXPECT_GT(t.Samples, 48000 * 20);
    EXPECT_TRUE(t.Enable);
    EXPECT_FALSE(t.DispName.empty());
    EXPECT_FALSE(t.DispName_en.empty());
    EXPECT_FALSE(t.NashName.empty());
    EXPECT_FALSE(t.NashName_en.empty());
    if (t.Env2Loop) {
      EXPECT_TRUE(t.IsEnvParticle2());
    }
  }
}

}  // namespace
}  // namespace alpenglow::mountains

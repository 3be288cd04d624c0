// The sound manager on its own silent device, whose clock plays every cue for its length of game
// time: positions, fades, the effect throttle and the channels' volumes as a player would hear them.
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alpenglow {
namespace {

using engine::Audio;
using engine::PcmBuffer;

// `seconds` of silence at 1000 frames a second.
PcmBuffer Cue(float seconds) {
  PcmBuffer pcm;
  pcm.sample_rate = 1000;
  pcm.channels = 1;
  pcm.samples.assign(static_cast<size_t>(seconds * 1000.0f), 0);
  return pcm;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sm.Attach(nullptr);
    sm.SetMasterVolume(0.8f);
    for (const char* name : {"Battle", "Rest", "WorldMap", "Track"}) ASSERT_TRUE(sm.audio().RegisterCue(name, Cue(60)));
    ASSERT_TRUE(sm.audio().RegisterCue("Jingle", Cue(2)));
    for (const char* name : {"EnvWind", "EnvRain"}) ASSERT_TRUE(sm.audio().RegisterCue(name, Cue(10)));
    for (const char* name : {"a", "b", "c", "d", "e", "f", "CardPop"}) ASSERT_TRUE(sm.audio().RegisterCue(name, Cue(1)));
    Frame(0.0f);  // the first frame has no time
  }
  void TearDown() override {
    sm.dMuteBGM = sm.dMuteEnv = sm.dMuteSe = false;
    sm.Attach(nullptr);
  }
  // One game frame: the clock moves, then the manager steps.
  void Frame(float dt = 1.0f / 60.0f) {
    sm.audio().Update(dt);
    sm.Update(dt);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
  }
  bool BgmPlays() { return sm.BGMIsPlayingForSoundTest(); }
  float BgmGain() { return sm.audio().Volume(SoundManager::kBgm); }
  float EnvGain() { return sm.audio().Volume(SoundManager::kEnv); }

  SoundManager& sm = SoundManager::Inst();
};

TEST_F(SoundManagerTest, ABattlesMusicResumesAfterTheCampWhereItStopped) {
  sm.PlayBgm("Battle");
  Run(7.5f);
  const float position = sm.StopBgm(1.0f);  // the won round before the camp
  EXPECT_NEAR(position, 7500.0f, 20.0f);
  Run(1.1f);
  EXPECT_FALSE(BgmPlays());
  sm.PlayBgm("Rest");  // the camp
  Run(4.0f);
  sm.StopBgm(0.5f);
  Run(0.6f);
  sm.PlayBgm("Battle", 0.5f, true, static_cast<int>(position));
  EXPECT_NEAR(sm.GetBgmPosition(), position, 20.0f);
  EXPECT_LT(BgmGain(), 0.1f);  // fades in from silence...
  Run(0.6f);
  EXPECT_FLOAT_EQ(BgmGain(), 0.8f);  // ...to the master volume
  EXPECT_NEAR(sm.GetBgmPosition(), position + 600.0f, 20.0f);
  // A later start without a position starts at the beginning.
  sm.PlayBgm("WorldMap");
  EXPECT_FLOAT_EQ(sm.GetBgmPosition(), 0.0f);
}

TEST_F(SoundManagerTest, TheSameMusicGoesOnButStoppedMusicStartsAgain) {
  sm.PlayBgm("WorldMap");
  Run(2.0f);
  sm.PlayBgm("WorldMap");  // asked for again while it plays: it goes on
  EXPECT_NEAR(sm.GetBgmPosition(), 2000.0f, 20.0f);
  sm.StopBgm(0.0f);
  EXPECT_FALSE(BgmPlays());
  EXPECT_EQ(sm.PlayingBgm(), "WorldMap");  // the name stays
  sm.PlayBgm("WorldMap");  // back on the map after the music stopped: it plays again
  EXPECT_TRUE(BgmPlays());
  EXPECT_FLOAT_EQ(sm.GetBgmPosition(), 0.0f);
  // Music that is fading out starts again too.
  Run(1.0f);
  sm.StopBgm(1.0f);
  Run(0.3f);
  sm.PlayBgm("WorldMap");
  EXPECT_FLOAT_EQ(BgmGain(), 0.8f);
  Run(1.5f);
  EXPECT_TRUE(BgmPlays());
}

TEST_F(SoundManagerTest, StopBgmReportsThePositionAndItsFadeStartsWhereTheVolumeIs) {
  EXPECT_FLOAT_EQ(sm.StopBgm(1.0f), 0.0f);  // nothing playing
  sm.PlayBgm("Battle");
  Run(3.0f);
  EXPECT_NEAR(sm.StopBgm(1.0f), 3000.0f, 20.0f);
  Run(0.5f);
  const float half = BgmGain();
  EXPECT_NEAR(half, 0.4f, 0.02f);
  // A second stop within the fade goes on from where the volume is, never back up.
  sm.StopBgm(1.0f);
  EXPECT_LE(BgmGain(), half);
  Run(0.5f);
  EXPECT_TRUE(BgmPlays());
  Run(0.6f);
  EXPECT_FALSE(BgmPlays());
  EXPECT_FLOAT_EQ(BgmGain(), 0.0f);
}

TEST_F(SoundManagerTest, AStoppedTrackCanStartAgainAtOnceInTheMusicRoom) {
  sm.PlayBgm("Track", 0.0f, false);
  Run(1.0f);
  sm.StopBgmForSoundTest(0.5f);
  EXPECT_EQ(sm.PlayingBgm(), "");
  sm.PlayBgm("Track", 0.0f, false);
  EXPECT_TRUE(BgmPlays());
  EXPECT_EQ(sm.GetBgmSamplesForSoundTest(), 0);
  // A piece that is not looped ends by itself.
  sm.PlayBgm("Jingle", 0.0f, false);
  Run(2.1f);
  EXPECT_FALSE(BgmPlays());
  EXPECT_EQ(sm.GetBgmSamplesForSoundTest(), 0);
}

TEST_F(SoundManagerTest, TheEnvironmentKeepsItsLevelUnderTheMasterVolume) {
  sm.PlayEnv("EnvWind", 0.25f);
  EXPECT_FLOAT_EQ(EnvGain(), 0.2f);
  sm.SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(EnvGain(), 0.125f);
  sm.PlayBgm("Rest");
  sm.SetMasterVolume(0.6f);
  EXPECT_FLOAT_EQ(BgmGain(), 0.6f);
  EXPECT_FLOAT_EQ(EnvGain(), 0.15f);
  // An empty name stops the environment and plays nothing new.
  sm.PlayEnv("", 1.0f);
  EXPECT_EQ(sm.audio().Status(SoundManager::kEnv), engine::PlaybackStatus::Stopped);
}

TEST_F(SoundManagerTest, AFadingOutEnvironmentDoesNotStopTheOneStartedAfterIt) {
  sm.PlayEnv("EnvWind", 1.0f);
  sm.StopEnv(1.0f);
  Run(0.5f);
  sm.PlayEnv("EnvRain", 0.5f);
  Run(1.5f);
  EXPECT_EQ(sm.audio().Status(SoundManager::kEnv), engine::PlaybackStatus::Playing);
  EXPECT_EQ(sm.audio().CurrentCue(SoundManager::kEnv), "EnvRain");
  EXPECT_FLOAT_EQ(EnvGain(), 0.4f);
  // Stopping at once in the middle of a fade silences it first.
  sm.StopEnv(1.0f);
  Run(0.2f);
  sm.StopEnv(0.0f);
  EXPECT_EQ(sm.audio().Status(SoundManager::kEnv), engine::PlaybackStatus::Stopped);
  EXPECT_FLOAT_EQ(EnvGain(), 0.0f);
}

TEST_F(SoundManagerTest, EffectsAreThrottledPerFrameAndPerWindow) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> frames;  // the requests of each frame (0.1 s apart)
    std::vector<std::string> started;
  };
  const std::vector<Case> cases = {
      {"six different effects in one frame: five play", {{"a", "b", "c", "d", "e", "f"}}, {"a", "b", "c", "d", "e"}},
      {"one cue three times in a frame: twice", {{"a", "a", "a"}}, {"a", "a"}},
      {"two, then one more in the same window: dropped", {{"a", "a"}, {"a"}}, {"a", "a"}},
      {"the window empties after 0.25 s", {{"a", "a"}, {}, {}, {"a"}}, {"a", "a", "a"}},
      {"other cues are not held back by a busy one", {{"a", "a"}, {"a", "b"}}, {"a", "a", "b"}},
  };
  for (const Case& c : cases) {
    sm.Attach(nullptr);
    const size_t before = sm.StartedEffects().size();
    for (const auto& frame : c.frames) {
      for (const std::string& name : frame) sm.PlaySe(name);
      Frame(0.1f);
    }
    const std::vector<std::string> started(sm.StartedEffects().begin() + static_cast<long>(before),
                                           sm.StartedEffects().end());
    EXPECT_EQ(started, c.started) << c.what;
  }
}

TEST_F(SoundManagerTest, TheDebugSwitchesSilenceOneChannelEach) {
  sm.dMuteBGM = true;
  sm.PlayBgm("Rest");
  EXPECT_FALSE(BgmPlays());
  sm.dMuteSe = true;
  sm.PlaySe("CardPop");
  Frame();
  EXPECT_EQ(sm.audio().Status(SoundManager::kSe), engine::PlaybackStatus::Stopped);
  sm.dMuteEnv = true;
  sm.PlayEnv("EnvWind", 1.0f);
  EXPECT_EQ(sm.audio().Status(SoundManager::kEnv), engine::PlaybackStatus::Stopped);
  sm.dMuteBGM = sm.dMuteSe = sm.dMuteEnv = false;
  sm.PlayBgm("Rest");
  sm.PlaySe("CardPop");
  Frame();
  EXPECT_TRUE(BgmPlays());
  EXPECT_EQ(sm.audio().Status(SoundManager::kSe), engine::PlaybackStatus::Playing);
}

}  // namespace
}  // namespace alpenglow

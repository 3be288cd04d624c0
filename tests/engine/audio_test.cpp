/*
 * Drives the audio mixer through a silent device, so playback moves on only by the seconds a test
 * hands to Update. The fixture registers one cue of 1000 frames at 1000 frames per second, which
 * makes a millisecond equal to a frame and lets expected positions be plain numbers. A test plays
 * a cue on a numbered source, advances time, then reads status, position and sample count. The
 * refusal tests also capture the log.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine/silent_audio_device.h"
#include "log_capture.h"

namespace alpenglow::engine {
namespace {

// One second of a quiet square wave at 1000 frames per second, mono.
PcmBuffer OneSecond() {
  PcmBuffer pcm;
  pcm.sample_rate = 1000;
  pcm.channels = 1;
  // Ten frames high and ten low make a period of 20 frames, which is 50 Hz at this rate.
  for (int i = 0; i < 1000; ++i) pcm.samples.push_back(static_cast<int16_t>(i % 20 < 10 ? 2000 : -2000));
  return pcm;
}

// Music with an intro: 10 s at 1000 frames/s, looping from 2 s to its end.
CueInfo Looping() { return {1000, 2, 10000, 2000, 8000, true}; }
// Four zero bytes are no Ogg stream, so the positions the tests expect can come only from the
// numbers in CueInfo.
CueBytes NoBytes() {
  return [](std::vector<uint8_t>& out) {
    out.assign(4, 0);
    return true;
  };
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(audio.RegisterCue("se_tap", OneSecond())); }
  Audio audio{std::make_unique<SilentAudioDevice>()};
};

TEST_F(AudioTest, PlaysForTheCueLengthThenStops) {
  ASSERT_TRUE(audio.Play(0, "se_tap"));
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Playing);
  EXPECT_EQ(audio.CurrentCue(0), "se_tap");
  EXPECT_EQ(audio.SamplingRate(0), 1000);
  audio.Update(0.25f);
  EXPECT_EQ(audio.SamplesPlayed(0), 250);
  // 1.25 s would be 1250 frames, but the count is held at the cue's 1000 and stays readable after
  // the end.
  audio.Update(1.0f);
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Stopped);
  EXPECT_EQ(audio.SamplesPlayed(0), 1000);
}

TEST_F(AudioTest, StartTimeSkipsIntoTheCue) {
  ASSERT_TRUE(audio.Play(1, "se_tap", 1.0f, 600));
  EXPECT_EQ(audio.SamplesPlayed(1), 600);
  // 600 + 500 passes the last frame, so the cue ends here although only half a second was played.
  audio.Update(0.5f);
  EXPECT_EQ(audio.Status(1), PlaybackStatus::Stopped);
  EXPECT_EQ(audio.SamplesPlayed(1), 1000);
}

TEST_F(AudioTest, LoopsWrapThePositionWhileTheSampleCountGoesOn) {
  ASSERT_TRUE(audio.Play(0, "se_tap", 1.0f, 0, true));
  audio.Update(2.5f);
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Playing);
  // 2500 frames are two full rounds of 1000 and 500 frames into the third.
  EXPECT_EQ(audio.Position(0), 500);
  EXPECT_EQ(audio.SamplesPlayed(0), 2500);
}

TEST_F(AudioTest, ACueWithItsOwnLoopComesBackToItsLoopStartAndNeverEnds) {
  ASSERT_TRUE(audio.RegisterOggCue("Woods1", Looping(), NoBytes()));
  ASSERT_TRUE(audio.Play(0, "Woods1", 1.0f, 0, false));  // loops by itself, switch or not
  audio.Update(11.5f);
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Playing);
  EXPECT_EQ(audio.Position(0), 3500);        // 11.5 s: once through, then 1.5 s past the loop start
  EXPECT_EQ(audio.SamplesPlayed(0), 11500);  // what the music room compares with a track's length
  // A start time past the end lands in the loop; the count starts from the start time.
  ASSERT_TRUE(audio.Play(0, "Woods1", 1.0f, 13000, false));
  // 13000 is 3000 past the end, and 2000 + 3000 gives 5000. The count takes the wrapped value too,
  // not 13000.
  EXPECT_EQ(audio.Position(0), 5000);
  EXPECT_EQ(audio.SamplesPlayed(0), 5000);
  audio.Update(0.25f);
  EXPECT_EQ(audio.Position(0), 5250);
}

TEST_F(AudioTest, TheEffectSourcePlaysSeveralVoicesAndStopsThemAll) {
  ASSERT_TRUE(audio.Play(Audio::kEffectSource, "se_tap"));
  audio.Update(0.5f);
  ASSERT_TRUE(audio.Play(Audio::kEffectSource, "se_tap"));
  EXPECT_EQ(audio.SamplesPlayed(Audio::kEffectSource), 0);  // the newest voice
  audio.Update(0.75f);  // the first voice has ended, the second plays on
  EXPECT_EQ(audio.Status(Audio::kEffectSource), PlaybackStatus::Playing);
  audio.Stop(Audio::kEffectSource);
  EXPECT_EQ(audio.Status(Audio::kEffectSource), PlaybackStatus::Stopped);
}

TEST_F(AudioTest, StopAndSourcesAreIndependent) {
  audio.Play(0, "se_tap");
  audio.Play(1, "se_tap");
  audio.Stop(0);
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Stopped);
  EXPECT_EQ(audio.Status(1), PlaybackStatus::Playing);
  // An explicit stop resets the count to 0, unlike a cue that runs out and keeps its full length.
  EXPECT_EQ(audio.SamplesPlayed(0), 0);
}

TEST_F(AudioTest, UnknownCuesAndSourcesPlayNothing) {
  alpenglow::testing::LogCapture log;
  EXPECT_FALSE(audio.Play(0, "bgm_missing"));
  EXPECT_FALSE(audio.Play(3, "se_tap"));
  EXPECT_FALSE(audio.Play(-1, "se_tap"));
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Stopped);
  EXPECT_EQ(audio.Status(7), PlaybackStatus::Stopped);
  // The three refused plays account for the three warnings, so asking for the status of source 7
  // must stay silent.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(AudioTest, BrokenBuffersAreRefused) {
  alpenglow::testing::LogCapture log;
  PcmBuffer odd = OneSecond();
  odd.channels = 2;
  // The 1000 samples would make 500 stereo frames; 999 leave the last frame half filled.
  odd.samples.pop_back();  // not a whole number of frames
  EXPECT_FALSE(audio.RegisterCue("odd", odd));
  EXPECT_FALSE(audio.RegisterCue("empty", PcmBuffer{}));
  EXPECT_FALSE(audio.RegisterCue("", OneSecond()));
  EXPECT_FALSE(audio.HasCue("odd"));
  CueInfo past_the_end = Looping();
  // The loop would run from 2000 to 11000 in a cue of 10000 frames.
  past_the_end.loop_length = 9000;
  EXPECT_FALSE(audio.RegisterOggCue("past", past_the_end, NoBytes()));
  EXPECT_FALSE(audio.RegisterOggCue("nobytes", Looping(), nullptr));
  EXPECT_EQ(audio.Info("past"), nullptr);
}

TEST_F(AudioTest, UnregisteringAPlayingCueStopsIt) {
  audio.Play(0, "se_tap");
  audio.UnregisterCue("se_tap");
  // The source must read stopped at once, with no Update in between.
  EXPECT_EQ(audio.Status(0), PlaybackStatus::Stopped);
  EXPECT_FALSE(audio.HasCue("se_tap"));
}

TEST_F(AudioTest, VolumesAreClamped) {
  audio.SetMasterVolume(3.0f);
  EXPECT_FLOAT_EQ(audio.master_volume(), 1.0f);
  audio.SetMasterVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio.master_volume(), 0.0f);
}

}  // namespace
}  // namespace alpenglow::engine

// The music room in the whole game (headless, the silent device keeping time): the list, the
// buttons, the end-of-track rules by repeat mode and the battle music selector, with three
// tracks of the test's own (1000 samples a second).
#include <gtest/gtest.h>

#include "../shell/game_runner.h"
#include "data/db.h"
#include "progress/public_data.h"
#include "sound/music_room/music_sequence.h"
#include "sound/music_room/ui_bgm_change.h"
#include "sound/music_room/ui_music_player.h"
#include "sound/sound_manager.h"
#include "ui/config/ui_config_button.h"
#include "ui/config/ui_config_window.h"
#include "ui/confirm_dialog.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;
using Loop = UIMusicPlayer::LoopType;

engine::PcmBuffer Seconds(float s) {
  engine::PcmBuffer pcm;
  pcm.sample_rate = 1000;
  pcm.channels = 1;
  pcm.samples.assign(static_cast<size_t>(s * 1000.0f), 0);
  return pcm;
}

MstMusicRoomEntity Track(const std::string& label, const std::string& cue, int64_t samples) {
  MstMusicRoomEntity m;
  m.Label = label;
  m.SoundLabel = cue;
  m.Env = "EnvWind";
  m.Samples = samples;
  m.Enable = true;
  m.DispName = m.DispName_en = "Track " + label;
  m.NashName = m.NashName_en = "Now " + label;
  return m;
}

class MusicRoom : public ::testing::Test {
 public:
  // The game's installed tables, for the test's own tracks (the game never writes them).
  static MstCard& Tables() { return const_cast<MstCard&>(*DB::Data()); }

 protected:
  void SetUp() override {
    ASSERT_TRUE(g.started());
    saved_ = Tables().MusicRoom;
    // A piece that ends by itself before its length, one that loops by itself, one that ends.
    Tables().MusicRoom = {Track("1", "TestEnds", 8000), Track("2", "TestLoops", 6000), Track("3", "TestLast", 5000)};
    engine::Audio& audio = SoundManager::Inst().audio();
    ASSERT_TRUE(audio.RegisterCue("TestEnds", Seconds(6)));
    engine::CueInfo loops{1000, 1, 4000, 1000, 3000, false};
    ASSERT_TRUE(audio.RegisterOggCue("TestLoops", loops, [](std::vector<uint8_t>& out) {
      out.assign(4, 0);
      return true;
    }));
    ASSERT_TRUE(audio.RegisterCue("TestLast", Seconds(20)));
    g.world().scenes().LoadNow("GameMusic");
    ASSERT_TRUE(g.RunUntil([] { return UIMusicPlayer::Inst() != nullptr; }, 30));
    g.RunFrames(70);  // past the fade-in
    p = UIMusicPlayer::Inst();
  }
  void TearDown() override { Tables().MusicRoom = saved_; }
  void Run(float seconds) { g.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  bool Plays() { return SoundManager::Inst().BGMIsPlayingForSoundTest(); }
  std::string Cue() { return SoundManager::Inst().audio().CurrentCue(SoundManager::kBgm); }

  // A folder per test: ctest runs these side by side.
  GameRunner g{FreshFolder(std::string("music_room_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name())};
  UIMusicPlayer* p = nullptr;
  std::vector<MstMusicRoomEntity> saved_;
};

TEST_F(MusicRoom, TheSceneOpensWithTheCampMusicAndTheListNumbersItsTracks) {
  EXPECT_EQ(SoundManager::Inst().PlayingBgm(), "Rest");
  EXPECT_EQ(p->entries(), (std::vector<std::string>{" 1.  Track 1", " 2.  Track 2", " 3.  Track 3"}));
  EXPECT_EQ(UIMusicPlayer::EntryText(11, "x"), "12.  x");
  EXPECT_EQ(p->index(), 0);
  EXPECT_FALSE(p->playing());
  EXPECT_EQ(p->play_sprite(), 1);
  EXPECT_EQ(p->stop_sprite(), 0);
  EXPECT_FLOAT_EQ(MusicSequence::inst()->fade_opacity(), 0.0f);
}

TEST_F(MusicRoom, PlayStopAndTheIcons) {
  p->PlayBGM();
  EXPECT_EQ(Cue(), "TestEnds");
  EXPECT_EQ(p->now_playing(), "Now 1");
  EXPECT_EQ(p->play_sprite(), 0);
  EXPECT_EQ(p->stop_sprite(), 1);
  p->StopBGM(UIMusicPlayer::kStopFade);
  EXPECT_EQ(p->play_sprite(), 1);
  Run(0.6f);
  EXPECT_FALSE(Plays());
  p->PlayBGM();  // the same track again, at once
  EXPECT_TRUE(Plays());
}

TEST_F(MusicRoom, RepeatAllMovesOnAfterATrackEndsByItselfAndWrapsAround) {
  p->SwitchLoopBGM();
  ASSERT_EQ(p->loop(), Loop::All);
  EXPECT_EQ(p->loop_sprite(), 1);
  p->OnMusicSelected(2);
  p->PlayBGM();
  Run(5.2f);  // past its 5000 samples
  EXPECT_EQ(p->index(), 0);
  EXPECT_TRUE(p->next_pending());
  Run(3.1f);  // the first track 3 s later
  EXPECT_TRUE(p->playing());
  EXPECT_EQ(Cue(), "TestEnds");
  Run(6.2f);  // it ends by itself at 6 s, before its length: on to the next
  EXPECT_EQ(p->index(), 1);
}

TEST_F(MusicRoom, RepeatNoneStopsAfterTheLastTrack) {
  p->OnMusicSelected(2);
  p->PlayBGM();
  Run(5.2f);
  EXPECT_FALSE(p->playing());
  EXPECT_FALSE(p->next_pending());
  EXPECT_TRUE(Plays());  // fading out over 1 s
  Run(1.2f);
  EXPECT_FALSE(Plays());
  EXPECT_EQ(p->index(), 2);
}

TEST_F(MusicRoom, RepeatOnePlaysAnEndedTrackAgainAndLetsALoopingOnePlayOn) {
  p->SwitchLoopBGM();
  p->SwitchLoopBGM();
  ASSERT_EQ(p->loop(), Loop::One);
  p->PlayBGM();
  Run(6.5f);  // ended by itself: started again
  EXPECT_TRUE(Plays());
  EXPECT_EQ(p->index(), 0);
  EXPECT_LT(p->position(), 1000);
  p->OnListPicked(1);  // picked from the list while playing: it plays at once
  EXPECT_EQ(Cue(), "TestLoops");
  Run(9.0f);  // its own loop goes on past its 6000 samples; the count passes them
  EXPECT_TRUE(Plays());
  EXPECT_EQ(p->index(), 1);
  EXPECT_GT(p->position(), 6000);
}

TEST_F(MusicRoom, NextOnTheLastTrackPlaysTheFirstAtOnceAndPickingWhileStoppedOnlySelects) {
  p->OnListPicked(2);
  EXPECT_EQ(p->index(), 2);
  EXPECT_FALSE(p->playing());
  EXPECT_EQ(SoundManager::Inst().PlayingBgm(), "Rest");
  p->PlayBGM();
  p->NextBgmForce();
  EXPECT_EQ(p->index(), 0);
  EXPECT_EQ(Cue(), "TestEnds");
  p->PrevBGM();
  EXPECT_EQ(p->index(), 2);
  EXPECT_EQ(Cue(), "TestLast");
}

TEST_F(MusicRoom, AWaitingNextIsDroppedWhenThePlayerStopsOrPicksAnotherTrack) {
  p->PlayBGM();
  p->NextBGM(false);
  EXPECT_TRUE(p->next_pending());
  p->StopBGM(UIMusicPlayer::kStopFade);
  Run(3.5f);
  EXPECT_FALSE(p->playing());
  EXPECT_FALSE(Plays());
  p->PlayBGM();
  p->NextBGM(false);
  p->OnListPicked(0);
  Run(3.5f);
  EXPECT_FALSE(p->playing());
  EXPECT_EQ(p->index(), 0);
}

TEST_F(MusicRoom, ItsSettingsOfferOnlyTheTwoMusicButtonsAndTheReturnStopsThePlayerAndLeavesForTheMap) {
  using Button = UIConfigWindow::Button;
  ASSERT_NE(UIConfigButton::Inst(), nullptr);
  EXPECT_TRUE(UIConfigButton::Inst()->IsVisible());
  p->PlayBGM();
  UIConfigButton::Inst()->Press();
  UIConfigWindow* w = UIConfigWindow::Inst();
  ASSERT_NE(w, nullptr);
  std::vector<Button> shown;
  for (int i = 0; i < static_cast<int>(Button::kCount); ++i) {
    if (w->IsShown(static_cast<Button>(i))) shown.push_back(static_cast<Button>(i));
  }
  EXPECT_EQ(shown, (std::vector<Button>{Button::MusicClose, Button::MusicReturn}));
  // Closing only closes: the room and its player go on.
  w->GetButton(Button::MusicClose)->Click();
  Run(0.5f);
  EXPECT_EQ(UIConfigWindow::Inst(), nullptr);
  EXPECT_EQ(g.scene(), "GameMusic");
  EXPECT_FALSE(p->exited());
  UIConfigButton::Inst()->Press();
  w = UIConfigWindow::Inst();
  ASSERT_NE(w, nullptr);
  w->GetButton(Button::MusicReturn)->Click();
  ASSERT_TRUE(g.RunUntil([] {
    UIConfirmDialog* d = UIConfirmDialog::Inst();
    return d != nullptr && d->state() == UIConfirmDialog::State::Wait;
  }, 120));
  EXPECT_EQ(UIConfirmDialog::Inst()->title_key(), "ConfirmMusicRoomExit");
  UIConfirmDialog::Inst()->yes_button()->Click();
  ASSERT_TRUE(g.RunUntil([&] { return p->exited(); }, 30));  // well before the wipe ends
  ASSERT_TRUE(g.RunUntilScene("WorldMap", 300)) << g.game().scene_trace();
  EXPECT_EQ(UIConfigWindow::Inst(), nullptr);
}

TEST_F(MusicRoom, TheBattleMusicSelectorNamesEachTypeAndStaysInRange) {
  EXPECT_EQ(UIBgmChange::BgmName(0), DB::Text("Bgm_Normal"));
  EXPECT_EQ(UIBgmChange::BgmName(1), DB::Text("Bgm_Random"));
  EXPECT_EQ(UIBgmChange::BgmName(16), DB::Mountain("A14")->GetName());
  EXPECT_EQ(UIBgmChange::BgmName(2), DB::Mountain("A00")->GetName());
  // Hidden until both climbers have cleared everything.
  EXPECT_EQ(UIBgmChange::Inst(), nullptr);
  SaveData& save = PublicData::Inst()->MutableSaveData();
  save.SetFlag(SaveFlags::AllCleared_A);
  save.SetFlag(SaveFlags::AllCleared_B);
  save.BgmType = 15;
  g.world().scenes().LoadNow("GameMusic");
  ASSERT_TRUE(g.RunUntil([] { return UIBgmChange::Inst() != nullptr; }, 30));
  UIBgmChange* b = UIBgmChange::Inst();
  b->BgmUp();
  b->BgmUp();
  EXPECT_EQ(save.BgmType, 16);
  EXPECT_EQ(b->shown(), DB::Mountain("A14")->GetName());
  save.BgmType = 1;
  b->BgmDown();
  b->BgmDown();
  EXPECT_EQ(save.BgmType, 0);
  EXPECT_EQ(b->shown(), DB::Text("Bgm_Normal"));
}

}  // namespace
}  // namespace alpenglow

// The start-up scene and the load window in the whole game (headless), against the loopback
// server: every question the player sees, in order, and where each answer leads.
#include <gtest/gtest.h>

#include "../shell/game_runner.h"
#include "download_fixture.h"
#include "progress/save_system.h"
#include "shell/util.h"
#include "sound/download/sound_load_sequence.h"
#include "sound/download/ui_load_sound_window.h"
#include "ui/config/ui_config_window.h"
#include "ui/confirm_dialog.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

using testing::DownloadFixture;
using testing::FreshFolder;
using testing::GameRunner;
using State = UILoadSoundWindow::State;

// Waits for a dialog with this title that takes a choice; null when none came.
UIConfirmDialog* WaitForDialog(GameRunner& g, const std::string& title) {
  g.RunUntil([&] {
    UIConfirmDialog* d = UIConfirmDialog::Inst();
    return d != nullptr && d->title_key() == title && d->state() == UIConfirmDialog::State::Wait;
  }, 3000);
  UIConfirmDialog* d = UIConfirmDialog::Inst();
  return d != nullptr && d->title_key() == title && d->state() == UIConfirmDialog::State::Wait ? d : nullptr;
}

// Answers the language question (English) so the start-up goes on to the sound scene.
void PastTheLanguage(GameRunner& g) {
  UIConfirmDialog* d = WaitForDialog(g, "LanguageSelect");
  ASSERT_NE(d, nullptr);
  d->no_button()->Click();
  UIConfirmDialog* sure = WaitForDialog(g, "Confirm");
  ASSERT_NE(sure, nullptr);
  sure->yes_button()->Click();
  ASSERT_TRUE(g.RunUntilScene("LoadSound", 300));
}

void Yes(GameRunner& g, const std::string& title) {
  UIConfirmDialog* d = WaitForDialog(g, title);
  ASSERT_NE(d, nullptr) << title;
  d->yes_button()->Click();
}
void No(GameRunner& g, const std::string& title) {
  UIConfirmDialog* d = WaitForDialog(g, title);
  ASSERT_NE(d, nullptr) << title;
  ASSERT_NE(d->no_button(), nullptr) << title;
  d->no_button()->Click();
}

State WindowState() {
  UILoadSoundWindow* w = UILoadSoundWindow::Inst();
  return w != nullptr ? w->state() : State::Exit;
}

TEST(LoadWindow, MissingBanksAreOfferedDownloadedAndTheGameGoesOnWithMusic) {
  GameRunner g(FreshFolder("load_window_clean"));
  ASSERT_TRUE(g.started());
  DownloadFixture f("load_window_clean");
  PastTheLanguage(g);
  UIConfirmDialog* first = WaitForDialog(g, "SoundLoad_Notice");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UILoadSoundWindow::Inst()->mode(), UILoadSoundWindow::Mode::BeforeTitle);
  EXPECT_EQ(first->yes_button()->text_key(), "Ok");
  EXPECT_EQ(first->no_button()->text_key(), "Wait");
  first->yes_button()->Click();
  EXPECT_EQ(WindowState(), State::Loading);
  UIConfirmDialog* done = WaitForDialog(g, "SoundLoad_Done");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->no_button(), nullptr);
  EXPECT_TRUE(LoadExternalMusicData::Inst().IsLoaded());
  EXPECT_TRUE(SoundManager::Inst().audio().HasCue("Woods1"));
  done->yes_button()->Click();  // "SoundLoad_Next"
  EXPECT_TRUE(g.RunUntilScene("BeforeTitle", 300));
  EXPECT_EQ(UILoadSoundWindow::Inst(), nullptr);  // the scene removed its window
}

TEST(LoadWindow, AllBanksStoredGoesStraightOnWithoutAQuestion) {
  GameRunner g(FreshFolder("load_window_stored"));
  ASSERT_TRUE(g.started());
  DownloadFixture f("load_window_stored");
  for (size_t i = 0; i < f.banks.size(); ++i) {
    std::filesystem::create_directories(f.Stored(static_cast<int>(i)).parent_path());
    std::ofstream(f.Stored(static_cast<int>(i)), std::ios::binary)
        .write(reinterpret_cast<const char*>(f.banks[i].data()), static_cast<std::streamsize>(f.banks[i].size()));
  }
  PastTheLanguage(g);
  EXPECT_TRUE(g.RunUntilScene("BeforeTitle", 300));
  EXPECT_EQ(UILoadSoundWindow::Inst(), nullptr);
  EXPECT_TRUE(f.server.requests().empty());
  EXPECT_TRUE(SoundManager::Inst().audio().HasCue("Stella1"));
}

TEST(LoadWindow, AFailedDownloadOffersARetryAndGivingUpGoesOnWithoutMusic) {
  GameRunner g(FreshFolder("load_window_error"));
  ASSERT_TRUE(g.started());
  DownloadFixture f("load_window_error");
  f.server.Status(f.list.banks[1].name, 404);
  PastTheLanguage(g);
  Yes(g, "SoundLoad_Notice");
  UIConfirmDialog* error = WaitForDialog(g, "SoundLoad_Error");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(WindowState(), State::ConfirmRetry);
  EXPECT_EQ(error->yes_button()->text_key(), "SoundLoad_RetryYes");
  EXPECT_EQ(error->no_button()->text_key(), "SoundLoad_RetryNo");
  // A retry that fails again asks again, having fetched only the missing bank.
  error->yes_button()->Click();
  ASSERT_NE(WaitForDialog(g, "SoundLoad_Error"), nullptr);
  EXPECT_EQ(f.server.requests().size(), 4u);
  // Giving up: the no-sound question; "Wait" goes back to the first question...
  No(g, "SoundLoad_Error");
  EXPECT_EQ(WindowState(), State::ConfirmIgnore);
  No(g, "SoundLoad_NoSound");
  ASSERT_NE(WaitForDialog(g, "SoundLoad_Notice"), nullptr);
  EXPECT_EQ(WindowState(), State::ConfirmIgnore);
  // ...whose "Wait" asks again, and "Ok" there suggests trying later, then the game goes on.
  No(g, "SoundLoad_Notice");
  Yes(g, "SoundLoad_NoSound");
  EXPECT_EQ(WindowState(), State::RetrySuggestion);
  Yes(g, "SoundLoad_Retry");
  EXPECT_TRUE(g.RunUntilScene("BeforeTitle", 300));
  EXPECT_TRUE(LoadExternalMusicData::Inst().BanksMissing());  // the settings window offers it again
}

TEST(LoadWindow, ARetryAfterTheServerIsBackFinishesTheDownload) {
  GameRunner g(FreshFolder("load_window_retry"));
  ASSERT_TRUE(g.started());
  DownloadFixture f("load_window_retry");
  f.server.Status(f.list.banks[2].name, 503);
  PastTheLanguage(g);
  Yes(g, "SoundLoad_Notice");
  ASSERT_NE(WaitForDialog(g, "SoundLoad_Error"), nullptr);
  f.server.Serve(f.list.banks[2].name, f.banks[2]);
  Yes(g, "SoundLoad_Error");
  Yes(g, "SoundLoad_Done");
  EXPECT_TRUE(g.RunUntilScene("BeforeTitle", 300));
  EXPECT_FALSE(LoadExternalMusicData::Inst().BanksMissing());
}

TEST(LoadWindow, TheTitleSettingsOfferTheDownloadOnlyWhileBanksAreMissing) {
  using Button = UIConfigWindow::Button;
  const std::string folder = FreshFolder("load_window_settings");
  SaveData started;
  started.LanguageSelected = true;
  started.SetFlag(SaveFlags::FirstPlayed);
  ASSERT_TRUE(SaveSystem(folder).Save(started).ok);
  GameRunner g(folder);
  ASSERT_TRUE(g.started()) << g.error();
  ASSERT_TRUE(g.RunUntilScene("Title", 2000));
  // Headless lists no banks: nothing is missing, nothing offered.
  UIConfigWindow* w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetButton(Button::DownLoad), nullptr);
  w->CloseCancel();
  g.RunFrames(1);

  DownloadFixture f("load_window_settings");
  w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->GetButton(Button::DownLoad), nullptr);
  w->GetButton(Button::DownLoad)->Click();
  ASSERT_NE(UILoadSoundWindow::Inst(), nullptr);
  EXPECT_EQ(UILoadSoundWindow::Inst()->mode(), UILoadSoundWindow::Mode::TitleConfig);
  Yes(g, "SoundLoad_Notice");
  // Escape belongs to the download's questions while they are open, not to the settings.
  g.world().input().PressKey(engine::KeyFromName("Escape"));
  g.RunFrames(1);
  g.world().input().ReleaseKey(engine::KeyFromName("Escape"));
  EXPECT_EQ(UIConfigWindow::Inst(), w);
  Yes(g, "SoundLoad_Done");
  ASSERT_TRUE(g.RunUntil([] { return UILoadSoundWindow::Inst() == nullptr; }, 300)) << "it goes once answered";
  EXPECT_TRUE(LoadExternalMusicData::Inst().IsLoaded());
  g.RunFrames(2);
  // Every bank is there now: the open window drops the button, a new one has none.
  ASSERT_EQ(UIConfigWindow::Inst(), w);
  EXPECT_EQ(w->GetButton(Button::DownLoad), nullptr);
  EXPECT_NE(w->GetButton(Button::Close), nullptr);
  w->CloseCancel();
  g.RunFrames(1);
  w = UIConfigWindow::Create();
  EXPECT_EQ(w->GetButton(Button::DownLoad), nullptr);
  w->CloseCancel();
  g.RunFrames(1);
  EXPECT_EQ(g.scene(), "Title");
}

}  // namespace
}  // namespace alpenglow

// The settings: the resolutions offered for a display, the window's buttons in each scene, what
// Close, CloseCancel and deleting the save keep, and a relaunch that finds the settings as left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/lang.h"
#include "engine/quality.h"
#include "engine/world.h"
#include "battle/player_status.h"
#include "flow/battle/search_dialog.h"
#include "flow/challenge/challenge_picker.h"
#include "flow/challenge/views/challenge_toast.h"
#include "flow/reward/ui_win.h"
#include "game_runner.h"
#include "core/game_context.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "progress/save_system.h"
#include "sample_cards.h"
#include "shell/util.h"
#include "sound/sound_manager.h"
#include "ui/config/config_controls.h"
#include "ui/config/ui_config_button.h"
#include "ui/config/ui_config_window.h"
#include "ui/confirm_dialog.h"
#include "ui/deck_view.h"
#include "ui/mountain_panel.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;
using Button = UIConfigWindow::Button;

// One display and what the settings must offer for it: `names` from the smallest entry to full
// size, and the aspect factor that ConfigSystem reports.
struct DisplayCase {
  const char* name;
  int width, height;
  std::vector<std::string> names;
  float aspect;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class ResolutionList : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ResolutionList, FractionsOfTheDisplayLandscape) {
  const DisplayCase& c = GetParam();
  GameContext context;  // the list goes with it
  ConfigSystem::Initialize(c.width, c.height);
  std::vector<std::string> names;
  for (const ConfigSystem::Resolution& r : ConfigSystem::Resolutions()) names.push_back(r.name);
  EXPECT_EQ(names, c.names);
  // The factor is the display's shape against 16:9, capped at 1. For 1024 x 768 that is 1.333 /
  // 1.778 = 0.75, while 2560 x 1080 is wider than 16:9 and stays at 1.
  EXPECT_NEAR(ConfigSystem::AspectRatio(), c.aspect, 1e-4f);
  // Stored indices out of the list are clamped; what is stored stays.
  EXPECT_EQ(ConfigSystem::ResolutionAt(5)->name, c.names.back());
  // Five entries have the indices 0 to 4, so 5 and 99 both end on the last one and -3 on the
  // first.
  EXPECT_EQ(ConfigSystem::ResolutionAt(99)->name, c.names.back());
  EXPECT_EQ(ConfigSystem::ResolutionAt(-3)->name, c.names.front());
}

// The entries are 1/2, just under 2/3, 3/4, 4/5 and the whole of the display, cut to whole pixels.
// That is why 1920 x 1080 gives 1279 x 719 and not 1280 x 720. The portrait display has its sides
// swapped first, so it expects the same list as FullHd.
INSTANTIATE_TEST_SUITE_P(
    Displays, ResolutionList,
    ::testing::Values(
        DisplayCase{"FullHd", 1920, 1080, {"960 x 540", "1279 x 719", "1440 x 810", "1536 x 864", "1920 x 1080"}, 1.0f},
        DisplayCase{"FourByThree", 1024, 768, {"512 x 384", "682 x 511", "768 x 576", "819 x 614", "1024 x 768"}, 0.75f},
        DisplayCase{"Portrait", 1080, 1920, {"960 x 540", "1279 x 719", "1440 x 810", "1536 x 864", "1920 x 1080"}, 1.0f},
        DisplayCase{"Wide", 2560, 1080, {"1280 x 540", "1706 x 719", "1920 x 810", "2048 x 864", "2560 x 1080"}, 1.0f}),
    [](const ::testing::TestParamInfo<DisplayCase>& i) { return std::string(i.param.name); });

// A save past the first launch, so the game goes to the title by itself.
void WriteStartedSave(const std::string& folder, const std::function<void(SaveData&)>& adjust = {}) {
  SaveData s;
  s.LanguageSelected = true;
  s.SetFlag(SaveFlags::FirstPlayed);
  // Runs after the first-launch fields are set, so a test can override these too.
  if (adjust) adjust(s);
  SaveSystem store(folder);
  // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
  // and fails later, when the title is not reached.
  ASSERT_TRUE(store.Save(s).ok);
}

// Reads the file on disk and not the running game's copy, so a test sees what was really stored.
// An unreadable file fails the test with its reason and yields a default save, so the caller can
// go on.
SaveData ReadConfigSave(const std::string& folder) {
  SaveDecodeResult r = SaveSystem::ReadFile(folder + "/save.bytes");
  EXPECT_TRUE(r.data) << r.reason;
  return r.data.value_or(SaveData{});
}

// A running game that waits at the title, with its save folder at hand. The save is written before
// the game is built, because the game reads it when it starts; that is also why `game` is a
// pointer filled in the constructor's body.
struct AtTitle {
  explicit AtTitle(const std::string& name, const std::function<void(SaveData&)>& adjust = {})
      : folder(FreshFolder(name)) {
    WriteStartedSave(folder, adjust);
    game = std::make_unique<GameRunner>(folder);
    // ASSERT returns from the function and cannot be used in a constructor, so these checks only
    // record a failure and the test goes on.
    EXPECT_TRUE(game->started()) << game->error();
    EXPECT_TRUE(game->RunUntilScene("Title", 2000)) << game->game().scene_trace();
    game->RunFrames(2);
  }
  std::string folder;
  std::unique_ptr<GameRunner> game;
};

// Walks the enum from 0 up to kCount, so the result is in enum order. Expected lists must be
// written in that order too, or an equal set of buttons fails the comparison.
std::vector<Button> ShownButtons(const UIConfigWindow& w) {
  std::vector<Button> shown;
  for (int i = 0; i < static_cast<int>(Button::kCount); ++i) {
    if (w.IsShown(static_cast<Button>(i))) shown.push_back(static_cast<Button>(i));
  }
  return shown;
}

// Looks the row up by its object's name, so "Config_Quality" finds "Config_QualityRow". The result
// is null when there is no such object or it has no row component, and callers that use it
// directly need the window to be open.
UIConfigRow* Row(const std::string& name) {
  engine::GameObject* o = Util::World()->Find(name + "Row");
  return o != nullptr ? o->GetComponent<UIConfigRow>() : nullptr;
}

// One game goes through all the scenes in turn, and each pass opens a window of its own and closes
// it again before the next scene.
TEST(SettingsWindow, ButtonsFollowTheScene) {
  AtTitle t("config_buttons");
  struct Case {
    Util::Scenes scene;
    std::vector<Button> buttons;
    bool language;
  };
  const std::vector<Case> cases = {
      {Util::Scenes::Title, {Button::Close, Button::DeleteSaveData, Button::License}, true},
      {Util::Scenes::GameMain, {Button::Giveup, Button::Close}, false},
      {Util::Scenes::WorldMap, {Button::ToTitle, Button::Close}, false},
      {Util::Scenes::GameMusic, {Button::MusicClose, Button::MusicReturn}, false},
      {Util::Scenes::BeforeTitle, {Button::Close}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Util::SceneName(c.scene));
    // GameMain is entered directly here, without choosing a climb on the map, so the climb's state
    // is reset by hand first.
    if (c.scene == Util::Scenes::GameMain) PublicData::Inst()->MountainReset();
    // The title is already running when the loop starts, so the first case needs no scene change.
    if (c.scene != Util::Scenes::Title) {
      Util::ChangeScene(c.scene);
      ASSERT_TRUE(t.game->RunUntilScene(Util::SceneName(c.scene), 200));
    }
    UIConfigWindow* w = UIConfigWindow::Create();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ShownButtons(*w), c.buttons);
    for (Button b : c.buttons) EXPECT_NE(w->GetButton(b), nullptr);
    // Not offered in any of these scenes, so the lookup must give null instead of a hidden button.
    EXPECT_EQ(w->GetButton(Button::ExitGame), nullptr);
    ASSERT_NE(Row("Config_Language"), nullptr);
    EXPECT_EQ(Row("Config_Language")->enabled(), c.language);
    EXPECT_TRUE(Util::IsModal()) << "the scene's driver pauses";
    EXPECT_THAT(w->VersionText(), ::testing::StartsWith("ver 0.1.0"));
    // The window is gone only after a further frame. Without that frame the next pass would still
    // meet the old one.
    w->CloseCancel();
    t.game->RunFrames(1);
    EXPECT_EQ(UIConfigWindow::Inst(), nullptr);
  }
}

// Japanese script in a text (kana, kanji, full-width signs: UTF-8 lead bytes E3..E9, EF).
bool HasJapanese(const std::string& s) {
  // The bytes are read as unsigned because plain char may be signed; 0xE3 would then be negative
  // and no comparison would match.
  for (unsigned char c : s) {
    if ((c >= 0xE3 && c <= 0xE9) || c == 0xEF) return true;
  }
  return false;
}

// The texts of the widgets that are filled in once, when they open: the challenge toast, the
// climb's height panel, the deck search and the climb's result list.
std::vector<std::string> SetUpOnceTexts() {
  std::vector<std::string> out;
  engine::World& w = *Util::World();
  for (UIChallengeToast* t : w.FindObjectsOfType<UIChallengeToast>()) {
    out.push_back(t->Message());
    out.push_back(t->LevelName());
  }
  for (UIHeight* h : w.FindObjectsOfType<UIHeight>()) out.push_back(h->challenge_text());
  for (SearchDialog* d : w.FindObjectsOfType<SearchDialog>()) {
    out.push_back(d->title());
    out.push_back(d->button_text());
  }
  for (UIDeckCards* d : w.FindObjectsOfType<UIDeckCards>()) {
    out.push_back(d->challenge_text());
    out.push_back(d->mountain_text());
  }
  return out;
}

// Every text the open windows show now: buttons, the rows' labels and values, dialog titles.
std::vector<std::string> ShownTexts() {
  // Texts are collected anew on each call, so a caller sees the current language. Rows and dialogs
  // give out a key, which is translated here; that shows the table's present text, while the other
  // widgets report the string they hold.
  std::vector<std::string> out;
  engine::World& w = *Util::World();
  for (UIButton* b : w.FindObjectsOfType<UIButton>()) out.push_back(b->ShownText());
  for (UIConfigRow* r : w.FindObjectsOfType<UIConfigRow>()) {
    out.push_back(DB::Text(r->label_key()));
    out.push_back(r->ShownValue());
  }
  for (UIConfirmDialog* d : w.FindObjectsOfType<UIConfirmDialog>()) out.push_back(DB::Text(d->title_key()));
  for (UIWin* win : w.FindObjectsOfType<UIWin>()) {
    out.push_back(win->title());
    out.push_back(win->button_text());
  }
  for (UIChallenge* c : w.FindObjectsOfType<UIChallenge>()) {
    out.push_back(c->ChallengeText());
    out.push_back(c->ChallengeName());
  }
  for (const std::string& s : SetUpOnceTexts()) out.push_back(s);
  return out;
}

TEST(SettingsWindow, SwitchingTheLanguageSwitchesEveryTextOfTheOpenWindowsAtOnce) {
  // Opens one of each kind of window that holds text, then changes the language both ways with all
  // of them still open. A widget that keeps the text from its creation shows up as a string in the
  // wrong script.
  AtTitle t("config_language_switch");
  // Under it, windows that are set up once: the deal's choice window (its item buttons show the
  // offered cards' names) and the challenge picker.
  UIWin* deal = UIWin::Create();
  ASSERT_NE(deal, nullptr);
  const std::vector<DealOffer> offers = {{DealCategory::Card, static_cast<int>(sample_card::Walk)},
                                         {DealCategory::Card, static_cast<int>(sample_card::Food)}};
  // Only the texts matter here, so both callbacks do nothing.
  deal->SetupDeal(offers, 2, [](int) {}, [] {});
  ASSERT_NE(UIChallenge::Create(*Util::World()), nullptr);
  // A climb at challenge level 3 for the height panel and the result list.
  SaveData& save = PublicData::Inst()->MutableSaveData();
  SaveData::Difficulty level;
  level.Current = static_cast<ChallengeLevels>(3);
  // The level is stored per player type, so it goes under the type the save has selected now.
  save.player_difficulty[save.PlayerType] = level;
  PublicData::Inst()->SetMountainLabel("A03");
  UIChallengeToast::ShowIn(*Util::World(), 3);
  UIHeight::Create(*Util::GetUIRoot(), {40.0f, 40.0f}).SetSource(&PublicData::Inst()->Climb(), nullptr);
  PlayerStatus& climber = PublicData::Inst()->GetPlayerStatus();
  climber.Deck = {sample_card::Walk};
  climber.Deck_Picked = {sample_card::Walk};
  ASSERT_NE(SearchDialog::CreateDialog(*Util::World(), SearchDialog::Type::SearchDeck, climber, 1, {}, {}), nullptr);
  UIDeckCards& result = UIDeckCards::Create(*Util::World());
  result.SetStatus(&climber);
  result.Open(UIDeckCards::Type::ResultDeck, {}, {});
  t.game->RunFrames(1);
  // Two texts come from the toast, one from the height panel, two from the search and two from the
  // result list. The exact count catches a widget that was not created, whose texts would
  // otherwise go unchecked without a failure.
  ASSERT_EQ(SetUpOnceTexts().size(), 7u);
  UIConfigWindow* w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  // The window and, over it, the question that deleting the save asks.
  ASSERT_NE(w->GetButton(Button::DeleteSaveData), nullptr);
  // The question is opened only for its texts and is not answered, so the save stays.
  w->GetButton(Button::DeleteSaveData)->Click();
  t.game->RunFrames(2);
  ASSERT_NE(UIConfirmDialog::Inst(), nullptr);
  // English comes first because the game starts in Japanese; this way both passes are a real
  // change and not a repeat of the current language.
  for (auto [lang, japanese] : {std::pair{1, false}, {0, true}}) {
    SCOPED_TRACE(lang);
    w->OnLanguageChanged(lang);
    t.game->RunFrames(1);
    const std::vector<std::string> texts = ShownTexts();
    // A lower bound, so that the loop below cannot pass on an almost empty list.
    EXPECT_GT(texts.size(), 18u);
    int in_japanese = 0;
    for (const std::string& s : texts) {
      // The check is one-sided: in English no text may contain Japanese, but in Japanese some
      // texts rightly have none, such as the value "1920 x 1080". For that pass a minimum count
      // stands in.
      if (!japanese) {
        EXPECT_FALSE(HasJapanese(s)) << s;
      }
      in_japanese += HasJapanese(s) ? 1 : 0;
    }
    if (japanese) {
      EXPECT_GT(in_japanese, 16);
    }
    // Each of these has words in both languages: every one must follow.
    for (const std::string& s : SetUpOnceTexts()) {
      EXPECT_FALSE(s.empty());
      EXPECT_EQ(HasJapanese(s), japanese) << s;
    }
  }
  w->CloseCancel();
  t.game->RunFrames(1);
}

TEST(SettingsWindow, TheWorldMapShowsTheCornerButtonOnceThePlayerMayChoose) {
  AtTitle t("config_map_button");
  ASSERT_NE(UIConfigButton::Inst(), nullptr);
  Util::ChangeScene(Util::Scenes::WorldMap);
  ASSERT_TRUE(t.game->RunUntilScene("WorldMap", 200));
  // The button exists before it shows, so the test waits for its visibility and not for its
  // creation.
  EXPECT_TRUE(t.game->RunUntil([] { return UIConfigButton::Inst()->IsVisible(); }, 600));
}

// Changes in the window take effect at once, but reach the record and the file only through Close.
// The first half cancels a window and the second half closes one, in the same game.
TEST(SettingsWindow, CloseSavesTheChangesAndCloseCancelLeavesTheRecord) {
  AtTitle t("config_close");
  PublicData* pd = PublicData::Inst();
  UIConfigWindow* w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  w->OnVolumeChanged(0.3f);
  w->OnQualityChanged(7);  // clamped to the last level
  w->OnLanguageChanged(1);
  EXPECT_FLOAT_EQ(SoundManager::Inst().MasterVolume(), 0.3f);  // at once
  EXPECT_EQ(engine::CurrentQuality(), engine::QualityLevel::High);
  EXPECT_EQ(Lang::Now, Lang::Type::En);
  w->CloseCancel();
  t.game->RunFrames(1);
  // The record is as it was; what was applied stays until the next title.
  EXPECT_FLOAT_EQ(pd->GetSaveData().config_setting.MasterVolume, 0.8f);
  EXPECT_FLOAT_EQ(SoundManager::Inst().MasterVolume(), 0.3f);
  // The file is checked as well as the record in memory, since a save could change one without the
  // other.
  EXPECT_FLOAT_EQ(ReadConfigSave(t.folder).config_setting.MasterVolume, 0.8f);

  w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->_masterVolume, 0.8f) << "working copies start from the record";
  w->OnVolumeChanged(0.45f);
  w->OnQualityChanged(0);
  w->OnFastModeChanged(true);
  w->OnReducedMotionChanged(true);
  EXPECT_EQ(engine::CurrentQuality(), engine::QualityLevel::Low);
  EXPECT_TRUE(engine::ReducedMotion());
  // Fast mode doubles the flow speed as soon as it is switched on, before the window is closed.
  EXPECT_EQ(ConfigSystem::FlowSpeed(), 2.0f);
  w->Close();
  t.game->RunFrames(1);
  const SaveData::ConfigSetting saved = ReadConfigSave(t.folder).config_setting;
  EXPECT_FLOAT_EQ(saved.MasterVolume, 0.45f);
  EXPECT_EQ(saved.QualityIndex, 0);
  EXPECT_TRUE(saved.FastMode);
  EXPECT_TRUE(saved.ReducedMotion);
  EXPECT_EQ(saved.Language, Lang::Type::Jp) << "the language was changed in the cancelled window only";
  // Puts the default settings back in force, so the low quality and reduced motion chosen above do
  // not stay applied after the test.
  ConfigSystem::Apply(SaveData::ConfigSetting{});
}

TEST(SettingsWindow, AStoredIndexPastTheListShowsAndAppliesTheLastEntry) {
  // Headless the game leaves the screen alone; the test watches what would be applied (in the
  // game's context: the hook goes with the game).
  std::vector<std::string> applied;
  // Created after `applied`, so it is destroyed before it. The hook below holds a reference to
  // that list and must not outlive it.
  AtTitle t("config_index");
  // Set only once the title is reached, so the list starts empty and records just the calls that
  // the test causes.
  ConfigSystem::SetScreenApplier([&applied](int w, int h, bool full) {
    applied.push_back(std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : " window"));
  });
  PublicData* pd = PublicData::Inst();
  pd->TitleReset();  // a reset save: index 5, full screen
  ASSERT_FALSE(applied.empty());
  // The stored 5 is one past the last index, 4, so the full-size entry is applied.
  EXPECT_EQ(applied.back(), "1920x1080 full");
  UIConfigWindow* w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Row("Config_Resolution")->ShownValue(), "1920 x 1080");
  w->OnFullScreenChanged(false);  // at once, as a window of the selected size
  EXPECT_EQ(applied.back(), "1920x1080 window");
  w->OnResolutionChanged(1);
  // Index 1 is the two-thirds entry. The window mode chosen before stays, so changing the size
  // does not return to full screen.
  EXPECT_EQ(applied.back(), "1279x719 window");
  w->Close();
  t.game->RunFrames(1);
  EXPECT_FALSE(ReadConfigSave(t.folder).config_setting.IsFullScreen);
  EXPECT_EQ(ReadConfigSave(t.folder).config_setting.ResolutionIndex, 1);
}

TEST(SettingsWindow, DeletingTheSaveKeepsTheSettingsAndAsksForTheLanguageAgain) {
  // Gives the save some progress to lose; without it the checks for an empty record would pass
  // even if nothing had been deleted.
  AtTitle t("config_delete", [](SaveData& s) {
    s.mountain_cleared = {"A00", "A01"};
    s.SetFlag(SaveFlags::FujiCleared_A);
  });
  UIConfigWindow* w = UIConfigWindow::Create();
  ASSERT_NE(w, nullptr);
  // These two changes are never confirmed with Close. They must still be in the new save, so
  // deleting takes the settings from the open window and not from the old record.
  w->OnVolumeChanged(0.25f);
  w->OnLanguageChanged(1);
  ASSERT_NE(w->GetButton(Button::DeleteSaveData), nullptr);
  w->GetButton(Button::DeleteSaveData)->Click();
  // The dialog exists before it reaches the Wait state, so the test waits for both before it
  // presses a button.
  ASSERT_TRUE(t.game->RunUntil([] {
    UIConfirmDialog* d = UIConfirmDialog::Inst();
    return d != nullptr && d->state() == UIConfirmDialog::State::Wait;
  }, 120));
  EXPECT_EQ(UIConfirmDialog::Inst()->title_key(), "ConfirmDeleteSave");
  UIConfirmDialog::Inst()->yes_button()->Click();
  // The black wipe, then the language question.
  ASSERT_TRUE(t.game->RunUntilScene("LanguageSelect", 400)) << t.game->game().scene_trace();
  const SaveData s = ReadConfigSave(t.folder);
  EXPECT_TRUE(s.mountain_cleared.empty());
  EXPECT_FALSE(s.GetFlag(SaveFlags::FujiCleared_A));
  EXPECT_FALSE(s.LanguageSelected);
  EXPECT_FLOAT_EQ(s.config_setting.MasterVolume, 0.25f);
  EXPECT_EQ(s.config_setting.Language, Lang::Type::En);
  t.game->RunFrames(5);
  ASSERT_NE(UIConfirmDialog::Inst(), nullptr);
  EXPECT_EQ(UIConfirmDialog::Inst()->title_key(), "LanguageSelect");
}

TEST(SettingsWindow, WaitOnAConfirmationOnlyClosesTheQuestion) {
  AtTitle t("config_wait");
  // A copy, not a reference, so it keeps the old values if the live save changes.
  const SaveData before = PublicData::Inst()->GetSaveData();
  UIConfigWindow* w = UIConfigWindow::Create();
  w->GetButton(Button::DeleteSaveData)->Click();
  ASSERT_TRUE(t.game->RunUntil([] {
    UIConfirmDialog* d = UIConfirmDialog::Inst();
    return d != nullptr && d->state() == UIConfirmDialog::State::Wait;
  }, 120));
  UIConfirmDialog::Inst()->no_button()->Click();
  // Gives a wipe that had started by mistake time to show itself before the checks.
  t.game->RunFrames(60);
  EXPECT_EQ(UIConfigWindow::Inst(), w);
  EXPECT_FALSE(w->Wiping());
  EXPECT_EQ(t.game->scene(), "Title");
  // An empty list of differences means that no stored field changed, which covers more than
  // checking single fields.
  EXPECT_EQ(PublicData::Inst()->GetSaveData().StoredFieldDifferences(before), std::vector<std::string>{});
}

// Covers the whole way from the window through the file to a second game, which also has to apply
// the settings by itself when it starts.
TEST(SettingsWindow, ARelaunchFindsTheSettingsAsLeft) {
  const std::string dir = FreshFolder("config_relaunch");
  WriteStartedSave(dir);
  {
    // The inner block ends the first game before the second one opens the same folder, so what the
    // second finds can only come from the saved file.
    GameRunner g(dir);
    ASSERT_TRUE(g.RunUntilScene("Title", 2000));
    UIConfigWindow* w = UIConfigWindow::Create();
    w->OnLanguageChanged(1);
    w->OnVolumeChanged(0.6f);
    w->OnQualityChanged(1);
    w->OnReducedMotionChanged(true);
    w->Close();
    g.RunFrames(2);
  }
  GameRunner again(dir);
  ASSERT_TRUE(again.RunUntilScene("Title", 2000));
  EXPECT_EQ(Lang::Now, Lang::Type::En);
  EXPECT_EQ(engine::CurrentQuality(), engine::QualityLevel::Medium);
  EXPECT_TRUE(engine::ReducedMotion());
  UIConfigWindow* w = UIConfigWindow::Create();
  EXPECT_FLOAT_EQ(w->_masterVolume, 0.6f);
  // The value is read as a shown text, which proves both that index 1 was restored and that the
  // row is already in English.
  EXPECT_EQ(Row("Config_Quality")->ShownValue(), "Medium");
  w->CloseCancel();
  ConfigSystem::Apply(SaveData::ConfigSetting{});
}

}  // namespace
}  // namespace alpenglow

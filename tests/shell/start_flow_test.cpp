// The game from launch to the first playable scene, headless, as a player would go through it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/save_enums.h"
#include "engine/reference_screen.h"
#include "game_runner.h"
#include "log_capture.h"
#include "progress/public_data.h"
#include "progress/save_system.h"
#include "shell/start_sequences.h"
#include "shell/title_backdrop.h"
#include "shell/util.h"
#include "ui/config/ui_config_window.h"
#include "ui/confirm_dialog.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;

const char* kFirstLaunch = R"(
scene LanguageSelect
element LangEn
wait 0.4
tap LangEn
element Ok
wait 0.4
tap Ok
scene Title
element Title_Start 10
wait 1.5
tap Title_Start
)";

const char* kStartAtTitle = R"(
scene Title 20
element Title_Start 10
wait 1.5
tap Title_Start
)";

SaveData ReadSave(const std::string& folder) {
  SaveDecodeResult r = SaveSystem::ReadFile(folder + "/save.bytes");
  EXPECT_TRUE(r.data) << r.reason;
  return r.data.value_or(SaveData{});
}

void WriteSave(const std::string& folder, const SaveData& save) {
  SaveSystem store(folder);
  ASSERT_TRUE(store.Save(save).ok);
}

TEST(StartFlow, FirstLaunchChoosesALanguageAndGoesStraightToTheFirstClimb) {
  const std::string dir = FreshFolder("first_launch");
  {
    GameRunner g(dir, kFirstLaunch);
    ASSERT_TRUE(g.started()) << g.error();
    ASSERT_TRUE(g.RunUntilScene("GameMain", 4000)) << g.game().scene_trace();
    EXPECT_EQ(g.game().scene_trace(),
              "scene: LanguageSelect\nscene: LoadSound\nscene: BeforeTitle\nscene: Title\nscene: GameMain\n");
  }
  SaveData save = ReadSave(dir);
  EXPECT_TRUE(save.LanguageSelected);
  EXPECT_TRUE(save.GetFlag(SaveFlags::FirstPlayed));
  EXPECT_EQ(save.config_setting.Language, Lang::Type::En);

  // The second launch passes the language scene in its first frames, without a dialog, and the
  // title now leads to the world map.
  GameRunner again(dir, kStartAtTitle);
  ASSERT_TRUE(again.started());
  EXPECT_TRUE(again.RunUntilScene("LoadSound", 3));
  EXPECT_EQ(UIConfirmDialog::Inst(), nullptr);
  ASSERT_TRUE(again.RunUntilScene("WorldMap", 4000)) << again.game().scene_trace();
  EXPECT_EQ(Lang::Now, Lang::Type::En);
}

// --lang on a plain launch: the title applies the save's settings, and the asked language holds
// over them; the save keeps its own.
TEST(StartFlow, TheCommandLinesLanguageHoldsOnAPlainLaunchAndTheSaveKeepsItsOwn) {
  const std::string dir = FreshFolder("lang_option");
  SaveData save;
  save.LanguageSelected = true;
  save.SetFlag(SaveFlags::FirstPlayed);
  save.config_setting.Language = Lang::Type::Jp;
  WriteSave(dir, save);
  {
    GameRunner g(dir, kStartAtTitle, [](GameOptions& o) { o.lang = "en"; });
    ASSERT_TRUE(g.started()) << g.error();
    ASSERT_TRUE(g.RunUntilScene("WorldMap", 4000)) << g.game().scene_trace();
    EXPECT_EQ(Lang::Now, Lang::Type::En);
  }
  EXPECT_EQ(ReadSave(dir).config_setting.Language, Lang::Type::Jp);
  // Without it the save decides again.
  GameRunner g(dir, kStartAtTitle);
  ASSERT_TRUE(g.started());
  ASSERT_TRUE(g.RunUntilScene("WorldMap", 4000));
  EXPECT_EQ(Lang::Now, Lang::Type::Jp);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StartFlow, EachLaunchLogsItsStartScenesSavesAndQuitInAFileOfItsOwn) {
  const std::string dir = FreshFolder("launch_log");
  {
    GameRunner g(dir, kFirstLaunch);
    ASSERT_TRUE(g.started()) << g.error();
    ASSERT_TRUE(g.RunUntilScene("GameMain", 4000));
  }
  const std::string first = ReadText(dir + "/alpenglow.log");
  // Its first line says what was started, before the sound or the fonts say anything.
  EXPECT_EQ(first.rfind("[info] Alpenglow ", 0), 0u) << first;
  for (const char* line : {"[info] Alpenglow ", " starting; data folder ", "[info] Scene: LanguageSelect",
                           "[info] Scene: Title", "[info] Scene: GameMain", "[info] Saved ", " quitting"}) {
    EXPECT_NE(first.find(line), std::string::npos) << line << " in\n" << first;
  }
  // Debug lines only when asked for, and never the save's contents.
  EXPECT_EQ(first.find("[debug]"), std::string::npos) << first;
  EXPECT_EQ(first.find("enabled_cards"), std::string::npos) << first;
  // The next launches write files of their own; the earlier ones move back, the oldest go.
  for (int launch = 2; launch <= 7; ++launch) {
    GameRunner g(dir, kStartAtTitle);
    ASSERT_TRUE(g.started());
    g.RunFrames(3);
  }
  EXPECT_EQ(ReadText(dir + "/alpenglow.log").find("Scene: GameMain"), std::string::npos);
  for (int ago = 1; ago <= 4; ++ago) EXPECT_TRUE(std::filesystem::exists(dir + "/alpenglow." + std::to_string(ago) + ".log")) << ago;
  EXPECT_FALSE(std::filesystem::exists(dir + "/alpenglow.5.log"));
}

TEST(StartFlow, WithoutAScriptTheFirstLaunchWaitsAtTheLanguageDialog) {
  GameRunner g(FreshFolder("waits"));
  ASSERT_TRUE(g.started());
  g.RunFrames(600);
  EXPECT_EQ(g.scene(), "LanguageSelect");
  ASSERT_NE(UIConfirmDialog::Inst(), nullptr);
  EXPECT_EQ(UIConfirmDialog::Inst()->title_key(), "LanguageSelect");
}

TEST(StartFlow, TheTitleRoutesByTheSavedFlags) {
  struct Case {
    const char* name;
    std::vector<SaveFlags> flags;
    const char* next;
  };
  const Case cases[] = {
      {"after the first summit, the companion's entry", {SaveFlags::FirstPlayed, SaveFlags::FujiCleared_A}, "FriendEntry"},
      {"once the companion was shown, the map",
       {SaveFlags::FirstPlayed, SaveFlags::FujiCleared_A, SaveFlags::FriendShowed}, "WorldMap"},
      {"an ordinary start, the map", {SaveFlags::FirstPlayed}, "WorldMap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = FreshFolder("routing");
    SaveData save;
    save.LanguageSelected = true;
    for (SaveFlags f : c.flags) save.SetFlag(f);
    WriteSave(dir, save);
    GameRunner g(dir, kStartAtTitle);
    ASSERT_TRUE(g.started());
    ASSERT_TRUE(g.RunUntil([&] { return g.scene() == c.next; }, 4000)) << g.game().scene_trace();
  }
}

// A scripted picture is of the frame the step comes to: the step after it (here the settings'
// key) acts on the next frame, not already in the picture.
TEST(StartFlow, AScriptsPictureIsTakenBeforeTheNextStepActs) {
  const std::string dir = FreshFolder("picture_then_key");
  SaveData save;
  save.LanguageSelected = true;
  save.SetFlag(SaveFlags::FirstPlayed);
  WriteSave(dir, save);
  const std::string shot = dir + "/title.png";
  GameRunner g(dir, "scene Title 20\nelement Title_Start 10\nwait 1.5\nscreenshot " + shot + "\nkey F1\nwait 1\n");
  ASSERT_TRUE(g.started());
  testing::LogCapture log;
  // Headless, the picture's frame is drawn and tells that nothing was written.
  ASSERT_TRUE(g.RunUntil([&] { return log.Has("screenshot not written"); }, 4000));
  EXPECT_EQ(UIConfigWindow::Inst(), nullptr) << "the key acted in the picture's frame";
  ASSERT_TRUE(g.RunUntil([&] { return UIConfigWindow::Inst() != nullptr; }, 30));
}

// The title opens with the camera close on the climber (or, after the main summit, on the
// flag up there with the companion along) and pulls back; a press during that move skips it:
// the camera stands at its end and the logo shows at once. The start button pushes the camera in.
TEST(StartFlow, TheTitleIntroMovesTheCameraAndAPressSkipsIt) {
  struct Case {
    const char* name;
    std::vector<SaveFlags> flags;
    TitleCameraAnime::Clip intro;
  };
  const Case cases[] = {
      {"before the main summit", {SaveFlags::FirstPlayed}, TitleCameraAnime::Clip::Intro},
      {"after it", {SaveFlags::FirstPlayed, SaveFlags::FujiCleared_A, SaveFlags::FriendShowed},
       TitleCameraAnime::Clip::IntroCleared},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = FreshFolder("title_intro");
    SaveData save;
    save.LanguageSelected = true;
    for (SaveFlags f : c.flags) save.SetFlag(f);
    WriteSave(dir, save);
    GameRunner g(dir, "scene Title 20\nframes 10\ntap 700 600\n");
    ASSERT_TRUE(g.started());
    ASSERT_TRUE(g.RunUntil([&] { return TitleSequence::Inst() != nullptr; }, 400));
    const int at = g.frames();
    g.RunFrames(3);
    const TitleSequence* t = TitleSequence::Inst();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->camera().clip(), c.intro);
    EXPECT_GT(t->camera().Shot().Zoom, 1.5f) << "the move starts close";
    engine::GameObject* back = g.world().FindWithTag("TitleBackdrop");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<TitleBackdrop>()->cleared(), c.intro == TitleCameraAnime::Clip::IntroCleared);
    ASSERT_TRUE(g.RunUntil([&] { return TitleSequence::Inst()->mode() == TitleSequence::Mode::Wait; }, 60));
    t = TitleSequence::Inst();
    EXPECT_LT(g.frames() - at, 40) << "the press, not the clock (1.75 s), ended the intro";
    EXPECT_FALSE(t->camera().playing());
    EXPECT_EQ(t->camera().Shot(), TitleShot{});
    EXPECT_EQ(back->GetComponent<TitleBackdrop>()->shot(), TitleShot{});
    g.RunFrames(2);
    EXPECT_FLOAT_EQ(TitleSequence::Inst()->logo_alpha(), 1.0f);
    EXPECT_FLOAT_EQ(TitleSequence::Inst()->logo_sub_alpha(), 1.0f);
    TitleSequence::Inst()->GameStart();
    EXPECT_EQ(TitleSequence::Inst()->camera().clip(), TitleCameraAnime::Clip::StartCamera);
  }
}

TEST(TitleCamera, LayersFollowByDepthAndNeverShowAnEdge) {
  const TitleShot close{{330.0f, 930.0f}, 2.4f};
  EXPECT_EQ(TitleCameraAnime::LayerShot(close, 0.0f), TitleShot{}) << "the sky stays";
  for (float depth : {0.15f, 0.4f, 0.7f, 1.0f}) {
    const TitleShot s = TitleCameraAnime::LayerShot(close, depth);
    // The screen's corners land inside the picture.
    const engine::Vec2 tl = TitleCameraAnime::ToScreen(s, {0.0f, 0.0f});
    const engine::Vec2 br = TitleCameraAnime::ToScreen(s, engine::kReferenceSize);
    EXPECT_LE(tl.x, 0.01f) << depth;
    EXPECT_LE(tl.y, 0.01f) << depth;
    EXPECT_GE(br.x, 1919.99f) << depth;
    EXPECT_GE(br.y, 1079.99f) << depth;
  }
  EXPECT_LT(TitleCameraAnime::LayerShot(close, 0.4f).Zoom, TitleCameraAnime::LayerShot(close, 1.0f).Zoom);
  TitleCameraAnime cam;
  cam.Play(TitleCameraAnime::Clip::Intro);
  cam.Tick(0.5f);
  EXPECT_TRUE(cam.playing());
  cam.Tick(100.0f);
  EXPECT_FALSE(cam.playing());
  EXPECT_EQ(cam.Shot(), TitleShot{});
}

TEST(StartFlow, HoldingThePointerPassesTheBeforeTitleScreenInThreeFrames) {
  const std::string dir = FreshFolder("hold");
  SaveData save;
  save.LanguageSelected = true;
  WriteSave(dir, save);
  GameRunner g(dir, "scene BeforeTitle\nframes 2\npress 960 540\n");
  ASSERT_TRUE(g.started());
  ASSERT_TRUE(g.RunUntilScene("BeforeTitle", 200));
  const int at = g.frames();
  ASSERT_TRUE(g.RunUntilScene("Title", 200));
  EXPECT_LE(g.frames() - at, 2 + 1 + 3 + 1);  // the script's two frames, the press, three states, the load
}

TEST(StartFlow, ADamagedSaveIsKeptAsideAndThePlayerIsTold) {
  const std::string dir = FreshFolder("damaged");
  std::ofstream(dir + "/save.bytes", std::ios::binary) << "this is not a save file at all";
  GameRunner g(dir);
  ASSERT_TRUE(g.started());
  ASSERT_TRUE(g.RunUntil([] { return UIConfirmDialog::Inst() != nullptr; }, 200));
  EXPECT_EQ(UIConfirmDialog::Inst()->title_key(), "SaveDamaged_Title");
  bool kept_aside = false;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("save.bytes.damaged-", 0) == 0) kept_aside = true;
  }
  EXPECT_TRUE(kept_aside);
  // The game waits for the player, then goes on with a fresh record: the language question.
  g.RunFrames(60);
  EXPECT_EQ(UIConfirmDialog::Inst()->title_key(), "SaveDamaged_Title");
  UIConfirmDialog::Inst()->DecideYes();
  ASSERT_TRUE(g.RunUntil(
      [] { return UIConfirmDialog::Inst() != nullptr && UIConfirmDialog::Inst()->title_key() == "LanguageSelect"; }, 300));
}

TEST(StartFlow, SceneChangesKeepThePersistentObjects) {
  const std::string dir = FreshFolder("persistent");
  GameRunner g(dir);
  ASSERT_TRUE(g.started());
  g.RunFrames(2);
  PublicData* pd = PublicData::Inst();
  ASSERT_NE(pd, nullptr);
  pd->SetMountainLabel("A03");
  Util::ChangeScene(Util::Scenes::WorldMap);
  EXPECT_EQ(g.scene(), "LanguageSelect");  // the change waits for the end of the frame
  ASSERT_TRUE(g.RunUntilScene("WorldMap", 3));
  EXPECT_EQ(PublicData::Inst(), pd);
  EXPECT_EQ(PublicData::Inst()->MountainLabel(), "A03");
  EXPECT_EQ(g.world().FindWithTag("ModalRoot")->scene_id(), g.world().scenes().active()->id);
}

}  // namespace
}  // namespace alpenglow

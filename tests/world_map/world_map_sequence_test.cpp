// The world map scene played headless as a player would: reveals, choosing and deciding, the
// climber switch, walking and jumping, and the save of each visit.
#include <gtest/gtest.h>

#include <filesystem>

#include "../flow/deal_camp_fixture.h"
#include "../shell/game_runner.h"
#include "data/db.h"
#include "engine/input_state.h"
#include "progress/save_system.h"
#include "progress/world_map/ui_mountain_info.h"
#include "progress/world_map/world_map_sequence.h"
#include "ui/config/ui_config_button.h"
#include "ui/config/ui_config_window.h"
#include "ui/save_toast.h"

namespace alpenglow {
namespace {

using testing::FlowGame;
using State = WorldMapSequence::State;

// A save past the first climb, as the title leaves it.
void PastTheStart(SaveData& s) {
  s.LanguageSelected = true;
  s.SetFlag(SaveFlags::FirstPlayed);
}

WorldMapSequence* OpenMap(FlowGame& g) {
  if (!g.Open(Util::Scenes::WorldMap)) return nullptr;
  WorldMapSequence* map = nullptr;
  g.RunUntil([&] {
    map = WorldMapSequence::inst();
    return map != nullptr && map->state() == State::Select;
  }, 2000);
  return map != nullptr && map->state() == State::Select ? map : nullptr;
}

SaveData ReadSave(const std::string& folder) {
  SaveDecodeResult r = SaveSystem::ReadFile(folder + "/save.bytes");
  EXPECT_TRUE(r.data) << r.reason;
  return r.data.value_or(SaveData{});
}

std::string FolderOf(FlowGame&) { return PublicData::DataFolder(); }

TEST(WorldMapScene, ClearingTheFirstGroupRevealsTheNextMountainByMountainAndSaves) {
  FlowGame g("reveal");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  g.save().SetCleardMountain("A00", true);
  g.save().SetCleardMountain("A01", true);
  ASSERT_TRUE(g.Open(Util::Scenes::WorldMap));
  ASSERT_TRUE(g.RunUntil([] { return WorldMapSequence::inst() != nullptr; }, 5));
  WorldMapSequence* map = WorldMapSequence::inst();
  ASSERT_TRUE(g.RunUntil([&] { return map->state() == State::MountainOpen_ZoomMountain; }, 200));
  EXPECT_EQ(map->VisibleMountains(), (std::vector<std::string>{"A00", "A01"}));
  // A second of zoom, then the first mountain of group 1 appears; two seconds per mountain.
  g.RunFrames(50);
  EXPECT_EQ(map->VisibleMountains().size(), 2u);
  g.RunFrames(20);
  EXPECT_EQ(map->VisibleMountains(), (std::vector<std::string>{"A00", "A01", "A02"}));
  ASSERT_TRUE(g.RunUntil([&] { return map->state() == State::Select; }, 400));
  EXPECT_EQ(map->VisibleMountains(), (std::vector<std::string>{"A00", "A01", "A02", "A03"}));
  EXPECT_EQ(map->saves(), 1);
  EXPECT_TRUE(map->last_save_ok());
  const SaveData saved = ReadSave(FolderOf(g));
  EXPECT_TRUE(saved.IsOpenedGroup("1"));
  EXPECT_TRUE(saved.IsClearedMountain("A01"));
  // Nothing left to reveal on the next visit.
  ASSERT_NE(OpenMap(g), nullptr);
  EXPECT_TRUE(WorldMapSequence::inst()->need_open_group().empty());
}

TEST(WorldMapScene, DecidingActsOnceAndLeadsToTheDealOrForTheVeryFirstClimbToTheBattle) {
  struct Case {
    const char* mountain;
    int triesBefore;
    const char* scene;
  };
  const Case cases[] = {{"A00", 0, "GameMain"}, {"A00", 1, "GameDeal"}, {"A01", 0, "GameDeal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mountain) + " after " + std::to_string(c.triesBefore));
    FlowGame g(std::string("decide_") + c.mountain + std::to_string(c.triesBefore));
    ASSERT_TRUE(g.started());
    PastTheStart(g.save());
    for (int i = 0; i < c.triesBefore; ++i) g.save().AddMountainTryCount(c.mountain);
    WorldMapSequence* map = OpenMap(g);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->Choose(c.mountain));
    ASSERT_NE(map->info_window(), nullptr);
    EXPECT_EQ(map->info_window()->Mountain()->Label, c.mountain);
    ASSERT_TRUE(map->Choose("Decide"));
    EXPECT_FALSE(map->Choose("Decide")) << "a second decision is refused";
    ASSERT_TRUE(g.RunUntil([&] { return map->state() == State::Done; }, 200));
    // Long frames run several update steps in one frame: still one departure, which the try
    // count shows. The map may be gone after this tick (the next scene has started).
    g.runner().world().Tick(0.35f);
    map = nullptr;
    EXPECT_EQ(g.save().GetMountainTryCount(c.mountain), c.triesBefore + 1);
    EXPECT_EQ(g.save().last_play_mountain_label, c.mountain);
    EXPECT_EQ(g.pd().MountainLabel(), c.mountain);
    ASSERT_TRUE(g.runner().RunUntilScene(c.scene, 60)) << g.scene();
  }
}

TEST(WorldMapScene, KeysMoveBetweenTheMountainsInMapOrderAndOpenDecideOrClose) {
  FlowGame g("keys");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  WorldMapSequence* map = OpenMap(g);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->focused_mountain(), "A00");
  auto key = [&](const char* name) {
    engine::InputState& in = g.runner().world().input();
    in.PressKey(engine::KeyFromName(name));
    g.RunFrames(1);
    in.ReleaseKey(engine::KeyFromName(name));
    g.RunFrames(1);
  };
  key("Right");
  EXPECT_EQ(map->focused_mountain(), "A01");
  key("Right");
  EXPECT_EQ(map->focused_mountain(), "A00") << "the focus goes round";
  key("Return");
  ASSERT_NE(map->info_window(), nullptr);
  EXPECT_EQ(map->info_window()->Mountain()->Label, "A00");
  key("Escape");
  g.RunFrames(2);
  EXPECT_EQ(map->info_window(), nullptr);
  EXPECT_FALSE(map->zoomed());
  key("Return");
  key("Return");
  EXPECT_EQ(map->state(), State::Decided);
}

TEST(WorldMapScene, TheCompanionSeesHerOwnMountainsAndTheFiguresMove) {
  FlowGame g("switch");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  g.save().SetFlag(SaveFlags::FriendShowed);
  g.save().last_play_mountain_label = "A01";
  g.save().SetCleardMountain("A01", true);
  WorldMapSequence* map = OpenMap(g);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->last_mountain()->Label, "A01");
  EXPECT_TRUE(map->climber_panel_shown());
  ASSERT_TRUE(map->Choose("Friend"));
  EXPECT_EQ(g.save().PlayerType, PlayerTypes::Friend);
  EXPECT_FALSE(map->Figure(PlayerTypes::Player).visible());
  EXPECT_EQ(map->VisibleMountains(), (std::vector<std::string>{"B00", "B01"}));
  EXPECT_EQ(map->last_mountain()->Label, "B00") << "B01 is not cleared";
  ASSERT_TRUE(map->Choose("Player"));
  EXPECT_TRUE(map->Figure(PlayerTypes::Player).visible());
  EXPECT_EQ(map->last_mountain()->Label, "A00") << "the number of B00";

  // The next visit, with B01 cleared: the companion stands on the mountain of the same number.
  g.save().last_play_mountain_label = "A01";
  g.save().SetCleardMountain("B01", true);
  map = OpenMap(g);
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->Choose("Friend"));
  EXPECT_EQ(map->last_mountain()->Label, "B01");
}

TEST(WorldMapScene, TheFiguresWalkTheRouteOrJumpWhenThereIsNone) {
  FlowGame g("walk");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  WorldMapSequence* map = OpenMap(g);
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->Choose("A01"));
  const auto& player = map->Figure(PlayerTypes::Player);
  EXPECT_TRUE(player.walking());
  EXPECT_FALSE(player.jumping());
  ASSERT_TRUE(g.RunUntil([&] { return player.state() == world_map::WorldMapCharacter::State::Walk; }, 30));
  ASSERT_TRUE(g.RunUntil([&] { return player.state() == world_map::WorldMapCharacter::State::Stop; }, 600));

  // Without A00's route record the walk back has no way: the figures jump instead of hanging.
  auto& routes = FlowGame::Tables().WorldMapRoute;
  const auto saved = routes;
  std::erase_if(routes, [](const MstWorldMapRoute& r) { return r.Mountain1 == "A00"; });
  ASSERT_TRUE(map->Choose("Close"));
  ASSERT_TRUE(map->Choose("A00"));
  EXPECT_TRUE(player.jumping());
  ASSERT_TRUE(g.RunUntil([&] { return !player.jumping(); }, 120));
  EXPECT_TRUE(player.model_visible());
  routes = saved;
}

TEST(WorldMapScene, ASaveThatCannotBeWrittenIsToldAndTheOldFileStays) {
  FlowGame g("save_fails");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  ASSERT_TRUE(g.pd().Save());
  const std::string folder = FolderOf(g);
  const auto before = std::filesystem::file_size(folder + "/save.bytes");
  // A folder where the store writes its temporary file: the write fails.
  std::filesystem::create_directories(folder + "/save.bytes.tmp/blocked");
  g.save().SetCleardMountain("A00", true);
  WorldMapSequence* map = OpenMap(g);
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->last_save_ok());
  ASSERT_NE(UISaveToast::Inst(), nullptr);
  EXPECT_TRUE(UISaveToast::Inst()->failed());
  EXPECT_STREQ(UISaveToast::Inst()->text_key(), "SaveFailed");
  EXPECT_EQ(std::filesystem::file_size(folder + "/save.bytes"), before);
  EXPECT_FALSE(ReadSave(folder).IsClearedMountain("A00"));
  // Once the way is clear again, the next save gets through.
  std::filesystem::remove_all(folder + "/save.bytes.tmp");
  EXPECT_TRUE(g.pd().Save());
  EXPECT_FALSE(UISaveToast::Inst()->failed());
  EXPECT_TRUE(ReadSave(folder).IsClearedMountain("A00"));
}

// The map shows the settings button in the corner and saves on every visit: the notice of the
// save, told or failed, must leave the button free to see and to tap.
TEST(WorldMapScene, TheSaveNoticeKeepsClearOfTheSettingsButton) {
  FlowGame g("toast_clear");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  ASSERT_NE(OpenMap(g), nullptr);
  const float half = UIConfigButton::kSize * 0.5f;
  const engine::Rect button{UIConfigButton::kRestPosition.x - half, UIConfigButton::kRestPosition.y - half,
                            UIConfigButton::kSize, UIConfigButton::kSize};
  for (bool written : {true, false}) {
    UISaveToast* toast = UISaveToast::Inst();
    ASSERT_NE(toast, nullptr);
    toast->Show(written);
    g.RunFrames(40);  // slid in and standing
    ASSERT_TRUE(toast->showing());
    const engine::Rect r = toast->object().WorldRect();
    EXPECT_TRUE(r.x + r.w <= button.x || r.y >= button.y + button.h)
        << (written ? "saved" : "failed") << " notice reaches x " << r.x + r.w << " over the button at " << button.x;
    EXPECT_GE(r.x, 0.0f);
  }
}

// The map saves on every visit, and the player may open the settings at once: the window covers
// the told save's notice (not the other way round); a failed save stays above every window.
TEST(WorldMapScene, TheSettingsWindowCoversAToldSaveButNotAFailedOne) {
  FlowGame g("toast_under_window");
  ASSERT_TRUE(g.started());
  PastTheStart(g.save());
  ASSERT_NE(OpenMap(g), nullptr);
  UIConfigWindow* window = UIConfigWindow::Create();
  ASSERT_NE(window, nullptr);
  g.RunFrames(2);
  // Both stand at the top of the tree, where the draw order decides.
  const engine::GameObject* layer = window->object().parent();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->parent(), nullptr);
  for (bool written : {true, false}) {
    UISaveToast* toast = UISaveToast::Inst();
    ASSERT_NE(toast, nullptr);
    toast->Show(written);
    g.RunFrames(2);
    ASSERT_EQ(toast->object().parent(), nullptr);
    EXPECT_EQ(toast->object().draw_order() < layer->draw_order(), written) << (written ? "saved" : "failed");
  }
}

}  // namespace
}  // namespace alpenglow

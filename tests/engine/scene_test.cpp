/*
 * Drives scene loading through a World and checks which objects, events and clock values result.
 * The fixture registers four scenes whose factories each create one named root, so finding that
 * root shows whether the scene's objects exist. Load and Unload requests take effect when the
 * frame ends; LoadNow acts at once unless a frame is in progress. An observer writes loads and
 * unloads into a list, which lets a test check their order as well.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "log_capture.h"
#include "recorder.h"

namespace alpenglow::engine {
namespace {

// Each scene builds one root named after itself.
SceneManager::Factory Builds(const std::string& root_name) {
  // The name is captured by value because the factory is kept and called at load time, long after
  // the caller's temporary string has gone.
  return [root_name](World& world, const SceneInfo&) { world.CreateObject(root_name); };
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes.Register("LanguageSelect", "Scenes/LanguageSelect", Builds("LanguageRoot"));
    scenes.Register("Title", "Scenes/Title", Builds("TitleRoot"));
    scenes.Register("Resident", "Scenes/Resident", Builds("ResidentRoot"));
    // Position 10 leaves a gap after the first three scenes, which the tests use to check that an
    // unfilled position such as 5 is refused.
    scenes.RegisterAt(10, "WorldMap", "Scenes/WorldMap", Builds("MapRoot"));
    scenes.AddObserver([this](const SceneEvent& e) {
      events.push_back((e.kind == SceneEvent::Kind::Loaded ? "loaded " : "unloaded ") + e.scene->name);
    });
  }
  World world;
  // Refers into world, so world has to be declared first.
  SceneManager& scenes = world.scenes();
  std::vector<std::string> events;
};

TEST_F(SceneTest, LoadTakesEffectAfterTheFrame) {
  ASSERT_TRUE(scenes.LoadNow("LanguageSelect"));
  world.RunFrame(1.0f / 60.0f);
  // Load accepts the request but leaves both scenes as they are until EndFrame. The old root must
  // then go before the new scene is reported, as the event order below requires.
  EXPECT_TRUE(scenes.Load("Title"));
  EXPECT_NE(world.Find("LanguageRoot"), nullptr);
  EXPECT_EQ(world.Find("TitleRoot"), nullptr);
  world.EndFrame();
  EXPECT_EQ(world.Find("LanguageRoot"), nullptr);
  EXPECT_NE(world.Find("TitleRoot"), nullptr);
  EXPECT_EQ(scenes.active()->name, "Title");
  EXPECT_EQ(events, (std::vector<std::string>{"loaded LanguageSelect", "unloaded LanguageSelect", "loaded Title"}));
}

TEST_F(SceneTest, LoadsByListPositionAndPath) {
  ASSERT_TRUE(scenes.Load(10));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(scenes.active()->name, "WorldMap");
  EXPECT_EQ(scenes.active()->list_index, 10);
  ASSERT_TRUE(scenes.Load("Scenes/Title"));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(scenes.active()->name, "Title");
}

TEST_F(SceneTest, UnknownScenesChangeNothing) {
  alpenglow::testing::LogCapture log;
  scenes.LoadNow("Title");
  EXPECT_FALSE(scenes.Load("Nowhere"));
  EXPECT_FALSE(scenes.Load(5));   // a gap in the list
  EXPECT_FALSE(scenes.Load(99));
  EXPECT_FALSE(scenes.Load(-1));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(scenes.active()->name, "Title");
  // One error for each of the four refused calls; the successful LoadNow adds none.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(SceneTest, PersistentObjectsSurviveSingleLoads) {
  scenes.LoadNow("LanguageSelect");
  GameObject& run_state = world.CreateObject("PublicData");
  GameObject& child = world.CreateObject("SaveData", &run_state);
  world.MarkPersistent(&child);  // marking a child keeps its whole tree
  // A handle can be tested after its object has gone, which the plain reference run_state cannot.
  Handle<GameObject> keep = run_state.handle();
  scenes.Load("Title");
  world.Tick(1.0f / 60.0f);
  // A second single load shows that the mark lasts and is not used up by the first.
  scenes.Load(10);
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(keep);
  EXPECT_NE(world.Find("PublicData/SaveData"), nullptr);
  EXPECT_EQ(keep->scene_id(), 0);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  scenes.LoadNow("LanguageSelect");
  scenes.Load("Resident", LoadMode::Additive);
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(scenes.IsLoaded("Resident"));
  EXPECT_EQ(scenes.active()->name, "LanguageSelect");
  EXPECT_NE(world.Find("LanguageRoot"), nullptr);
  EXPECT_NE(world.Find("ResidentRoot"), nullptr);
  // The active scene itself can be unloaded while an additive one stays. The removal waits for the
  // end of the next tick, like a load.
  EXPECT_TRUE(scenes.Unload("LanguageSelect"));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(world.Find("LanguageRoot"), nullptr);
  EXPECT_NE(world.Find("ResidentRoot"), nullptr);
  EXPECT_FALSE(scenes.IsLoaded("LanguageSelect"));
}

TEST_F(SceneTest, SingleLoadUnloadsAdditiveScenesToo) {
  scenes.LoadNow("LanguageSelect");
  scenes.LoadNow("Resident", LoadMode::Additive);
  scenes.LoadNow("Title");
  EXPECT_EQ(scenes.loaded().size(), 1u);
  EXPECT_EQ(world.Find("ResidentRoot"), nullptr);
}

TEST_F(SceneTest, TimeSinceSceneLoadRestartsOnSingleLoads) {
  scenes.LoadNow("LanguageSelect");
  for (int i = 0; i < 30; ++i) world.Tick(1.0f / 60.0f);
  // Thirty steps of a sixtieth make 0.5; the tolerance absorbs the rounding of the summed float
  // steps.
  EXPECT_NEAR(world.time().time_since_scene_load, 0.5, 1e-4);
  scenes.Load("Resident", LoadMode::Additive);
  world.Tick(1.0f / 60.0f);
  // An additive load leaves the clock running, so it now stands near 31/60, about 0.517.
  EXPECT_GT(world.time().time_since_scene_load, 0.5);
  scenes.Load("Title");
  world.Tick(1.0f / 60.0f);
  // The scene changes at the end of the tick, after that tick's time was added, so the clock reads
  // exactly zero until the next one.
  EXPECT_DOUBLE_EQ(world.time().time_since_scene_load, 0.0);
  world.Tick(1.0f / 60.0f);
  EXPECT_NEAR(world.time().time_since_scene_load, 1.0 / 60.0, 1e-6);
}

TEST_F(SceneTest, LoadNowInsideAFrameWaitsForTheEnd) {
  alpenglow::testing::LogCapture log;
  scenes.LoadNow("LanguageSelect");
  world.RunFrame(1.0f / 60.0f);
  // Between RunFrame and EndFrame this behaves like Load: it returns true, leaves the old scene in
  // place until the frame ends, and logs one warning.
  EXPECT_TRUE(scenes.LoadNow("Title"));
  EXPECT_NE(world.Find("LanguageRoot"), nullptr);
  world.EndFrame();
  EXPECT_EQ(scenes.active()->name, "Title");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A cleared world is as new: persistent objects are gone (with their OnDestroy), nothing made
// before fires afterwards, no scene is loaded and the clock starts again; its scenes still load.
TEST_F(SceneTest, ClearLeavesTheWorldAsNewWithItsSceneList) {
  testing::HookLog hooks = testing::MakeHookLog();
  ASSERT_TRUE(scenes.LoadNow("Title"));
  GameObject& keep = world.CreateObject("Keep");
  world.MarkPersistent(&keep);
  keep.AddComponent<testing::Recorder>(hooks, "keep");
  int fired = 0;
  world.After(nullptr, 0.05f, [&fired] { ++fired; });
  world.tweens().Float(nullptr, 0.0f, 1.0f, 0.05f, [&fired](float) { ++fired; });
  // Shorter than the 0.05 seconds of the timer and the tween, so both are still pending when the
  // world is cleared.
  world.Tick(0.02f);
  // Discards calls made so far, as the tween may already have reported a value. What is counted
  // from here on happened after Clear.
  fired = 0;
  world.LayerIndex("Ground");
  world.Clear();
  EXPECT_EQ(world.object_count(), 0u);
  EXPECT_EQ(hooks->back(), "keep.OnDestroy");
  EXPECT_EQ(scenes.active(), nullptr);
  EXPECT_EQ(world.time().time, 0.0);
  EXPECT_EQ(world.time().frame, 0);
  EXPECT_EQ(world.LayerName(1), "");
  // Drops the events recorded up to and including Clear, so an empty list at the end means that
  // the last load was not observed.
  events.clear();
  // Goes past the 0.05 second mark of both the timer and the tween, so a survivor would have
  // fired.
  world.Tick(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(world.timers().count() + world.tweens().count() + world.routines().count(), 0u);
  // The observers went too: the next load is seen by nobody.
  ASSERT_TRUE(scenes.LoadNow("Title"));
  EXPECT_NE(world.Find("TitleRoot"), nullptr);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace alpenglow::engine

/*
 * Runs the whole App headless and checks what its frames leave behind: scene changes, time,
 * counters, screenshots and services. Run goes on until the script quits or the frame limit is
 * reached, while some tests call Frame themselves to look at single steps. A screenshot request
 * waits for the next frame, which answers through the callback before the frame count goes up. The
 * temporary data folder is declared before the App and so outlives it.
 */
#include "engine/app.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/draw_components.h"
#include "engine/reference_screen.h"
#include "engine/version.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace alpenglow::engine {
namespace {

AppConfig Headless(const alpenglow::testing::TempFolder& folder) {
  AppConfig c;
  c.headless = true;
  c.data_folder = folder.path();
  // Zero sets no limit, so a test that calls Run with it needs another way to stop, such as Quit
  // in the script.
  c.max_frames = 0;
  return c;
}

class TapToChange : public Component {
 protected:
  void Update() override {
    if (input().pointer_down()) world().scenes().Load("Title");
  }
};

TEST(App, HeadlessRunsScenesOnTheFixedStep) {
  alpenglow::testing::TempFolder folder;
  App app(Headless(folder));
  ASSERT_TRUE(app.Init());
  EXPECT_EQ(App::Current(), &app);
  std::vector<std::string> trace;
  // Added before the first load, so that LanguageSelect is in the trace as well.
  app.world().scenes().AddObserver([&](const SceneEvent& e) {
    if (e.kind == SceneEvent::Kind::Loaded) trace.push_back("scene: " + e.scene->name);
  });
  app.world().scenes().Register("LanguageSelect", "", [](World& w, const SceneInfo&) {
    GameObject& o = w.CreateObject("Driver");
    o.AddComponent<TapToChange>();
    o.SetSize({100, 40});
    // Gives the renderer something to draw: the rects counter checked at the end must rise even
    // without a window.
    o.AddComponent<ImageView>(Color::White());
  });
  app.world().scenes().Register("Title", "", [](World& w, const SceneInfo&) { w.CreateObject("TitleDriver"); });
  ASSERT_TRUE(app.world().scenes().LoadNow("LanguageSelect"));
  // Half a second is about 30 steps of 1/60 s. The three frames after the tap leave room for the
  // change of scene before the script quits.
  app.script().Wait(0.5f).Tap(kReferenceCentre).WaitFrames(3).Quit();
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"scene: LanguageSelect", "scene: Title"}));
  EXPECT_NE(app.world().Find("TitleDriver"), nullptr);
  // World time follows the number of frames, not the clock on the wall: 30 frames are 0.5 s
  // however fast they ran.
  EXPECT_NEAR(app.world().time().time, static_cast<double>(app.frames()) / 60.0, 1e-3);
  EXPECT_TRUE(app.renderer().headless());
  EXPECT_GT(app.renderer().counters().rects, 0);
}

TEST(App, MaxFramesStopsTheRun) {
  alpenglow::testing::TempFolder folder;
  AppConfig c = Headless(folder);
  c.max_frames = 5;
  App app(c);
  // Init is not called here, so Run has to bring the App up by itself.
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.frames(), 5);
}

TEST(App, HeadlessScreenshotReportsThatThereIsNoPicture) {
  alpenglow::testing::TempFolder folder;
  alpenglow::testing::LogCapture log;
  AppConfig c = Headless(folder);
  c.max_frames = 2;
  App app(c);
  ASSERT_TRUE(app.Init());
  // Optional, to tell a callback that reported false from one that was not called.
  std::optional<bool> result;
  app.RequestScreenshot(folder.File("shot.png"), [&](bool ok) { result = ok; });
  app.Run();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  EXPECT_FALSE(std::filesystem::exists(folder.File("shot.png")));
}

// Drawing only every eighth frame, a picture asked for between them is still taken on the frame
// asked, which is drawn for it.
TEST(App, AScreenshotIsTakenOnTheFrameAskedWhateverDrawEverySays) {
  alpenglow::testing::TempFolder folder;
  alpenglow::testing::LogCapture log;
  AppConfig c = Headless(folder);
  c.draw_every = 8;
  App app(c);
  ASSERT_TRUE(app.Init());
  for (int frame = 0; frame < 3; ++frame) app.Frame();
  // The baseline after frames 0 to 2; the checks below count the presents added to it.
  const long long presents = app.platform().render_backend().counters().presents;
  int answered_on = -1;
  app.RequestScreenshot(folder.File("shot.png"), [&](bool) { answered_on = app.frames(); });
  app.Frame();
  // Three frames are done, so the fourth has the number 3, which is no multiple of 8 and would not
  // be drawn without the request.
  EXPECT_EQ(answered_on, 3);
  EXPECT_EQ(app.platform().render_backend().counters().presents, presents + 1);
  app.Frame();
  EXPECT_EQ(app.platform().render_backend().counters().presents, presents + 1) << "the frames between stay undrawn";
}

// Two scripted pictures in one frame (or a script's and the command line's): both are taken.
TEST(App, EveryScreenshotAskedForBeforeAFrameIsTakenOnIt) {
  alpenglow::testing::TempFolder folder;
  alpenglow::testing::LogCapture log;
  App app(Headless(folder));
  ASSERT_TRUE(app.Init());
  std::vector<std::pair<std::string, long long>> answered;
  for (const char* name : {"first.png", "second.png"}) {
    // The name is captured by value because the loop variable changes before the callbacks run,
    // which is not until Frame below.
    app.RequestScreenshot(folder.File(name), [&answered, &app, name](bool) { answered.emplace_back(name, app.frames()); });
  }
  app.Frame();
  const std::vector<std::pair<std::string, long long>> both{{"first.png", 0}, {"second.png", 0}};
  EXPECT_EQ(answered, both);
}

TEST(App, ServicesAreReachableFromTheWorld) {
  alpenglow::testing::TempFolder folder;
  App app(Headless(folder));
  ASSERT_TRUE(app.Init());
  const Services& s = app.world().services();
  EXPECT_EQ(s.renderer, &app.renderer());
  EXPECT_EQ(s.text, &app.text());
  EXPECT_EQ(s.audio, &app.audio());
  EXPECT_EQ(s.storage->folder(), folder.path());
  EXPECT_TRUE(app.audio().silent());
}

TEST(App, HeadlessOffersItsOutputSizeAsTheOnlyResolution) {
  alpenglow::testing::TempFolder folder;
  App app(Headless(folder));
  ASSERT_TRUE(app.Init());
  EXPECT_EQ(app.platform().Resolutions(), (std::vector<std::pair<int, int>>{{1920, 1080}}));
}

TEST(App, VersionComesFromTheBuild) {
  std::string_view v = AppVersion();
  // Two dots mean three parts; the numbers themselves are left open, so a new version does not
  // break the test.
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
}

}  // namespace
}  // namespace alpenglow::engine

// The deal scene of the real game: language chosen and title passed by a script, then a climb of
// the given mountain opened at its deal, with screenshots of the talk, the offers and a taking.
#include "common/preview_shot.h"
#include "deal_scene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

// Each call of the frame callback advances the whole game by one frame, so the game can move on
// while the picture is being taken.
bool ShotOf(Game& g, const std::string& path) { return preview::Shot(g.app(), path, [&g] { g.Frame(); }); }

// Gives an empty name while no scene is active, so a wait for "Title" or "GameDeal" simply goes
// on.
std::string ActiveScene(Game& g) {
  const engine::SceneInfo* s = g.app().world().scenes().active();
  return s != nullptr ? s->name : "";
}

// The condition is tested before each frame, so nothing advances if it already holds. It gives up
// early when Frame() returns false, and tests once more after the last frame, so a change made by
// that frame still counts.
bool FramesUntil(Game& g, const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    if (!g.Frame()) return false;
  }
  return done();
}

// The pointer moves, presses and releases in separate frames so that the game sees each step on
// its own. A name that isn't found is only printed: the caller isn't told and goes on.
void TapName(Game& g, const std::string& name) {
  engine::GameObject* o = g.app().world().Find(name);
  if (o == nullptr) {
    std::printf("no object %s\n", name.c_str());
    return;
  }
  engine::InputState& in = g.app().world().input();
  in.MovePointer(o->WorldRect().Center());
  g.Frame();
  in.PressPointer();
  g.Frame();
  in.ReleasePointer();
  for (int i = 0; i < 3; ++i) g.Frame();
}

}  // namespace

bool RunDealScene(const std::string& iAsset, const std::string& iOut, const std::string& iLang, int iWidth, int iHeight,
                  const std::string& iMountain) {
  const std::string folder = (std::filesystem::temp_directory_path() / "alpenglow-window-preview-deal").string();
  // Start from an empty data folder: with a save left by an earlier run the language choice, which
  // the script waits for, might not come up.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  GameOptions o;
  o.data_dir = folder;
  o.seed = 3;
  o.fast = true;
  o.asset_file = iAsset;
  o.window_width = iWidth;
  o.window_height = iHeight;
  o.script_file = folder + "/start.script";
  const std::string lang = iLang == "jp" ? "LangJp" : "LangEn";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before the game is created.
  std::ofstream(o.script_file) << "scene LanguageSelect\nelement " << lang << "\nwait 0.5\ntap " << lang
                               << "\nelement Ok\nwait 1\ntap Ok\nscene Title 20\n";
  Game g(o);
  std::string error;
  if (!g.Start(error)) {
    std::fprintf(stderr, "the game did not start: %s\n", error.c_str());
    return false;
  }
  if (!FramesUntil(g, [&] { return ActiveScene(g) == "Title"; }, 3000)) return false;
  for (int i = 0; i < 60; ++i) g.Frame();
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return false;
  pd->SetMountainLabel(iMountain);
  pd->MountainReset();
  Util::ChangeScene(Util::Scenes::GameDeal);
  if (!FramesUntil(g, [&] { return ActiveScene(g) == "GameDeal"; }, 600)) return false;
  const std::string tag = "_" + iMountain + "_" + iLang + "_" + std::to_string(iWidth) + "x" + std::to_string(iHeight);
  bool ok = true;
  engine::World& w = g.app().world();
  // The talk is optional: if none appears within 400 frames, its picture is left out and the run
  // can still succeed.
  if (FramesUntil(g, [&] { return w.Find("DealTalk") != nullptr; }, 400)) {
    for (int i = 0; i < 150; ++i) g.Frame();
    ok &= ShotOf(g, iOut + "/scene_talk" + tag + ".png");
    // Every page: the first press shows it whole, the next turns it.
    for (int i = 0; i < 12 && w.Find("DealTalk") != nullptr; ++i) {
      // At two presses a page, twelve cover six pages; the loop ends sooner once the balloon is
      // gone.
      TapName(g, "DealTalk");
      for (int k = 0; k < 20; ++k) g.Frame();
    }
  }
  if (!FramesUntil(g, [&] { return w.Find("DealOffer0") != nullptr; }, 600)) return false;
  for (int i = 0; i < 70; ++i) g.Frame();
  ok &= ShotOf(g, iOut + "/scene_deal" + tag + ".png");
  // Taking an offer needs two taps, the first only selecting it. Offer 0 gets both, while offer 4
  // gets one.
  TapName(g, "DealOffer0");
  TapName(g, "DealOffer0");
  TapName(g, "DealOffer4");
  for (int i = 0; i < 40; ++i) g.Frame();
  ok &= ShotOf(g, iOut + "/scene_deal_taken" + tag + ".png");
  return ok;
}

}  // namespace alpenglow

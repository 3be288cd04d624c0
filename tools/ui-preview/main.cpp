// Draws the battle widgets and writes PNG screenshots:
//   alpenglow-ui-preview <master.bin> <out-dir> [en|jp] [width height]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/preview_shot.h"
#include "data/data_asset.h"
#include "data/db.h"
#include "data/lang.h"
#include "engine/app.h"
#include "engine/reference_screen.h"
#include "preview_scene.h"

using namespace alpenglow;

using preview::Frames;
using preview::Shot;

namespace {



}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <master.bin> <out-dir> [en|jp] [width height]\n", argv[0]);
    return 2;
  }
  MasterBuildResult data = LoadDataAsset(argv[1]);
  if (!data.data) {
    std::fprintf(stderr, "cannot load the data asset %s\n", argv[1]);
    return 1;
  }
  DB::Install(data.data);
  const std::string out = argv[2];
  const std::string lang = argc > 3 ? argv[3] : "en";
  Lang::Now = lang == "jp" ? Lang::Type::Jp : Lang::Type::En;
  engine::AppConfig config;
  config.window.width = argc > 5 ? std::atoi(argv[4]) : static_cast<int>(engine::kReferenceWidth);
  config.window.height = argc > 5 ? std::atoi(argv[5]) : static_cast<int>(engine::kReferenceHeight);
  config.window.vsync = false;
  config.sound = false;
  config.clock = engine::ClockMode::Fixed;
  config.clear_color = {30, 34, 52, 255};
  engine::App app(config);
  if (!app.Init()) {
    std::fprintf(stderr, "no window (run under xvfb-run)\n");
    return 1;
  }
  const std::string size = std::to_string(config.window.width) + "x" + std::to_string(config.window.height);
  bool ok = true;
  {
    auto climb = BuildBattlePreview(app);
    engine::InputState& in = app.world().input();
    Frames(app, 150);  // the mountain panel fades in
    // A first tap on the third card: it lifts and explains itself.
    in.MovePointer({960.0f, 880.0f});
    Frames(app, 2);
    in.PressPointer();
    Frames(app, 1);
    in.ReleasePointer();
    Frames(app, 40);
    ok &= Shot(app, out + "/battle_" + lang + "_" + size + ".png");
    // A gear and a hazard explain themselves on a tap as well.
    in.MovePointer({1160.0f, 210.0f});
    Frames(app, 2);
    in.PressPointer();
    Frames(app, 1);
    in.ReleasePointer();
    Frames(app, 30);
    ok &= Shot(app, out + "/forecast_help_" + lang + "_" + size + ".png");
    // What a steady frame costs: text laid out or rendered again, and draw submissions.
    const engine::TextStats before = app.text().stats();
    const engine::DrawCounters drawn_before = app.renderer().counters();
    Frames(app, 60);
    const engine::TextStats after = app.text().stats();
    const engine::DrawCounters drawn_after = app.renderer().counters();
    std::printf("60 steady frames: %lld layouts and %lld text textures made again; per frame %lld batches, %lld text blocks\n",
                after.layout_misses - before.layout_misses, after.texture_renders - before.texture_renders,
                (drawn_after.batches - drawn_before.batches) / 60, (drawn_after.texts - drawn_before.texts) / 60);
    BuildListPreview(app, *climb);
    Frames(app, 40);
    ok &= Shot(app, out + "/deck_view_" + lang + "_" + size + ".png");
    BuildLongNamesPreview(app, *climb);
    Frames(app, 40);
    ok &= Shot(app, out + "/long_names_" + lang + "_" + size + ".png");
    BuildOffersPreview(app, *climb);
    in.MovePointer({620.0f, 640.0f});  // the first gear for sale explains itself
    Frames(app, 90);
    ok &= Shot(app, out + "/offers_" + lang + "_" + size + ".png");
  }
  BuildPictureGallery(app);
  Frames(app, 5);
  ok &= Shot(app, out + "/pictures_" + size + ".png");
  return ok ? 0 : 1;
}

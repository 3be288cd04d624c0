// Draws places of the stage and writes PNG screenshots:
//   alpenglow-stage-preview <out-dir> [<master.bin> <label>...]
//   alpenglow-stage-preview --compare <out-dir> <master.bin> <label> <label>
//   ALPENGLOW_RIDGE_CACHE=1 draws the far ridges from their cached layers.
// Without a data asset it draws our sample places. Each place gets three pictures: the round's
// start, the middle of an action (stones, floating numbers) and the win framing. --compare
// also puts the action pictures of two places side by side in one picture
// (compare_<a>_<b>.png), to check that two mountains do not look alike.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/preview_shot.h"
#include "data/climb_enums.h"
#include "data/data_asset.h"
#include "data/db.h"
#include "demo_places.h"
#include "engine/app.h"
#include "engine/draw_components.h"
#include "engine/reference_screen.h"
#include "presentation/effect_system.h"
#include "presentation/game_director.h"
#include "presentation/stage.h"

using namespace alpenglow;
using presentation::EffectSystem;
using presentation::Player;
using presentation::Stage;

using preview::Frames;
using preview::Shot;

namespace {



// A round of the stage: start, one walking action with its numbers and stones, then the win.
bool ShowPlace(engine::App& app, const MstMountLocationEntity& record, EnemyAttack::Type hazard, const std::string& out) {
  engine::World& world = app.world();
  engine::GameObject& root = world.CreateObject("Stage");
  Stage& stage = root.AddComponent<Stage>();
  stage.SetPlace(record);
  const char* cache = std::getenv("ALPENGLOW_RIDGE_CACHE");
  stage.ridge_cache().SetEnabled(cache != nullptr && std::string(cache) == "1");
  stage.SetupCharacters(false, true);
  stage.SetHazard(hazard);
  stage.PlaceAtStart(0.0f);
  int pool = 0;
  stage.SetOnStoneLanded([&pool] { ++pool; });
  bool ok = true;
  std::string base = out + "/stage_" + record.Label;

  Frames(app, 90);
  stage.Hazard()->Play("Ready");
  Frames(app, 30);
  ok &= Shot(app, base + "_start.png");

  // The action: the hazard strikes, the climber walks, numbers float, stones fly.
  stage.Hazard()->Play("Attack");
  EffectSystem::Create(std::string(EffectSystem::EffectPath) + "EFE_" + EnumName(hazard) + "_Attack", stage.Hazard()->Center());
  Frames(app, 30);
  stage.Climber()->Move(Player::MoveType::Walk);
  EffectSystem::CreateText(EffectiveType::DamageText, stage.Climber()->Center(), "7");
  Frames(app, 20);
  EffectSystem::Create(EffectiveType::Attack, stage.Hazard()->Center());
  stage.Hazard()->DamageAnim(24, false);
  EffectSystem::CreateText(EffectiveType::DamageText, stage.Hazard()->Center(), "24");
  EffectSystem::CreateText(EffectiveType::HealText, stage.Climber()->Center() + presentation::Vec3{-0.4f, 0.5f, 0.0f}, "12");
  EffectSystem::Create(EffectiveType::Heal, stage.Climber()->Center());
  stage.ThrowStones(14, 24);
  Frames(app, 24);
  ok &= Shot(app, base + "_action.png");

  // The win: the hazard goes, the camera swings wide, the climber cheers.
  Frames(app, 40);
  stage.Climber()->Stop();
  stage.Hazard()->DamageAnim(30, true);
  stage.Camera().IsWin = true;
  stage.Camera().Interporate = 0.75f;
  stage.Climber()->animator().CrossFadeInFixedTime("Clear", 0.075f);
  if (stage.Companion()) stage.Companion()->Clear();
  Frames(app, 110);
  ok &= Shot(app, base + "_win.png");
  std::printf("%s: %d stones landed\n", record.Label.c_str(), pool);

  world.Destroy(&root);
  Frames(app, 2);
  return ok;
}

// Two pictures, each at half size, next to each other.
bool SideBySide(const std::string& a, const std::string& b, const std::string& path) {
  SDL_Surface* left = IMG_Load(a.c_str());
  SDL_Surface* right = IMG_Load(b.c_str());
  bool ok = false;
  if (left && right) {
    SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, left->w / 2 + right->w / 2 + 8, std::max(left->h, right->h) / 2, 32,
                                                       SDL_PIXELFORMAT_RGBA32);
    if (both) {
      SDL_FillRect(both, nullptr, SDL_MapRGBA(both->format, 255, 255, 255, 255));
      SDL_Rect l{0, 0, left->w / 2, left->h / 2};
      SDL_Rect r{left->w / 2 + 8, 0, right->w / 2, right->h / 2};
      ok = SDL_BlitScaled(left, nullptr, both, &l) == 0 && SDL_BlitScaled(right, nullptr, both, &r) == 0 &&
           IMG_SavePNG(both, path.c_str()) == 0;
      SDL_FreeSurface(both);
    }
  }
  if (left) SDL_FreeSurface(left);
  if (right) SDL_FreeSurface(right);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  bool compare = argc > 1 && std::string(argv[1]) == "--compare";
  if (compare) {
    --argc;
    ++argv;
    if (argc != 5) {
      std::fprintf(stderr, "usage: alpenglow-stage-preview --compare <out-dir> <master.bin> <label> <label>\n");
      return 2;
    }
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <out-dir> [<master.bin> <label>...]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  std::vector<std::pair<MstMountLocationEntity, EnemyAttack::Type>> places;
  if (argc > 2) {
    MasterBuildResult data = LoadDataAsset(argv[2]);
    if (!data.data) {
      std::fprintf(stderr, "cannot load the data asset %s\n", argv[2]);
      return 1;
    }
    DB::Install(data.data);
    for (int i = 3; i < argc; ++i) {
      const MstMountLocationEntity* r = DB::MountLocation(argv[i]);
      if (!r) {
        std::fprintf(stderr, "no place %s\n", argv[i]);
        continue;
      }
      // The round's first hazard stands on the stage.
      EnemyAttack::Type hazard = EnemyAttack::Type::Slope;
      std::string label = argv[i];
      const MstMountainEntity* m = DB::Mountain(label.substr(0, 3));
      size_t cut = label.find('_');
      if (m && cut != std::string::npos) {
        auto deck = DB::EnemyDeck(MstEnemyDeckEntity::GetDeckLabel(m->Enemy, std::atoi(label.c_str() + cut + 1)));
        if (!deck.empty()) hazard = deck.front()->Type;
      }
      places.emplace_back(*r, hazard);
    }
  } else {
    for (const DemoPlace& d : DemoPlaces()) places.emplace_back(d.record, d.hazard);
  }

  engine::AppConfig config;
  config.window.width = static_cast<int>(engine::kReferenceWidth);
  config.window.height = static_cast<int>(engine::kReferenceHeight);
  config.window.vsync = false;
  config.sound = false;
  config.clock = engine::ClockMode::Fixed;
  engine::App app(config);
  if (!app.Init()) {
    std::fprintf(stderr, "no window (run under xvfb-run)\n");
    return 1;
  }
  EffectSystem::Initialize(app.world());
  bool ok = true;
  for (const auto& [record, hazard] : places) ok &= ShowPlace(app, record, hazard, out);
  if (compare && places.size() == 2) {
    const std::string a = places[0].first.Label, b = places[1].first.Label;
    ok &= SideBySide(out + "/stage_" + a + "_action.png", out + "/stage_" + b + "_action.png",
                     out + "/compare_" + a + "_" + b + ".png");
  } else if (compare) {
    ok = false;  // a label named no place: said above
  }
  return ok ? 0 : 1;
}

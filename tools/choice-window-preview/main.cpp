// Opens the climb's choice windows one after another over a stage and writes PNG screenshots:
//   alpenglow-choice-window-preview <master.bin> <out-dir> [en|jp] [width height]
// or plays the real game up to a mountain's deal:
//   alpenglow-choice-window-preview --deal MOUNTAIN <master.bin> <out-dir> [en|jp] [width height]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/preview_shot.h"
#include "data/card_enums.h"
#include "data/data_asset.h"
#include "data/gear_enums.h"
#include "deal_scene.h"
#include "data/db.h"
#include "data/lang.h"
#include "data/msg.h"
#include "engine/app.h"
#include "engine/text_system.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/deal/deal_talk_balloon.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "flow/reward/views/ui_win_view.h"
#include "flow/views/install_flow_views.h"
#include "presentation/stage.h"
#include "ui/hover_help_system.h"
#include "ui/touch_input_system.h"
#include "ui/ui_card_button.h"

using namespace alpenglow;

using preview::Frames;
using preview::Shot;

namespace {



// The frames between the steps let the windows see the pointer arrive, press and release as
// separate events. The pointer stays at p afterwards, so whatever lies there remains hovered until
// it is moved.
void TapAt(engine::App& app, engine::Vec2 p) {
  engine::InputState& in = app.world().input();
  in.MovePointer(p);
  Frames(app, 2);
  in.PressPointer();
  Frames(app, 1);
  in.ReleasePointer();
  Frames(app, 2);
}

// A missing object is only printed and doesn't change the exit code, so a renamed button shows up
// as a wrong picture and a line on the output.
void TapObject(engine::App& app, const std::string& name) {
  engine::GameObject* o = app.world().Find(name);
  if (o == nullptr) {
    std::printf("no object %s\n", name.c_str());
    return;
  }
  TapAt(app, o->WorldRect().Center());
}

// The deal's bonus line for unused picks, as the deal writes it.
std::string StonesLine(int iStones) {
  if (iStones <= 0) return "";
  // The number goes into slot 0 before the text is fetched, because Get fills the text from the
  // slots set by then.
  Msg::Set(0, iStones);
  return Msg::Get(DB::Text("FirstDeal_AddStone"));
}

// Empties the world between two pictures. Pointers to earlier windows, such as win or deal, must
// not be used after this. The touch system is a shared instance outside the object tree, so it is
// cleared separately.
void Clear(engine::World& w) {
  for (engine::GameObject* o : w.RootObjects()) w.Destroy(o);
  w.EndFrame();
  TouchInputSystem::Inst().Clear();
}

// Call this after Clear, which also destroys the hover help made here; without it the next window
// would have no help to show.
void Stage(engine::World& w, const std::string& mountain, int round) {
  presentation::Stage& s = w.CreateObject("Stage").AddComponent<presentation::Stage>();
  s.SetPlace(mountain, round);
  s.SetupCharacters(false, true);
  s.PlaceAtStart();
  HoverHelpSystem::Create(w);
}

}  // namespace

int main(int argc, char** argv) {
  // The mountain comes right after --deal, so the other arguments sit two places later than in the
  // plain call. This branch returns before any setup below, since RunDealScene starts a whole game
  // of its own.
  if (argc >= 5 && std::string(argv[1]) == "--deal") {
    const std::string lang = argc > 5 ? argv[5] : "en";
    const int width = argc > 7 ? std::atoi(argv[6]) : 1920, height = argc > 7 ? std::atoi(argv[7]) : 1080;
    return RunDealScene(argv[3], argv[4], lang, width, height, argv[2]) ? 0 : 1;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <master.bin> <out-dir> [en|jp] [width height]\n", argv[0]);
    return 2;
  }
  MasterBuildResult data = LoadDataAsset(argv[1]);
  if (!data.data) {
    std::fprintf(stderr, "cannot load the data asset %s\n", argv[1]);
    return 1;
  }
  // The tables and the views go in before the first window is created, as the windows take their
  // texts and looks from them.
  DB::Install(data.data);
  InstallFlowViews();
  const std::string out = argv[2];
  const std::string lang = argc > 3 ? argv[3] : "en";
  Lang::Now = lang == "jp" ? Lang::Type::Jp : Lang::Type::En;
  engine::AppConfig config;
  // The size counts only when both numbers are given: a width alone leaves 1920 by 1080.
  config.window.width = argc > 5 ? std::atoi(argv[4]) : 1920;
  config.window.height = argc > 5 ? std::atoi(argv[5]) : 1080;
  config.window.vsync = false;
  config.sound = false;
  // With a fixed clock every frame lasts equally long, so the frame counts below reach the same
  // point of an animation on a slow machine too.
  config.clock = engine::ClockMode::Fixed;
  engine::App app(config);
  if (!app.Init()) {
    std::fprintf(stderr, "no window (run under xvfb-run)\n");
    return 1;
  }
  UICardButton::Hooks().PlaySe = [](const std::string&) {};
  const std::string tag = "_" + lang + "_" + std::to_string(config.window.width) + "x" + std::to_string(config.window.height);
  engine::World& w = app.world();
  bool ok = true;

  // The card reward after a won round, right of the climber; the first card tapped once.
  Stage(w, "A03", 2);
  UIWin* win = UIWin::Create(w);
  win->SetupWin({Card::Type::Run, Card::Type::ZigZag, Card::Type::Walk, Card::Type::Ale}, [] {});
  win->object().SetLocalPosition(win->object().local_position() + engine::Vec2{UIWin::kWinOffsetX, 0.0f});
  Frames(app, 60);
  ok &= Shot(app, out + "/reward" + tag + ".png");
  TapObject(app, "WinCard3");
  Frames(app, 40);
  ok &= Shot(app, out + "/reward_selected" + tag + ".png");

  // The deal: cards and gears, two of them taken.
  Clear(w);
  Stage(w, "A01", 0);
  std::vector<bool> taken(5, false);
  const int limit = 2;
  UIWin* deal = UIWin::Create(w);
  deal->SetupDeal(
      {{DealCategory::Card, static_cast<int>(Card::Type::Run)},
       {DealCategory::Gear, static_cast<int>(Gear::Type::Bell)},
       {DealCategory::Card, static_cast<int>(Card::Type::ZigZag)},
       {DealCategory::Gear, 2},
       {DealCategory::Card, static_cast<int>(Card::Type::Thanks)}},
      limit,
      [&taken, &deal, limit](int i) {
        // n is the count before this tap. With limit 2 and one offer taken, tapping another gives
        // n = 1 and left = 2 - 1 - 1 = 0, so the bonus line vanishes. Giving one back from two
        // gives left = 2 - 2 + 1 = 1, a line for 10 stones. A third offer is refused, but a taken
        // one can still be given back.
        int n = 0;
        for (bool t : taken) n += t ? 1 : 0;
        if (!taken[static_cast<size_t>(i)] && n >= limit) return;
        taken[static_cast<size_t>(i)] = !taken[static_cast<size_t>(i)];
        const int left = limit - n - (taken[static_cast<size_t>(i)] ? 1 : -1);
        deal->SetBtnText(DB::Text("FirstDeal_Departure"), StonesLine(left * 10));
      },
      [] {}, [&taken](int i) { return taken[static_cast<size_t>(i)]; });
  // The callback writes this line only after a tap, so the opening state is set here: two unused
  // picks at 10 stones each.
  deal->SetBtnText(DB::Text("FirstDeal_Departure"), StonesLine(20));
  Frames(app, 60);
  TapObject(app, "DealOffer0");
  TapObject(app, "DealOffer0");
  TapObject(app, "DealOffer1");
  TapObject(app, "DealOffer1");
  // Take the pointer off the offer tapped last, so that the picture shows the window without
  // hovering.
  app.world().input().MovePointer({960, 1000});
  Frames(app, 40);
  ok &= Shot(app, out + "/deal" + tag + ".png");
  {
    // A steady window must not lay out or render its texts again frame after frame.
    const engine::TextStats before = app.text().stats();
    Frames(app, 60);
    const engine::TextStats after = app.text().stats();
    std::printf("deal, 60 steady frames: %lld layouts and %lld text textures made again\n",
                after.layout_misses - before.layout_misses, after.texture_renders - before.texture_renders);
  }
  // Both picks are used up, so this offer can't be taken; the single tap is there for the gear's
  // help.
  TapObject(app, "DealOffer3");
  Frames(app, 30);
  ok &= Shot(app, out + "/deal_gear_help" + tag + ".png");

  // The companion's gift.
  Clear(w);
  Stage(w, "A05", 4);
  // The pointer still rests where offer 3 was, and would otherwise hover over whatever the gift
  // window puts there.
  app.world().input().MovePointer({960.0f, 1000.0f});
  UIWin* gift = UIWin::Create(w);
  gift->SetupFriend({Card::Type::Ale, Card::Type::Thanks, Card::Type::Friend});
  Frames(app, 60);
  ok &= Shot(app, out + "/gift" + tag + ".png");

  // The route branch, the hard route selected.
  Clear(w);
  Stage(w, "A06", 5);
  UIBranch* branch = UIBranch::Create(w);
  branch->Setup(Gear::Type::Bell);
  Frames(app, 30);
  ok &= Shot(app, out + "/branch" + tag + ".png");
  TapObject(app, "BranchHard");
  // Leaving the button shows the route as selected, not merely hovered.
  app.world().input().MovePointer({1500.0f, 900.0f});
  Frames(app, 30);
  ok &= Shot(app, out + "/branch_hard" + tag + ".png");
  // Hovering alone brings up the gear's help, so nothing is pressed and the hard route stays
  // selected.
  if (engine::GameObject* g = w.Find("BranchGear")) app.world().input().MovePointer(g->WorldRect().Center());
  Frames(app, 30);
  ok &= Shot(app, out + "/branch_gear_help" + tag + ".png");

  // The deal's talk.
  Clear(w);
  Stage(w, "A01", 0);
  DealTalkBalloon* talk = DealTalkBalloon::Create(w);
  talk->Setup("Deal_2", false);
  talk->SetPos({960.0f, 300.0f});
  // Long enough for the balloon to write out its text before the picture.
  Frames(app, 400);
  ok &= Shot(app, out + "/talk" + tag + ".png");
  // Only failed pictures make the exit code 1; each is remembered in ok while the later ones are
  // still taken.
  return ok ? 0 : 1;
}

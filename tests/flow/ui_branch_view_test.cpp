// The route branch as a player meets it in a window: the two routes named for scripts, taken by
// a second tap or by keys, the promised gear on the hard route; and the deal's talk balloon
// answering keys as well as taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/world.h"
#include "flow/deal/deal_talk_balloon.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/views/ui_branch_view.h"
#include "flow/reward/views/ui_win_view.h"
#include "ui/touch_input_system.h"
#include "ui/ui_gear_button.h"
#include "../ui/ui_fixture.h"

namespace alpenglow {
namespace {

// Drives the route window and the deal's talk balloon with simulated taps and keys, in an engine
// world whose flow window views are forced on. The fixture supplies the gear and text rows and
// ticks the world between input changes so the widgets can react. Each route case is a list of
// steps, after which the window's decision or selection is compared; the other tests look at the
// promised gear and the talk's pages.
constexpr float kFrame = 1.0f / 60.0f;

class BranchViewTest : public testing::WidgetTest {
 protected:
  BranchViewTest() {
    ForceFlowWindowViews(true);
    MstGearEntity bell;
    bell.Type = Gear::Type::Bell;
    bell.Name = bell.Name_en = "Bell";
    data->Gear.push_back(bell);
  }
  ~BranchViewTest() override {
    world.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Tick(kFrame);
  }
  // Press and release each get a tick of their own, so the key is down for exactly one tick.
  void Key(const std::string& name) {
    world->input().PressKey(engine::KeyFromName(name));
    Frames(1);
    world->input().ReleaseKey(engine::KeyFromName(name));
    Frames(1);
  }
  // Moves, presses and releases in separate ticks, so the pointer already rests on the object when
  // the press comes. If the name is not found, the ASSERT leaves only this helper: the test fails
  // but its later steps still run.
  void Tap(const std::string& name) {
    engine::GameObject* o = world->Find(name);
    ASSERT_NE(o, nullptr) << name;
    engine::InputState& in = world->input();
    in.MovePointer(o->WorldRect().Center());
    Frames(1);
    in.PressPointer();
    Frames(1);
    in.ReleasePointer();
    Frames(1);
  }
  UIBranch* Branch() {
    UIBranch* b = UIBranch::Create(*world);
    b->Setup(Gear::Type::Bell);
    Frames(2);
    return b;
  }
  // Both language fields get the same string, so the result does not hang on the current language.
  void Text(const std::string& label, const std::string& en) {
    MstTextEntity t;
    t.Label = label;
    t.Text = t.Text_en = en;
    data->Text.push_back(t);
  }

  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

struct RouteCase {
  const char* name;
  std::vector<std::string> steps;  // objects to tap, or "key:NAME"
  bool done;
  // The decided route if done, otherwise the one left selected. It is not compared when nothing is
  // selected, so enter_alone_does_nothing could hold either value.
  RouteDifficulty route;
};

class BranchRoutes : public BranchViewTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(BranchRoutes, ARouteIsTakenOnlyBySelectingItAgain) {
  UIBranch* b = Branch();
  for (const std::string& s : GetParam().steps) {
    // Searching from position 0 only makes rfind a test for the prefix; "key:Right" then gives Key
    // the name "Right".
    if (s.rfind("key:", 0) == 0) {
      Key(s.substr(4));
    } else {
      Tap(s);
    }
  }
  EXPECT_EQ(b->IsDone(), GetParam().done);
  if (GetParam().done) {
    EXPECT_EQ(b->Decided, GetParam().route);
  } else if (b->IsSelected()) {
    // For BranchNormal then BranchHard the second tap only moves the selection, so the window is
    // undecided with Hard selected; a further BranchHard takes it.
    EXPECT_EQ(b->SelectedRoute(), GetParam().route);
  }
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BranchRoutes,
    ::testing::Values(RouteCase{"hard_twice", {"BranchHard", "BranchHard"}, true, RouteDifficulty::Hard},
                      RouteCase{"normal_then_hard_decides_nothing", {"BranchNormal", "BranchHard"}, false, RouteDifficulty::Hard},
                      RouteCase{"normal_hard_hard", {"BranchNormal", "BranchHard", "BranchHard"}, true, RouteDifficulty::Hard},
                      RouteCase{"normal_twice", {"BranchNormal", "BranchNormal"}, true, RouteDifficulty::Normal},
                      RouteCase{"right_then_enter", {"key:Right", "key:Return"}, true, RouteDifficulty::Hard},
                      RouteCase{"left_then_space", {"key:Left", "key:Space"}, true, RouteDifficulty::Normal},
                      RouteCase{"arrows_only_select", {"key:Right", "key:Right", "key:Left"}, false, RouteDifficulty::Normal},
                      RouteCase{"number_twice", {"key:2", "key:2"}, true, RouteDifficulty::Hard},
                      RouteCase{"enter_alone_does_nothing", {"key:Return", "key:Escape"}, false, RouteDifficulty::Normal},
                      RouteCase{"tap_then_enter", {"BranchNormal", "key:Return"}, true, RouteDifficulty::Normal}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BranchViewTest, TheHardRouteShowsThePromisedGear) {
  UIBranch* b = Branch();
  UIBranchView* v = b->object().GetComponent<UIBranchView>();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->GearButton(), nullptr);
  EXPECT_EQ(v->GearButton()->GearType(), Gear::Type::Bell);
  EXPECT_TRUE(v->HardRoute()->WorldRect().Contains(v->GearButton()->object().WorldRect().Center()));
  // The gear's picture belongs to the route: a tap on it selects the hard route.
  engine::InputState& in = world->input();
  in.MovePointer(v->GearButton()->object().WorldRect().Center());
  Frames(1);
  in.PressPointer();
  Frames(1);
  in.ReleasePointer();
  Frames(1);
  EXPECT_TRUE(b->IsSelected());
  EXPECT_EQ(b->SelectedRoute(), RouteDifficulty::Hard);
  EXPECT_EQ(world->Find("ButtonHard"), nullptr) << "no stand-in buttons in a window";
}

TEST_F(BranchViewTest, TheTalkIsNamedForScriptsAndEnterTurnsItsPages) {
  Text("TalkT_0", "First page.");
  Text("TalkT_1", "Second page.");
  DealTalkBalloon* t = DealTalkBalloon::Create(*world);
  t->Setup("TalkT", false);
  EXPECT_EQ(&t->object(), world->Find("DealTalk"));
  Frames(30);  // open
  ASSERT_EQ(t->state(), DealTalkBalloon::State::Messaging);
  // Each page takes two presses: Return completes page 0 and Space moves on to page 1, then one
  // Return completes that page and the last closes the talk, which gets 30 ticks to finish.
  Key("Return");
  EXPECT_TRUE(t->page_typed()) << "the first press shows the whole page";
  Key("Space");
  EXPECT_EQ(t->page_index(), 1);
  Key("Return");
  Key("Return");
  Frames(30);
  EXPECT_TRUE(t->IsDone);
}

}  // namespace
}  // namespace alpenglow

// The widgets on a world without a window: taps and keys on cards, the help window's place, the
// panels' polled values, the forecast, lists, gear buttons and the balloon.
#include <gtest/gtest.h>

#include <memory>

#include "battle/enemy.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "ui/card_hand_keys.h"
#include "ui/deck_view.h"
#include "ui/ending_animation.h"
#include "ui/hover_help_sender.h"
#include "ui/hover_help_system.h"
#include "ui/mountain_panel.h"
#include "ui/player_status_panel.h"
#include "ui/player_status_panel_icons.h"
#include "ui/pictures.h"
#include "ui/ui_mover.h"
#include "ui/touch_input_item.h"
#include "ui/touch_input_system.h"
#include "ui/ui_balloon.h"
#include "ui/ui_button.h"
#include "ui/ui_card_button.h"
#include "ui/ui_gear_button.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

// Length of one simulated tick in seconds; 60 ticks make one second, so the frame counts in the
// tests can be read as durations.
constexpr float kFrame = 1.0f / 60.0f;

// Adds a window-less world, a UI root and recorders for what the card buttons report. Nothing
// moves by itself: a test changes state, then runs Frames so that the widgets can notice it.
class WidgetWorld : public testing::WidgetTest {
 protected:
  // The world already exists here because its member initializer runs before this body. The
  // RestLength text is what the forecast test reads back as "100 m to go".
  WidgetWorld() {
    UICardButton::Hooks().PlaySe = [](const std::string&) {};
    // Stores the hand index with the type, so a test can tell which of the cards was played, and
    // an empty list proves that none was.
    UICardButton::Hooks().DecideCard = [this](int i, Card::Type t) { decided.emplace_back(i, t); };
    UICardButton::Hooks().Speak = [this](const std::string& key) { spoken.push_back(key); };
    Text("RestLength", "{0} m to go");
    ui = &world->CreateObject("UIRoot");
  }
  ~WidgetWorld() override {
    // Members are destroyed in reverse order of declaration, so without this reset `decided` and
    // `spoken` would be gone while the world, declared before them, still held live buttons.
    world.reset();  // before what the hooks reach
  }
  // Puts the same string in both language fields, so a lookup reads the same in either language. A
  // repeated label is appended as a second record, not replaced.
  void Text(const std::string& label, const std::string& en) {
    MstTextEntity t;
    t.Label = label;
    t.Text = en;
    t.Text_en = en;
    data->Text.push_back(t);
  }
  // Runs n ticks one after another; zero or a negative count does nothing.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Tick(kFrame);
  }
  // Makes a playable card at the given hand position, 240 units apart: index 0 is centred on x =
  // 500, index 1 on x = 740. The same index comes back in `decided`. Tests add the card's record
  // with Card() first.
  UICardButton& HandCard(Card::Type t, int index) {
    UICardButton& c = UICardButton::Create(*ui, t, UICardButton::ModeType::ForUse, {500.0f + 240.0f * static_cast<float>(index), 900.0f}, index);
    c.SetStatus(ps.get());
    return c;
  }
  // Press and release get a tick of their own, so calling this twice with the same key reads as
  // two separate presses instead of one held key.
  void PressKey(const char* name) {
    world->input().PressKey(engine::KeyFromName(name));
    Frames(1);
    world->input().ReleaseKey(engine::KeyFromName(name));
    Frames(1);
  }

  // Declared first among the members, and therefore torn down explicitly in the destructor.
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  // Borrowed from the world, which owns the object; it dangles once the world is reset.
  engine::GameObject* ui = nullptr;
  // Played cards in the order they were decided, as hand index and type.
  std::vector<std::pair<int, Card::Type>> decided;
  std::vector<std::string> spoken;
};

// A card needs two taps in a row: the first marks it Clicked, the second plays it. A tap on
// another card moves the mark, so A's earlier tap must not count towards a later play.
TEST_F(WidgetWorld, TappingAThenBThenBPlaysB) {
  Card(Card::Type::Walk, 3, 2);
  Card(Card::Type::Run, 7, 0);
  UICardButton& a = HandCard(Card::Type::Walk, 0);
  UICardButton& b = HandCard(Card::Type::Run, 1);
  Frames(1);
  a.Tap();
  EXPECT_TRUE(a.flags().Clicked);
  b.Tap();
  EXPECT_FALSE(a.flags().Clicked) << "A's first tap is forgotten";
  EXPECT_TRUE(decided.empty());
  b.Tap();
  ASSERT_EQ(decided.size(), 1u);
  // Index 1 is B's place in the hand, which shows that the hook got the card tapped last and not
  // the first one.
  EXPECT_EQ(decided[0], (std::pair<int, Card::Type>{1, Card::Type::Run}));
  EXPECT_FALSE(b.flags().Clicked) << "flags cleared after playing";
}

// Goes through the world's input instead of calling Tap(), so finding the card under the pointer
// is tested as well.
TEST_F(WidgetWorld, PointerPressAndReleaseOnACardIsATap) {
  Card(Card::Type::Walk, 3, 2);
  UICardButton& a = HandCard(Card::Type::Walk, 0);
  Frames(1);
  engine::InputState& in = world->input();
  const engine::Vec2 centre = a.object().WorldRect().Center();
  // The pointer rests on the card for a frame before the first press, so the press lands on a card
  // that is already under it.
  in.MovePointer(centre);
  Frames(1);
  // Two full presses are needed: the first selects the card and the second plays it, which gives
  // exactly one decision.
  for (int tap = 0; tap < 2; ++tap) {
    in.PressPointer();
    Frames(1);
    in.ReleasePointer();
    Frames(1);
  }
  ASSERT_EQ(decided.size(), 1u);
  EXPECT_EQ(decided[0].second, Card::Type::Walk);
}

// Number keys are counted from one while the hand is counted from zero, so "2" selects hand[1].
// Selecting by key follows the same rule as tapping: one card is marked at a time, and a second go
// plays it.
TEST_F(WidgetWorld, NumberKeysPickAndEnterPlays) {
  Card(Card::Type::Walk, 3, 2);
  Card(Card::Type::Run, 7, 0);
  std::vector<UICardButton*> hand{&HandCard(Card::Type::Walk, 0), &HandCard(Card::Type::Run, 1)};
  // The key handler gets the cards in hand order; that order decides which number and which arrow
  // step reaches which card.
  ui->AddComponent<UICardHandKeys>().SetHand(hand);
  Frames(1);
  PressKey("2");
  EXPECT_TRUE(hand[1]->flags().Clicked);
  EXPECT_TRUE(decided.empty());
  PressKey("1");
  EXPECT_FALSE(hand[1]->flags().Clicked);
  PressKey("Return");
  ASSERT_EQ(decided.size(), 1u);
  EXPECT_EQ(decided[0].first, 0);
  // The same number twice works like two taps: the first press selects the card, the second plays
  // it, without Return.
  PressKey("2");
  PressKey("2");
  ASSERT_EQ(decided.size(), 2u);
  EXPECT_EQ(decided[1].first, 1);

  PressKey("Right");  // nothing selected: the first card
  EXPECT_TRUE(hand[0]->flags().Clicked);
  PressKey("Right");
  EXPECT_TRUE(hand[1]->flags().Clicked);
  EXPECT_FALSE(hand[0]->flags().Clicked);
  PressKey("Right");  // the end of the hand: stays
  EXPECT_TRUE(hand[1]->flags().Clicked);
  // Space plays the selected card just as Return did above; the arrow keys had left index 1
  // selected.
  PressKey("Space");
  ASSERT_EQ(decided.size(), 3u);
  EXPECT_EQ(decided[2].first, 1);
}

// Sealing replaces the play with a spoken reason. Two taps would play an unsealed card; here they
// give no decision and exactly one spoken key.
TEST_F(WidgetWorld, ASealedCardSpeaksInsteadOfPlaying) {
  Card(Card::Type::Check).Battery = 2;
  UICardButton& c = HandCard(Card::Type::Check, 0);
  // The reason given to the seal picks the line: LackBattery leads to "CantUseByBattery".
  c.Seal(Condition::Type::LackBattery);
  Frames(1);
  c.Tap();
  c.Tap();
  EXPECT_TRUE(decided.empty());
  EXPECT_EQ(spoken, (std::vector<std::string>{"CantUseByBattery"}));
}

// Checks the place of the help window for a card in the hand: directly above it, shifted slightly
// to the left.
TEST_F(WidgetWorld, HelpOfAHandCardSitsOnTheCard) {
  MstCardEntity& walk = Card(Card::Type::Walk, 3, 2);
  // Gives the card a term to explain; the test then expects it as the first entry of the help.
  walk.ChainPow = 1;
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  help.ShowOffset = {30.0f, 0.0f};
  UICardButton& c = HandCard(Card::Type::Walk, 1);
  Frames(1);
  // One tap selects the card and brings up its help without playing it.
  c.Tap();
  Frames(2);
  ASSERT_TRUE(help.content().Visible());
  EXPECT_EQ(help.content().Main()[0].Type, HelpTextType::ChainPow);
  const engine::Rect card = c.object().WorldRect();
  // y grows downwards, so the window's position plus its height is its bottom edge, and the card's
  // y is its top edge.
  EXPECT_NEAR(help.position().y + help.TotalSize().y, card.y, 0.5f) << "bottom edge on the card's top edge";
  // About a third of ShowOffset.x is taken off the card's left edge: 30 * 0.333 puts the window
  // roughly 10 units further left.
  EXPECT_NEAR(help.position().x, card.x - 30.0f * 0.333f, 0.5f);
}

// The parts of the panel follow a change at different speeds: the maximum jumps to its new value
// in one frame, while the life number eases towards its own.
TEST_F(WidgetWorld, PanelShowsTheNewMaximumWhileLifeEasesAndCellsFlashAsTheyCharge) {
  UIPlayerStatus& panel = UIPlayerStatus::Create(*ui, {0, 0}, {1800, 800});
  panel.SetStatus(ps.get());
  UIBattery& battery = UIBattery::Create(*ui, {0, 300});
  battery.SetStatus(ps.get());
  ps->HP = 20;
  ps->MHP = 50;
  ps->MBP = 5;
  ps->BP = 1;
  // Takes over 20 / 50 as the starting point, so that the later change to 40 / 60 is what gets
  // eased.
  panel.ForceUpdateHP();
  Frames(1);
  ps->HP = 40;
  ps->MHP = 60;
  ps->BP = 3;
  Frames(1);
  EXPECT_LT(panel.shown_hp(), 40.0f);
  EXPECT_NE(panel.life_text().find(" / 60"), std::string::npos) << panel.life_text();
  const auto& cells = battery.cells().Cells();
  // The charge went from 1 to 3, so the cells at indexes 1 and 2 have just been filled; index 3
  // lies beyond the new charge.
  EXPECT_TRUE(cells[1].Charged && cells[2].Charged && !cells[3].Charged);
  // Two seconds are enough for the life number to arrive, after which the text shows the exact
  // target.
  Frames(120);
  EXPECT_EQ(panel.life_text(), "40 / 60");
}

TEST_F(WidgetWorld, ANewPanelStartsAtTheClimbersValuesAndEasesOnlyChanges) {
  // After the camp a fresh battle panel showed the stones counting up from zero.
  ps->Money = 104;
  ps->HP = 30;
  ps->MHP = 50;
  UIPlayerStatus& panel = UIPlayerStatus::Create(*ui, {0, 0}, {1800, 800});
  // The values are set before the panel gets its status, and the first frame must show them
  // exactly, with no easing up from zero.
  panel.SetStatus(ps.get());
  Frames(1);
  EXPECT_EQ(panel.shown_money(), 104.0f);
  EXPECT_EQ(panel.life_text(), "30 / 50");
  // One frame after the step from 104 to 120 the number must lie strictly between the two, which
  // rules out both a jump and a standstill.
  ps->Money = 120;
  Frames(1);
  EXPECT_GT(panel.shown_money(), 104.0f);
  EXPECT_LT(panel.shown_money(), 120.0f);
}

// The three icons show the next hazard and the two after it. Fog as the next hazard hides the
// third icon, and the HiddenNextAtk condition hides the second as well.
TEST_F(WidgetWorld, ForecastHidesTheSecondHazardInFogAndTheBarEasesPerFrame) {
  // A hidden icon takes its face from the Unknown record, so the master data needs one.
  MstEnemyAtkEntity unknown;
  unknown.Type = EnemyAttack::Type::Unknown;
  data->EnemyAtk.push_back(unknown);
  // The panel is given this object's address below, so it has to stay alive for as long as frames
  // are run.
  Enemy e(ctx, *ps);
  e.MHP = 100;
  e.HP = 100;
  // Builds a separate deck entry per call; only type and rank differ between the three hazards.
  auto hazard = [](EnemyAttack::Type t, int rank) {
    auto d = std::make_shared<MstEnemyDeckEntity>();
    d->Type = t;
    d->Rank = rank;
    d->Ex1 = 3;
    return d;
  };
  e.NextAttack = hazard(EnemyAttack::Type::Fog, 5);
  e.NextNextAttack = hazard(EnemyAttack::Type::Wind, 12);
  e.NextNextNextAttack = hazard(EnemyAttack::Type::Scree, 30);
  UIEnemyStatus& panel = UIEnemyStatus::Create(*ui, {0, 0});
  panel.SetSource(&e, ps.get());
  // Lets the panel settle at 100 first, so that the single eased frame further down starts from a
  // known value.
  Frames(80);
  EXPECT_EQ(panel.hp_text(), "100 m to go");
  const auto& icons = panel.attacks();
  EXPECT_EQ(icons[0]->face().Picture, EnemyAttack::Type::Fog);
  EXPECT_EQ(icons[1]->face().Picture, EnemyAttack::Type::Wind);
  EXPECT_EQ(icons[2]->face().Picture, EnemyAttack::Type::Unknown) << "the next hazard is fog";
  EXPECT_EQ(icons[2]->face().NumberText, "<size=32>?</size>");
  // Wind was shown until now although fog comes next, so the condition alone is what hides this
  // icon.
  ps->Conditions.Set(Condition::Type::HiddenNextAtk, 1);
  Frames(1);
  EXPECT_EQ(icons[1]->face().Picture, EnemyAttack::Type::Unknown);
  e.HP = 60;
  Frames(1);
  EXPECT_NEAR(panel.shown_bar(), 92.0f, 0.01f) << "100 * 0.8 + 60 * 0.2";
  EXPECT_TRUE(panel.damaging());
  // The text follows the eased bar and not HP: after one frame it reads 92 although e.HP is
  // already 60.
  EXPECT_EQ(panel.hp_text(), "92 m to go");
}

// Round and height are read from the climb context; the second source may be null for these two
// texts.
TEST_F(WidgetWorld, HeightShowsTheStation) {
  ctx.Round = 9;
  ctx.Height = 300;
  UIHeight& h = UIHeight::Create(*ui, {0, 0});
  h.SetSource(&ctx, nullptr);
  Frames(2);
  EXPECT_EQ(h.round_text(), "st.9");
  EXPECT_EQ(h.height_text(), "300 m");
}

// A purchase needs enough money at the time of the click, and a sold gear ignores further clicks.
TEST_F(WidgetWorld, CampGearNeedsTheMoneyAndIsSoldOnce) {
  MstGearEntity g;
  g.Type = Gear::Type::Bell;
  g.Price = 30;
  data->Gear.push_back(g);
  // Once the gear is sold, this text takes the place of its price.
  Text("Camp_Created", "Made");
  UIGearButton& b = UIGearButton::Create(*ui, Gear::Type::Bell, UIGearButton::ModeType::Camp, {500, 500});
  b.SetStatus(ps.get());
  int bought = 0;
  b.DecideGear = [&](UIGearButton&) { ++bought; };
  ps->Money = 10;
  Frames(1);
  EXPECT_NE(b.price_text().find("30"), std::string::npos);
  b.Click();
  b.Click();
  EXPECT_EQ(bought, 0) << "too dear";
  // 40 covers the price of 30. The frame that follows lets the button take notice of the new money
  // before the click.
  ps->Money = 40;
  Frames(1);
  b.Click();
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(b.mIsSold);
  EXPECT_EQ(b.price_text(), "Made");
  b.Click();
  EXPECT_EQ(bought, 1);
}

// The help has two placements: above the gear when the pointer is elsewhere, and beside the
// pointer when it is over the gear.
TEST_F(WidgetWorld, GearHelpSitsAboveAGearChosenByKeysAndFollowsThePointerOtherwise) {
  MstGearEntity g;
  g.Type = Gear::Type::Bell;
  g.Price = 30;
  g.Name = g.Name_en = "Bell";
  data->Gear.push_back(g);
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  help.ShowOffset = {30.0f, 0.0f};
  UIGearButton& b = UIGearButton::Create(*ui, Gear::Type::Bell, UIGearButton::ModeType::Camp, {900, 600});
  b.SetStatus(ps.get());
  world->input().MovePointer({100.0f, 100.0f});  // far from the gear
  Frames(1);
  b.PointerEnter();  // what a key focus does
  Frames(2);
  ASSERT_TRUE(help.content().Visible());
  const engine::Rect gear = b.object().WorldRect();
  EXPECT_NEAR(help.position().y + help.TotalSize().y, gear.y, 0.5f) << "bottom edge on the gear's top edge";
  // The pointer over the gear: the help goes beside the pointer.
  b.PointerExit();
  world->input().MovePointer(gear.Center());
  Frames(3);
  ASSERT_TRUE(help.content().Visible());
  // Beside the pointer the full ShowOffset.x of 30 applies, measured from the pointer and not from
  // the gear's edge.
  EXPECT_NEAR(help.position().x, gear.Center().x + 30.0f, 0.5f);
}

// The first press arms the button and the second one acts. Waiting too long or touching something
// else in between takes the arming away, so the second press does nothing.
TEST_F(WidgetWorld, AConfirmingButtonActsOnTheSecondPressOnly) {
  int acted = 0;
  UIButton& b = UIButton::Create(*ui, "Rest", "", {960.0f, 900.0f}, {400.0f, 100.0f}, [&] { ++acted; });
  b.SetNeedsConfirm(true);
  Frames(1);
  enum Between { Nothing, Pause, OtherTouched };
  struct Case {
    const char* name;
    Between between;  // what happens between the two presses
    int acted;
  } cases[] = {{"twice", Nothing, 1}, {"too_slow", Pause, 0}, {"another_element_touched", OtherTouched, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    acted = 0;
    // The cases share one button, and a case that ends without acting may leave it armed by its
    // last press. Without this the first press of the next case could count as the confirming one.
    b.Disarm();
    b.Click();
    EXPECT_EQ(acted, 0);
    EXPECT_TRUE(b.armed());
    // Goes five frames past the time limit, so that the cut to a whole number of frames cannot
    // leave the second press inside it.
    if (c.between == Pause) Frames(static_cast<int>(UIButton::kConfirmSeconds * 60.0f) + 5);
    // Touches a freshly added, empty item: the touch focus leaves the button without any other
    // widget reacting.
    if (c.between == OtherTouched) TouchInputSystem::Inst().Touch(TouchInputSystem::Inst().Add({}));
    b.Click();
    EXPECT_EQ(acted, c.acted);
  }
}

TEST_F(WidgetWorld, ListsPickOrCloseWithEscape) {
  Card(Card::Type::Walk, 3, 2);
  Card(Card::Type::Run, 7, 0);
  // Deliberately not in display order: the open list has to show Walk before Run.
  ps->Deck = {Card::Type::Run, Card::Type::Walk};
  Card::Type picked = Card::Type::None;
  int done = 0;
  UIDeckCards& d = UIDeckCards::Create(*world);
  d.SetStatus(ps.get());
  // Two callbacks: one receives the picked card, the other runs when the list is finished, whether
  // by a pick or by closing.
  d.Open(UIDeckCards::Type::SearchDeck, [&](Card::Type t) { picked = t; }, [&] { ++done; });
  ASSERT_EQ(d.cards().size(), 2u);
  EXPECT_EQ(d.cards()[0]->CardType(), Card::Type::Walk) << "sorted by kind";
  Frames(1);
  // Index 1 is Run after sorting. As in the hand, the first tap selects and the second picks.
  d.cards()[1]->Tap();
  d.cards()[1]->Tap();
  EXPECT_EQ(picked, Card::Type::Run);
  EXPECT_EQ(done, 1);
  Frames(1);

  UIDeckCards& v = UIDeckCards::Create(*world);
  v.SetStatus(ps.get());
  // No pick callback is given here; Escape must still run the finishing one, which takes `done`
  // from 1 to 2.
  v.Open(UIDeckCards::Type::SearchUsed, {}, [&] { ++done; });
  Frames(1);
  PressKey("Escape");
  EXPECT_EQ(done, 2);
}

TEST(ResultList, SpacingAndPickedCards) {
  // The counts sit on both sides of the steps: 20 cards still get 12, 21 get 0, and 22 already get
  // -12, the same as 30.
  const std::pair<int, float> spacing[] = {{5, 12.0f}, {20, 12.0f}, {21, 0.0f}, {22, -12.0f}, {30, -12.0f}};
  for (auto [n, s] : spacing) EXPECT_FLOAT_EQ(ResultListSpacing(n), s) << n;
  using T = Card::Type;
  // Picked cards come first, the deck second. Each deck copy vouches for one pick: with a single
  // Walk in the deck, the second picked Walk drops out. The result keeps the picking order, and
  // Food, absent from the deck, is left out.
  EXPECT_EQ(PickedStillInDeck({T::Walk, T::Walk}, {T::Run, T::Walk}), (std::vector<T>{T::Walk}));
  EXPECT_EQ(PickedStillInDeck({T::Run, T::Food, T::Walk}, {T::Walk, T::Run, T::Walk}), (std::vector<T>{T::Run, T::Walk}));
}

// Opens the list twice, at challenge level 0 and 3, because level 0 must leave the challenge line
// empty.
TEST_F(WidgetWorld, AClimbsResultListShowsItsLinesAtItsSizeAndComesInSlowly) {
  Text("WatchChallenge", "Challenge {0}");
  Card(Card::Type::Walk, 3, 2);
  Card(Card::Type::Run, 7, 0);
  // Three cards in the deck but two picked: the list shows the picked ones that are still there,
  // so two buttons are expected.
  ps->Deck = {Card::Type::Run, Card::Type::Walk, Card::Type::Walk};
  ps->Deck_Picked = {Card::Type::Walk, Card::Type::Run};
  for (int level : {0, 3}) {
    SaveData::Difficulty d;
    d.Current = static_cast<ChallengeLevels>(level);
    // The level is stored per climber, so it goes under the climber the save has selected.
    save.player_difficulty[save.PlayerType] = d;
    UIDeckCards& list = UIDeckCards::Create(*world);
    list.SetStatus(ps.get());
    list.Open(UIDeckCards::Type::ResultDeck, {}, {});
    list.SetResultScore(1234);
    ASSERT_EQ(list.cards().size(), 2u);
    EXPECT_EQ(list.cards()[0]->CardType(), Card::Type::Walk) << "in picking order";
    EXPECT_EQ(list.challenge_text(), level > 0 ? "Challenge 3" : "");
    EXPECT_EQ(list.score_text(), "1234");
    EXPECT_FALSE(list.ending_scene());
    for (const UICardButton* c : list.cards()) EXPECT_FLOAT_EQ(c->object().local_scale().x, UIDeckCards::kResultScale);
    // The fade takes a second, not the search list's blink.
    Frames(30);
    EXPECT_GT(list.object().alpha(), 0.3f);
    EXPECT_LT(list.object().alpha(), 0.9f);
    // 30 + 40 frames are about 1.17 seconds, just past the one-second fade, so the list must be
    // fully opaque.
    Frames(40);
    EXPECT_FLOAT_EQ(list.object().alpha(), 1.0f);
    // Closes the list and runs a frame before the next level opens its own.
    list.Close();
    Frames(1);
  }
}

// The pointer's x picks the time in the animation, linearly between 320 and 1600: at 960 that is
// (960 - 320) / 1280 * 4 = 2 seconds. Left of 320 it stays at 0, and on the right it stops at
// 3.96, just short of the end.
TEST_F(WidgetWorld, OverTheSummitThePointerPlaysTheEndingAnimation) {
  float shown = -1.0f;
  UIEndingAnimation::Create(*world, 4.0f, [&](float t) { shown = t; });
  // With no cards in the deck and an ending animation in the world, the result list turns into the
  // ending scene.
  ps->Deck = {};
  UIDeckCards& list = UIDeckCards::Create(*world);
  list.SetStatus(ps.get());
  list.Open(UIDeckCards::Type::ResultDeck, {}, {});
  EXPECT_TRUE(list.ending_scene());
  const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {320.0f, 0.0f}, {960.0f, 2.0f}, {1600.0f, 3.96f}, {1920.0f, 3.96f}};
  for (auto [x, t] : cases) {
    world->input().MovePointer({x, 500.0f});
    Frames(1);
    EXPECT_NEAR(shown, t, 1e-4f) << x;
  }
  // Outside a result list the pointer plays nothing.
  list.Close();
  Frames(1);
  // A time the animation does not produce, so a call from the search list would show up as a
  // change.
  shown = -1.0f;
  UIDeckCards& search = UIDeckCards::Create(*world);
  search.SetStatus(ps.get());
  search.Open(UIDeckCards::Type::SearchDeck, {}, {});
  Frames(2);
  EXPECT_EQ(shown, -1.0f);
}

// The guard leaves in two ways: held in full it grows while it goes, broken through it shrinks.
// Both are still visible after 0.75 seconds and gone after 1.75.
TEST_F(WidgetWorld, TheGuardSwellsWhenItHoldsAndShrinksWhenBrokenThroughThenGoes) {
  UIPlayerStatus& panel = UIPlayerStatus::Create(*ui, {24.0f, 24.0f}, {1880.0f, 60.0f});
  panel.SetStatus(ps.get());
  struct Case {
    bool full;
    float lowAt025, highAt025;  // the size a quarter second into the exit
    bool shownAt075;
  };
  for (const Case c : {Case{true, 1.25f, 1.34f, true}, Case{false, 0.2f, 0.9f, true}}) {
    panel.UpdateGuard();  // no decided card: nothing to show
    EXPECT_FALSE(panel.guard_shown());
    panel.ShowGuard(5, 3);
    ASSERT_TRUE(panel.guard_shown());
    panel.ClearGuard(c.full);
    // 15 frames are a quarter of a second; the 30 and 60 that follow bring the exit to 0.75 and
    // 1.75 seconds.
    Frames(15);
    EXPECT_GT(panel.guard_scale(), c.lowAt025) << c.full;
    EXPECT_LT(panel.guard_scale(), c.highAt025) << c.full;
    Frames(30);
    EXPECT_EQ(panel.guard_shown(), c.shownAt075) << c.full;
    Frames(60);
    EXPECT_FALSE(panel.guard_shown()) << c.full;
  }
  // A played attack card: its numbers hop from the card to their place, then flourish there.
  const engine::Vec2 home = UIPlayerStatus::kGuardRect.Center();
  panel.ShowGuard(5, 3);
  // Starts the numbers at the card's place. One frame later they must still be more than 200 units
  // left of home, or they would have jumped instead of hopped.
  panel.HopGuardFrom({900.0f, 950.0f});
  Frames(1);
  EXPECT_LT(panel.guard_root()->WorldPosition().x, home.x - 200.0f) << "still near the card";
  EXPECT_TRUE(panel.guard_hop()->running());
  Frames(30);
  EXPECT_FALSE(panel.guard_hop()->running());
  // The flourish starts after the hop and must leave the numbers exactly at their place.
  Frames(40);
  EXPECT_FALSE(panel.guard_flourish()->running());
  EXPECT_NEAR(panel.guard_root()->WorldPosition().x, home.x, 0.5f);
  EXPECT_NEAR(panel.guard_root()->WorldPosition().y, home.y, 0.5f);
  // The punch starts and ends at normal size, so there is no jump on either side; halfway through
  // it is a third larger.
  EXPECT_FLOAT_EQ(GuardPunchScale(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(GuardPunchScale(1.0f), 1.0f);
  EXPECT_NEAR(GuardPunchScale(0.5f), 1.333f, 1e-4f);
}

// The pointer has two meanings here: while text is being typed a press shows the rest at once, and
// when the page is complete a press turns it.
TEST_F(WidgetWorld, BalloonTypesThenShowsAllThenTurnsThePage) {
  Text("Talk_0", "0123456789");
  Text("Talk_1", "next");
  UIBalloon& b = UIBalloon::Create(*world);
  b.TextSpeed = 20.0f;
  b.OpenTime = 0.25f;
  // The pages are the texts "Talk_0", "Talk_1" and so on, found by adding the page number to this
  // label.
  b.Setup("Talk", false);
  // Opening takes 0.25 seconds, which is 15 frames; the sixteenth gets the balloon into typing.
  Frames(16);  // open
  ASSERT_EQ(b.state(), UIBalloon::State::Messaging);
  for (int i = 0; i < 15; ++i) world->Tick(1.0f / 60.0f);  // 0.25 s of typing
  // 0.25 seconds at 20 characters a second make 5 characters.
  EXPECT_EQ(b.shown(), "01234");
  world->input().PressPointer();
  Frames(1);
  world->input().ReleasePointer();
  EXPECT_EQ(b.shown(), "0123456789");
  world->input().PressPointer();
  Frames(1);
  world->input().ReleasePointer();
  EXPECT_EQ(b.state(), UIBalloon::State::Change);
  // The page changes over some frames, so the new text is checked after a third of a second and
  // not right after the press.
  Frames(20);
  EXPECT_EQ(b.page(), "next");
}

}  // namespace
}  // namespace alpenglow

namespace alpenglow {
namespace {

// With no calls left the Used help wins whatever the maximum is. Otherwise the maximum, not the
// rest, decides between the single and the Multi help: 3 with 1 left is still Multi. The climber
// selects between the two sets.
TEST(FriendButton, HelpByClimberAndCallsLeft) {
  using H = HelpTextType;
  struct Case {
    bool isFriend;
    int max, rest;
    H help;
  };
  const Case cases[] = {
      {false, 1, 1, H::Friend}, {false, 2, 2, H::FriendMulti}, {false, 2, 0, H::FriendUsed},
      {true, 1, 1, H::FFriend}, {true, 3, 1, H::FFriendMulti}, {true, 1, 0, H::FFriendUsed},
  };
  for (const Case& c : cases) EXPECT_EQ(FriendButtonHelp(c.isFriend, c.max, c.rest), c.help);
}

// After a call the marks stay until their time is up, so further taps in that time cannot call
// again. Once they clear, two new taps are needed.
TEST_F(WidgetWorld, FriendButtonCallsOnceOnTwoTapsWithinThreeSeconds) {
  engine::GameObject& o = world->CreateObject("FriendButton", ui);
  HoverHelpSenderFriend& f = o.AddComponent<HoverHelpSenderFriend>();
  int calls = 0;
  f.CallFriend = [&] { ++calls; };
  Frames(1);
  f.OnTap();
  EXPECT_EQ(calls, 0);
  f.OnTap();
  EXPECT_EQ(calls, 1);
  f.OnTap();
  EXPECT_EQ(calls, 1) << "a third tap only shows the help";
  // 200 frames are about 3.3 seconds, safely past the limit.
  Frames(200);  // the marks clear after three seconds
  EXPECT_FALSE(f.clicked());
  f.OnTap();
  f.OnTap();
  EXPECT_EQ(calls, 2);
}

TEST_F(WidgetWorld, TheClimbersPanelExplainsWhoClimbs) {
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  for (bool isFriend : {false, true}) {
    engine::GameObject& o = world->CreateObject("Panel", ui);
    HoverHelpSenderPlayer& s = o.AddComponent<HoverHelpSenderPlayer>();
    // Captures the loop value by copy, since the sender keeps the function.
    s.IsFriendClimber = [isFriend] { return isFriend; };
    Frames(1);
    s.OnTap();
    ASSERT_TRUE(help.content().Visible()) << isFriend;
    EXPECT_EQ(help.content().Main()[0].Type, isFriend ? HelpTextType::FriendName : HelpTextType::PlayerName);
    // Removes the first panel and lets a frame pass, so the second round is answered by its own
    // panel.
    world->Destroy(&o);
    Frames(1);
  }
}

// The fade must start at zero, not fall back on the way, and stay at full once the curve has run
// out.
TEST_F(WidgetWorld, SubPanelsComeInAlongTheirCurveAfterTheMainPanel) {
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  EXPECT_FLOAT_EQ(help.SubPanelAlpha(0.0f), 0.0f);
  float last = 0.0f;
  for (float t = 0.0f; t <= 0.6f; t += 0.02f) {
    const float a = help.SubPanelAlpha(t);
    // The small tolerance allows for rounding between neighbouring samples; a real dip would still
    // fail.
    EXPECT_GE(a, last - 1e-4f) << t;
    EXPECT_LE(a, 1.0f);
    last = a;
  }
  EXPECT_FLOAT_EQ(help.SubPanelAlpha(help.Alpha.LastTime()), 1.0f);
  EXPECT_FLOAT_EQ(help.SubPanelAlpha(30.0f), 1.0f) << "held once in";
}

// A label is matched against the names of the help terms. One that matches none leaves the help
// closed, and the same sender works again once its label names a real term.
TEST_F(WidgetWorld, LabelSenderNamingNoTermShowsNothing) {
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  engine::GameObject& o = world->CreateObject("Sender", ui);
  HoverHelpSender& s = o.AddComponent<HoverHelpSender>();
  Frames(1);
  s.SentHelpLabel = "NoSuchTerm";
  s.OnTap();
  EXPECT_FALSE(help.content().Visible());
  s.SentHelpLabel = "Life";
  s.OnTap();
  EXPECT_TRUE(help.content().Visible());
  EXPECT_EQ(help.content().Main()[0].Type, HelpTextType::Life);
}

}  // namespace
}  // namespace alpenglow

namespace alpenglow {
namespace {

// The gear's number is read from the climber's status, so a changed counter appears on the next
// frame.
TEST_F(WidgetWorld, AutoGearCounterFollowsTheClimbersAndAParryCopyGoesAway) {
  MstAutoGearEntity walker;
  walker.Type = AutoGearType::Walker;
  walker.CounterType = Gear::Counter::Down;
  ps->SetAutoGearCounter(AutoGearType::Walker, 3);
  engine::GameObject& o = world->CreateObject("AutoGear", ui);
  UIAutoGear& a = o.AddComponent<UIAutoGear>();
  a.Set(&walker);
  a.SetStatus(ps.get());
  Frames(1);
  EXPECT_EQ(a.text(), "3");
  ps->SetAutoGearCounter(AutoGearType::Walker, 2);
  Frames(1);
  EXPECT_EQ(a.text(), "2");
  // The status still holds 2, but a gear with no counter type shows no number at all.
  walker.CounterType = Gear::Counter::None;
  a.Set(&walker);
  Frames(1);
  EXPECT_EQ(a.text(), "");

  engine::GameObject& icon = world->CreateObject("Icon", ui);
  icon.SetSize({100, 100});
  icon.SetLocalPosition({500, 200});
  UIMoveOut& m = UIMoveOut::Create(icon, HazardIconKey(EnemyAttack::Type::Wind));
  EXPECT_LT(m.velocity().y, 0.0f) << "thrown upwards first";
  // The copy removes itself during the frames below, which would leave the reference dangling; the
  // handle turns null instead.
  auto h = m.HandleAs<UIMoveOut>();
  Frames(120);
  EXPECT_EQ(h.Get(), nullptr);
}

}  // namespace
}  // namespace alpenglow

namespace alpenglow {
namespace {

// Cards fly as copies while the real button stays in place: hidden on the way in, deaf to input on
// the way out.
TEST_F(WidgetWorld, FlightsOfCardCopies) {
  Card(Card::Type::Walk, 3, 2);
  engine::GameObject& deck = world->CreateObject("UI_Deck", ui);
  deck.SetLocalPosition({100, 1000});
  engine::GameObject& used = world->CreateObject("UI_Used", ui);
  used.SetLocalPosition({1800, 1000});
  UICardButton& c = HandCard(Card::Type::Walk, 0);
  Frames(1);

  c.MoveIn(UICardButton::MoveType::Hand);
  Frames(2);
  EXPECT_EQ(c.object().alpha(), 0.0f) << "hidden while its copy flies in";
  EXPECT_NE(world->Find("UI_CardMove_Hand"), nullptr);
  // After 40 more frames the flight is over: the copy is gone and the real card is visible again.
  Frames(40);
  EXPECT_EQ(c.object().alpha(), 1.0f);
  EXPECT_EQ(world->Find("UI_CardMove_Hand"), nullptr) << "the copy is gone at the end of its flight";

  c.MoveOut(UICardButton::MoveType::Used);
  // Checked without running a frame: input is refused from the moment the card starts to leave.
  EXPECT_FALSE(c.accepts_input());
  c.MoveOut(UICardButton::MoveType::Used);  // a card already leaving makes no second copy
  Frames(1);
  int copies = 0;
  // Counts by name, because Find would not tell one copy from two.
  world->ForEachObject(false, [&](engine::GameObject& o) { copies += o.name() == "UI_CardMove_Used" ? 1 : 0; });
  EXPECT_EQ(copies, 1);
  c.Tap();
  c.Tap();
  EXPECT_TRUE(decided.empty()) << "a leaving card takes no taps";

  UICardButton* gained = UICardButton::CreateIntoDeck(*world, 1, Card::Type::Walk, false);
  // The card deletes itself after its flight, so its end is checked through a handle and not
  // through the pointer.
  auto h = gained->HandleAs<UICardButton>();
  Frames(30);  // 0.5 s: dropped in and waiting near the centre
  ASSERT_NE(h.Get(), nullptr);
  // It waits to the right of the centre by the reference width over 7.5; for a width of 1920 that
  // would be 256 units.
  EXPECT_NEAR(gained->object().WorldPosition().x, engine::kReferenceCentre.x + engine::kReferenceWidth / 7.5f, 0.5f);
  Frames(120);
  EXPECT_EQ(h.Get(), nullptr) << "flown into the deck and removed";
}

// Help that stays on the same card must be held open and not built anew each frame; the revision
// number would give a rebuild away.
TEST_F(WidgetWorld, HoveredCardKeepsItsHelpWithoutRebuildingIt) {
  MstCardEntity& walk = Card(Card::Type::Walk, 3, 2);
  walk.Ether = true;
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  UICardButton& c = HandCard(Card::Type::Walk, 0);
  Frames(1);
  c.Tap();
  Frames(2);
  // Taken once the help is up, so building it the first time does not count.
  const unsigned revision = help.content().Revision();
  Frames(10);
  EXPECT_EQ(help.content().Revision(), revision);
  EXPECT_TRUE(help.content().HeldOpen());
}

}  // namespace
}  // namespace alpenglow

namespace alpenglow {
namespace {

// A clear area is a touch item that undoes things: tapping it drops the selected card and closes
// its help.
TEST_F(WidgetWorld, TappingTheEmptyScreenForgetsTheSelectionAndClosesTheHelp) {
  MstCardEntity& walk = Card(Card::Type::Walk, 3, 2);
  walk.Ether = true;
  HoverHelpSystem& help = HoverHelpSystem::Create(*world);
  engine::GameObject& back = world->CreateObject("Backdrop");
  // With the pivot at the corner and the reference size, the backdrop covers the screen from its
  // origin.
  back.SetPivot({0, 0});
  back.SetSize(engine::kReferenceSize);
  back.SetHitTarget(true);
  TouchInputItem& area = back.AddComponent<TouchInputItem>();
  area.IsClearArea = true;
  UICardButton& c = HandCard(Card::Type::Walk, 0);
  Frames(1);
  c.Tap();
  Frames(2);
  ASSERT_TRUE(help.content().Visible());
  area.OnTap();
  Frames(2);
  EXPECT_FALSE(c.flags().Clicked);
  EXPECT_FALSE(help.content().Visible());
}

}  // namespace
}  // namespace alpenglow

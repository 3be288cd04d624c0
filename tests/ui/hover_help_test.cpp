// Hover help: which panels a card fills, the lifetime, panel sizes and where the window goes.
#include <gtest/gtest.h>

#include "data/card_names.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "engine/reference_screen.h"
#include "sample_cards.h"
#include "ui/hover_help_content.h"
#include "ui/hover_help_layout.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

using H = HelpTextType;

class HoverHelp : public testing::WidgetTest {
 protected:
  std::string Title(H t) { return Tag(FontColorType::HelpTitle) + EnumName(t) + "</color>"; }
};

TEST_F(HoverHelp, CardFillsMainPanelsInHelpOrderAndDropsTheFifth) {
  struct Case {
    const char* name;
    void (*setup)(MstCardEntity&);
    std::vector<H> main;
  };
  const Case cases[] = {
      {"chain and ether", [](MstCardEntity& c) { c.ChainPow = 1; c.Ether = true; }, {H::ChainPow, H::Ether}},
      {"six terms keep the first four",
       [](MstCardEntity& c) { c.Ether = true; c.Discard = true; c.DefBuffTemp = 1; c.Prevent = 1; c.DrawHot = 1; c.Round = true; },
       {H::Heat, H::Prevent, H::TempDefPow, H::Round}},
      {"nothing to explain", [](MstCardEntity&) {}, {}},
  };
  for (const Case& c : cases) {
    MstCardEntity card;
    card.StoneRate = 1.0f;
    c.setup(card);
    HoverHelpContent help;
    help.SetCard(card);
    std::vector<H> got;
    for (const HoverHelpPanel& p : help.Main()) {
      if (!p.IsFree()) got.push_back(p.Type);
    }
    EXPECT_EQ(got, c.main) << c.name;
    EXPECT_TRUE(help.HeldOpen()) << c.name;
  }
}

TEST_F(HoverHelp, SubHelpsFillTheSecondColumnAndAutoGearsPutTheirKindFirst) {
  data->Help[static_cast<int>(H::Heat)].SubHelp = H::Shine;
  MstCardEntity card;
  card.StoneRate = 1.0f;
  card.DrawHot = 1;
  card.Walker = 1;
  HoverHelpContent help;
  help.SetCard(card);
  EXPECT_EQ(help.Main()[0].Type, H::Heat);
  EXPECT_EQ(help.Main()[1].Type, H::AutoGear);
  EXPECT_EQ(help.Sub()[0].Type, H::Shine);
  EXPECT_EQ(help.Sub()[1].Type, H::Walker);
  EXPECT_EQ(help.UsedSub(), 2);
  EXPECT_EQ(help.Main()[0].Title, Title(H::Heat));
}

TEST_F(HoverHelp, LifetimeHoldsThenClosesAfterExit) {
  HoverHelpContent help;
  help.SetType(H::Life);
  for (int i = 0; i < 1200; ++i) help.Tick(1.0f / 60.0f);  // held: stays however long
  EXPECT_TRUE(help.Visible());
  help.OnExit();
  for (int i = 0; i < 59; ++i) help.Tick(1.0f / 60.0f);
  EXPECT_TRUE(help.Visible());
  help.Tick(2.0f / 60.0f);
  EXPECT_FALSE(help.Visible());

  help.SetType(H::Life);
  help.OnExitForce();
  help.Tick(1.0f / 60.0f);
  EXPECT_FALSE(help.Visible());
}

TEST_F(HoverHelp, EmptyTitleOrMismatchedListsShowNothing) {
  HoverHelpContent help;
  help.SetText("", "text");
  EXPECT_FALSE(help.Visible());
  help.SetTexts({"a", "b"}, {"x"});
  EXPECT_FALSE(help.Visible());
  help.SetTexts({"a", "b"}, {"x", "y"});
  EXPECT_EQ(help.Main()[0].Title, Tag(FontColorType::HelpTitle) + "b</color>");
  help.SetGear(nullptr);
  EXPECT_FALSE(help.Visible());
  EXPECT_TRUE(help.HeldOpen());
}

// The number under a hazard's icon is its strength; the help's title names it as such, and the
// intensity ("you get 3 [Headwind]") stays in the text that says what it does.
TEST_F(HoverHelp, AHazardTitleNamesTheStrengthShownUnderItsIcon) {
  MstTextEntity strength;
  strength.Label = "HazardStrength";
  strength.Text = strength.Text_en = "{0} (strength {1})";
  data->Text.push_back(strength);
  MstEnemyAtkEntity atk;
  atk.Name_en = "Wind";
  atk.Info_en = "Blows {0} times";
  HoverHelpContent help;
  help.SetHazard(atk, 3, 7);
  const std::string t = Tag(FontColorType::HelpTitle);
  const std::string n = Tag(FontColorType::CardNumNormal);
  EXPECT_EQ(help.Main()[0].Title, t + "Wind (strength " + n + "7</color>)</color>");
  EXPECT_EQ(help.Main()[0].Info, Tag(FontColorType::HelpMain) + "Blows " + n + "3</color> times</color>");
  help.SetHazard(atk, 3);  // no strength to name (the world map's list)
  EXPECT_EQ(help.Main()[0].Title, t + "Wind</color>");
}

// A gear that adds calls shows the call entry as a sub panel: the climber's own entry, with the
// maximum and the calls left filled in and the noun in the right number.
TEST_F(HoverHelp, CallEntriesInSubPanelsAreTheClimbersOwnAndFilled) {
  data->Help[static_cast<int>(H::FriendMulti)].Info_en = "{1} more {1|time|times} (up to {0})";
  data->Help[static_cast<int>(H::FFriendMulti)].Info_en = "swap {1} more {1|time|times} (up to {0})";
  MstGearEntity whistle;
  whistle.Type = Gear::Type::Whistle;
  whistle.Name_en = "Calling Whistle";
  whistle.SubHelp = H::Friend;
  struct Case {
    bool companion;
    int max, left;
    H shown;
    const char* info;
  };
  const Case cases[] = {
      {false, 2, 1, H::FriendMulti, "1 more time (up to 2)"},
      {false, 3, 2, H::FriendMulti, "2 more times (up to 3)"},
      {true, 2, 2, H::FFriendMulti, "swap 2 more times (up to 2)"},
      {false, 2, 0, H::FriendUsed, "info of FriendUsed"},
  };
  for (const Case& c : cases) {
    HoverHelpContent help;
    help.SetCompanionCalls({c.companion, c.max, c.left});
    help.SetGear(&whistle);
    EXPECT_EQ(help.Sub()[0].Type, c.shown) << c.info;
    std::string plain;  // without the colour tags
    bool in_tag = false;
    for (char ch : help.Sub()[0].Info) {
      if (ch == '<') in_tag = true;
      if (!in_tag) plain += ch;
      if (ch == '>') in_tag = false;
    }
    EXPECT_EQ(plain, c.info);
  }
}

// The companion's star in a picture's corner is explained by the help of that card or gear;
// a picture without it gets no such panel.
TEST_F(HoverHelp, TheCompanionStarIsExplainedWhereItShows) {
  for (const char* key : {"CompanionMark_Title", "CompanionMark_Card", "CompanionMark_Gear"}) {
    MstTextEntity t;
    t.Label = key;
    t.Text = t.Text_en = std::string("text of ") + key;
    data->Text.push_back(t);
  }
  DB::Install(data);
  auto titles = [](const HoverHelpContent& h) {
    std::string all;
    for (const HoverHelpPanel& p : h.Main()) all += p.Title + "|" + p.Info + "|";
    return all;
  };
  MstGearEntity gear;
  gear.Name_en = "Tea Set";
  struct Case {
    Gear::Type type;
    bool star;
  };
  for (const Case& c : {Case{Gear::Type::FTeaSet, true}, Case{Gear::Type::TeaSet, false}, Case{Gear::Type::FriendFirst, false}}) {
    gear.Type = c.type;
    HoverHelpContent help;
    help.SetGear(&gear);
    EXPECT_EQ(titles(help).find("text of CompanionMark_Gear") != std::string::npos, c.star) << EnumName(c.type);
  }
  MstCardEntity card;
  card.StoneRate = 1.0f;
  card.Type = sample_card::FWalk;
  HoverHelpContent help;
  help.SetCard(card);
  EXPECT_NE(titles(help).find("text of CompanionMark_Card"), std::string::npos);
  EXPECT_NE(titles(help).find("text of CompanionMark_Title"), std::string::npos);
  card.Type = sample_card::Walk;
  HoverHelpContent plain;
  plain.SetCard(card);
  EXPECT_EQ(titles(plain).find("CompanionMark"), std::string::npos);
}

TEST(HoverHelpLayout, PanelSizesAndColumns) {
  EXPECT_EQ(HoverHelpPanelSize({100, 30}, {200, 60}), (engine::Vec2{240, 132}));
  const HoverHelpColumns c = HoverHelpLayout({{240, 100}, {300, 80}}, {{200, 50}});
  ASSERT_EQ(c.MainPos.size(), 2u);
  EXPECT_EQ(c.MainPos[1], (engine::Vec2{0, 100}));
  EXPECT_EQ(c.SubPos[0], (engine::Vec2{300, 0}));
  EXPECT_EQ(c.TotalSize, (engine::Vec2{500, 180}));
}

TEST(HoverHelpLayout, Placement) {
  using O = HoverHelpOffsetType;
  const engine::Rect card{800, 700, 200, 280};
  struct Case {
    const char* name;
    O type;
    engine::Vec2 pointer;
    bool hasTarget;
    engine::Vec2 total;
    engine::Vec2 want;
  };
  const Case cases[] = {
      // Bottom edge on the card's top edge, left edge ShowOffset.x * 0.333 left of the card.
      {"hand card", O::Card_Use, {0, 0}, true, {300, 200}, {800 - 30 * 0.333f, 500}},
      {"at the pointer", O::Mouse, {100, 300}, false, {300, 200}, {130, 300}},
      {"kept inside on the right", O::Card_Other, {1800, 300}, false, {300, 200}, {1620, 300}},
      {"kept inside at the bottom", O::Mouse, {100, 1000}, false, {300, 200}, {130, 880}},
      {"no target: top right corner", O::Card_Use, {5, 5}, false, {300, 200}, {1620, 0}},
      {"equip gear stays", O::EquipGear, {5, 5}, false, {300, 200}, {40, 50}},
  };
  for (const Case& c : cases) {
    HoverHelpPlacementInput in;
    in.Type = c.type;
    in.Pointer = c.pointer;
    in.HasTarget = c.hasTarget;
    in.Target = card;
    in.TotalSize = c.total;
    in.ShowOffset = {30, 0};
    in.Current = {40, 50};
    const engine::Vec2 p = HoverHelpPlace(in);
    EXPECT_NEAR(p.x, c.want.x, 0.01f) << c.name;
    EXPECT_NEAR(p.y, c.want.y, 0.01f) << c.name;
  }
}

// Help at the pointer moves off what it must leave readable: above it, else beside it.
TEST(HoverHelpLayout, PointerHelpKeepsClearOfTheHandRow) {
  const engine::Rect row{560, 740, 800, 320};
  struct Case {
    const char* name;
    engine::Vec2 at, size, want;
  };
  const Case cases[] = {
      {"over the row: above it", {430, 880}, {300, 200}, {430, 532}},
      {"clear of it: stays", {100, 880}, {300, 200}, {100, 880}},
      {"too tall for above: to its left, on screen", {430, 200}, {300, 900}, {252, 180}},
  };
  for (const Case& c : cases) {
    const engine::Vec2 p = KeepClearOf(c.at, c.size, {row}, engine::kReferenceSize);
    EXPECT_NEAR(p.x, c.want.x, 0.01f) << c.name;
    EXPECT_NEAR(p.y, c.want.y, 0.01f) << c.name;
  }
  // The camp's offers near the top: no room above, so below them.
  const engine::Vec2 below = KeepClearOf({600, 300}, {300, 200}, {{495, 135, 930, 450}}, engine::kReferenceSize);
  EXPECT_NEAR(below.y, 593.0f, 0.01f);
  HoverHelpPlacementInput in;
  in.Type = HoverHelpOffsetType::Mouse;
  in.Pointer = {470, 950};
  in.TotalSize = {300, 200};
  in.KeepClear = {row};
  EXPECT_NEAR(HoverHelpPlace(in).y, 532.0f, 0.01f);
  in.Type = HoverHelpOffsetType::Card_Use;  // above a card of the row: clear of it already
  in.HasTarget = true;
  in.Target = {600, 740, 200, 280};
  EXPECT_NEAR(HoverHelpPlace(in).y, 540.0f, 0.01f);
  // Above a card of a window near the top: no room above or below, so beside the window, level
  // with its top rather than up in the screen's corner.
  in.Target = {900, 230, 200, 280};
  in.TotalSize = {560, 340};
  in.KeepClear = {{840, 190, 880, 660}};
  const engine::Vec2 beside = HoverHelpPlace(in);
  EXPECT_NEAR(beside.x, 272.0f, 0.01f);
  EXPECT_NEAR(beside.y, 190.0f, 0.01f);
}

// Wherever the pointer or the card is, help that has room somewhere stays on screen and covers
// none of what the views ask to keep clear: the hand row, the camp's offers, the card reward's
// window (with the hand row still there under it), at help sizes from a term to four with
// their sub panels.
TEST(HoverHelpLayout, HelpWithRoomNeverCoversWhatViewsKeepClear) {
  const engine::Vec2 screen = engine::kReferenceSize;
  const engine::Rect row{560, 740, 800, 320}, shop{495, 135, 930, 450}, reward{840, 190, 880, 660};
  const std::vector<std::vector<engine::Rect>> keeps = {{row}, {shop}, {reward}, {row, reward}};
  const engine::Vec2 sizes[] = {{420, 130}, {820, 190}, {560, 340}, {800, 480}};
  const HoverHelpOffsetType types[] = {HoverHelpOffsetType::Mouse, HoverHelpOffsetType::Card_Other,
                                       HoverHelpOffsetType::Card_Use};
  int placed = 0;
  for (const auto& keep : keeps) {
    for (engine::Vec2 size : sizes) {
      for (HoverHelpOffsetType type : types) {
        for (float x = 0; x <= screen.x; x += 160) {
          for (float y = 0; y <= screen.y; y += 90) {
            HoverHelpPlacementInput in;
            in.Type = type;
            in.Pointer = {x, y};
            in.HasTarget = type == HoverHelpOffsetType::Card_Use;
            in.Target = {x, y, 200, 280};  // a card under the pointer
            in.TotalSize = size;
            in.KeepClear = keep;
            const engine::Vec2 p = HoverHelpPlace(in);
            const engine::Rect win{p.x, p.y, size.x, size.y};
            SCOPED_TRACE(::testing::Message() << "keep " << keep.size() << " rects, help " << size.x << "x" << size.y
                                            << " type " << static_cast<int>(type) << " at " << x << "," << y);
            ASSERT_GE(p.x, 0.0f);
            ASSERT_GE(p.y, 0.0f);
            ASSERT_LE(p.x + size.x, screen.x + 0.01f);
            ASSERT_LE(p.y + size.y, screen.y + 0.01f);
            for (const engine::Rect& k : keep) ASSERT_TRUE(win.Intersect(k).Empty()) << "covers " << k.x << "," << k.y;
            ++placed;
          }
        }
      }
    }
  }
  EXPECT_GT(placed, 0);
}

// With no free side at all the help takes the side that covers least, not the first one tried.
TEST(HoverHelpLayout, HelpWithoutRoomCoversAsLittleAsItCan) {
  // A window filling all but a 300-wide strip on the right: too narrow for the help beside it.
  const engine::Rect wide{0, 100, 1620, 880};
  const engine::Vec2 size{420, 300};
  const engine::Vec2 p = KeepClearOf({400, 400}, size, {wide}, engine::kReferenceSize);
  const engine::Rect over = engine::Rect{p.x, p.y, size.x, size.y}.Intersect(wide);
  EXPECT_LE(over.w * over.h, 120.0f * 300.0f) << "at " << p.x << "," << p.y;
}

}  // namespace
}  // namespace alpenglow

/*
 * Installs a small hand-made set of tables into DB and checks what its static lookups return and
 * log. SetUp installs the set before each test and TearDown takes it out again, because DB holds
 * it beyond a single test. The fixture keeps a shared pointer to the same set, so rows edited
 * through it are what the next lookup must see.
 */
#include "data/card_enums.h"
#include "data/db.h"

#include <gtest/gtest.h>

#include "core/game_context.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/save_enums.h"
#include "log_capture.h"

namespace alpenglow {
namespace {

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = std::make_shared<MstCard>();
    MstCardEntity walk{};
    walk.Type = Card::Type::Walk;
    walk.Name = "歩く";
    walk.Name_en = "Walk";
    // A second row with the key Walk: the lookup must stop at the first, so this name must not
    // come back.
    MstCardEntity walk_again = walk;
    walk_again.Name = "二番目";
    MstCardEntity run{};
    run.Type = Card::Type::Run;
    run.Name = "走る";  // no English on purpose
    data->Card = {walk, walk_again, run};

    MstGearEntity lamp{}, bell{};
    lamp.Type = Gear::Type::Lamp;
    lamp.SPType = Gear::SpecialType::DefPlus;
    bell.Type = Gear::Type::DefTempStayHalf;  // its type names another effect on purpose
    bell.SPType = Gear::SpecialType::DefTempByTurn;
    data->Gear = {bell, lamp};

    for (const char* label : {"A00_0", "A00_1", "A01_0"}) {
      MstEnemyEntity e{};
      e.Label = label;
      data->Enemy.push_back(e);
    }
    MstWorldMapRoute route{};
    route.Label = "R1";
    route.Mountain3 = "A02";
    data->WorldMapRoute = {route};
    MstTextEntity ok{};
    ok.Label = "Ok";
    ok.Text = "はい";
    ok.Text_en = "OK";
    data->Text = {ok};
    DB::Install(data);
  }
  void TearDown() override { DB::Install(nullptr); }
  // The installed tables, which the test edits in place (DB hands them out read-only).
  GameContext services;  // the language a test sets goes with it
  std::shared_ptr<MstCard> data;
  testing::LogCapture log;
};

TEST_F(DbTest, FirstRecordWithAKeyWins) {
  ASSERT_NE(DB::Card(Card::Type::Walk), nullptr);
  EXPECT_EQ(DB::Card(Card::Type::Walk)->Name, "歩く");
  EXPECT_EQ(DB::Card(Card::Type::Kill), nullptr);
  // The hits write nothing and the miss on Kill writes one line.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log.Has("Kill"));
}

TEST_F(DbTest, GearBySpecialTypeSearchesTheEffectNotTheType) {
  ASSERT_NE(DB::Gear(Gear::SpecialType::DefTempByTurn), nullptr);
  EXPECT_EQ(DB::Gear(Gear::SpecialType::DefTempByTurn)->Type, Gear::Type::DefTempStayHalf);
  EXPECT_EQ(DB::Gear(Gear::SpecialType::DefPlus)->Type, Gear::Type::Lamp);
  EXPECT_EQ(DB::Gear(Gear::SpecialType::AtkPlus), nullptr);
  // The comparison is between pointers: both overloads must give the same row of the table, not
  // two copies.
  EXPECT_EQ(DB::Gear(Gear::SpecialType::DefPlus), DB::Gear(Gear::Type::Lamp));
}

TEST_F(DbTest, MissesAnswerEmptyValues) {
  EXPECT_EQ(DB::Text("NoSuchKey"), "");
  EXPECT_EQ(DB::Text("Ok"), "はい");
  // Counted after the text lookups, so that only the tutorial miss can change it.
  const size_t lines = log.size();
  EXPECT_EQ(DB::Tutorial("NoSuchPage"), nullptr);
  EXPECT_EQ(log.size(), lines);  // a missing tutorial page is not worth a line
  EXPECT_TRUE(DB::EnemyDeck("A00_0").empty());
  EXPECT_TRUE(DB::Level(PlayerTypes::Player, 3).empty());
}

TEST_F(DbTest, EnemysByPrefixInTableOrder) {
  auto a00 = DB::Enemys("A00");
  ASSERT_EQ(a00.size(), 2u);
  EXPECT_EQ(a00[0]->Label, "A00_0");
  EXPECT_EQ(a00[1]->Label, "A00_1");
  EXPECT_EQ(DB::Enemys("").size(), 3u);
  EXPECT_TRUE(DB::Enemys("B").empty());
}

TEST_F(DbTest, RoutesByAnyMountainSlot) {
  // A02 stands in the third slot of R1 and the other slots are not set, so a lookup that read just
  // the first slot would miss it.
  ASSERT_NE(DB::WorldMapRouteByMountain("A02"), nullptr);
  EXPECT_EQ(DB::WorldMapRouteByMountain("A02")->Label, "R1");
  EXPECT_EQ(DB::WorldMapRouteByMountain("A05"), nullptr);
  EXPECT_EQ(log.Last(), "ルートに所属しないヤマ A05");
  EXPECT_EQ(DB::WorldMapRoute("R9"), nullptr);
  EXPECT_EQ(log.Last(), "存在しないルート R9");
}

TEST_F(DbTest, HelpMissHasItsOwnLine) {
  EXPECT_EQ(DB::Help(HelpTextType::Signal), nullptr);
  EXPECT_EQ(log.Last(), "Signal : Help is not found");
}

// Lookups go through indexes: they must follow a table that was grown or replaced after a
// lookup, and a new install, and keep table order among records of one key.
TEST_F(DbTest, IndexesFollowTheInstalledTables) {
  ASSERT_NE(DB::Enemy("A00_1"), nullptr);
  EXPECT_EQ(DB::Enemy("B00_0"), nullptr);
  MstEnemyEntity b{};
  b.Label = "B00_0";
  // Growing the vector may move its rows, so pointers taken earlier may no longer be valid. The
  // checks below compare with addresses in the current storage, for the new row and for an old
  // one.
  data->Enemy.push_back(b);
  ASSERT_NE(DB::Enemy("B00_0"), nullptr);
  EXPECT_EQ(DB::Enemy("B00_0"), &data->Enemy.back());
  EXPECT_EQ(DB::Enemy("A00_1"), &data->Enemy[1]);

  for (int i = 0; i < 3; ++i) {
    MstEnemyDeckEntity d{};
    // Rows 0 and 2 belong to A00_0 and row 1 to A01_0, so the deck below must hold the ranks 10
    // and 12, in that order.
    d.Label = i == 1 ? "A01_0" : "A00_0";
    d.Rank = 10 + i;
    data->EnemyDeck.push_back(d);
  }
  const auto deck = DB::EnemyDeck("A00_0");
  ASSERT_EQ(deck.size(), 2u);
  EXPECT_EQ(deck[0]->Rank, 10);
  EXPECT_EQ(deck[1]->Rank, 12);

  // Emptied and refilled in the same storage with other keys.
  data->Card.clear();
  MstCardEntity jump{};
  jump.Type = Card::Type::Jump;
  // The table had three rows and has three again, and clear() keeps the capacity, so neither
  // address nor size shows the change. The keys are now Jump, Walk, Jump.
  for (int i = 0; i < 3; ++i) data->Card.push_back(jump);
  data->Card[1].Type = Card::Type::Walk;
  ASSERT_NE(DB::Card(Card::Type::Walk), nullptr);
  EXPECT_EQ(DB::Card(Card::Type::Walk), &data->Card[1]);
  EXPECT_EQ(DB::Card(Card::Type::Jump), &data->Card[0]);
  EXPECT_EQ(DB::Card(Card::Type::Run), nullptr);

  auto other = std::make_shared<MstCard>();
  MstCardEntity run{};
  run.Type = Card::Type::Run;
  run.Name = "別の走る";
  other->Card = {run};
  // The fixture still holds the first set, Walk included, so a hit on Walk after this would mean
  // that DB answers from the old tables.
  DB::Install(other);
  EXPECT_EQ(DB::Card(Card::Type::Walk), nullptr);
  ASSERT_NE(DB::Card(Card::Type::Run), nullptr);
  EXPECT_EQ(DB::Card(Card::Type::Run)->Name, "別の走る");
  EXPECT_EQ(DB::Enemy("A00_1"), nullptr);
  EXPECT_EQ(DB::Text("Ok"), "");
}

TEST_F(DbTest, EnglishHasNoFallbackToJapanese) {
  Lang::Now = Lang::Type::En;
  EXPECT_EQ(DB::Card(Card::Type::Walk)->GetName(), "Walk");
  EXPECT_EQ(DB::Card(Card::Type::Run)->GetName(), "");
  EXPECT_EQ(DB::Text("Ok"), "OK");
}

}  // namespace
}  // namespace alpenglow

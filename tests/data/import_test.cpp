/*
 * Imports tables and compares the resulting error lines, which give file, row and column, with the
 * expected text. The game's own folder and an untouched fixture must produce none; the other tests
 * break a fixture or a folder in one or more places and look for the matching lines. Rows and
 * columns count from 1 and the header is row 1, so the first record is in row 2.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/help_enums.h"
#include "data/master_files.h"
#include "master_fixture.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ErrorLines;
using testing::MasterFixture;

TEST(Import, TheGamesTablesPass) {
  MasterBuildResult r = ImportMasterDir(TestSourceDir() + "/assets/master");
  EXPECT_THAT(ErrorLines(r), ElementsAre());
  ASSERT_TRUE(r.data);
  EXPECT_FALSE(r.data->Text.empty());
  EXPECT_EQ(r.data->Color.size(), static_cast<size_t>(EnumCount<FontColorType>()));
}

TEST(Import, AnEmptyFixtureIsValid) {
  // The fixture has full headers and the required texts but no other rows, so empty tables by
  // themselves are no error.
  EXPECT_THAT(ErrorLines(MasterFixture().Build()), ElementsAre());
}

// Each broken table must name its file, row and column.
TEST(Import, ErrorsPointAtTheCell) {
  struct Case {
    const char* what;
    const char* table;
    const char* rows;
    const char* expected;
  };
  // The columns in the expected lines are those of the full table, not of the short CSV in the
  // case: StoneRate is written second here but reported as column 37.
  const Case cases[] = {
      {"not an int", "Card", "Type,Attack\nWalk,3x\n", "Card.csv:2:11: Attack: \"3x\" is not an int"},
      {"not a float", "Card", "Type,StoneRate\nWalk,fast\n", "Card.csv:2:37: StoneRate: \"fast\" is not a float"},
      {"not a bool", "Card", "Type,Drop\nWalk,maybe\n", "Card.csv:2:5: Drop: \"maybe\" is not a bool (TRUE or FALSE)"},
      {"typo in an enumeration", "Card", "Type\nWlak\n",
       "Card.csv:2:1: Type: \"Wlak\" is not a Card.Type name (did you mean \"Walk\"?)"},
      {"duplicate key", "Card", "Type\nWalk\nRun\nWalk\n", "Card.csv:4:1: duplicate key \"Walk\" (first in row 2)"},
      {"card reference", "Level", "Type,Level,CardType\nPlayer,1,Walk\n",
       "Level.csv:2:4: CardType: \"Walk\" has no record in Card.csv"},
      {"gear reference", "Level", "Type,Level,GearType\nFriend,2,Lamp\n",
       "Level.csv:2:5: GearType: \"Lamp\" has no record in Gear.csv"},
      {"help reference", "Condition", "Type,Category,Timing,Help\nSignal,Good,TurnStart,Signal\n",
       "Condition.csv:2:4: Help: \"Signal\" has no record in Help.csv"},
      {"condition reference via hazard", "EnemyAtk", "Type,Atk,Wind\nSlope,1,TRUE\n",
       "EnemyAtk.csv:2:9: Wind: the hazard inflicts AtkReduce, which needs a Bad record in Condition.csv"},
      {"missing english", "Mountain", "Label,Name\nA00,裏山\n", "Mountain.csv:2:10: Name_en: the English text is missing"},
      {"mountain reference", "Gear", "Type,Mountain\nLamp,A99\n", "Gear.csv:2:4: Mountain: \"A99\" has no record in Mountain.csv"},
      {"deck of an unknown round", "EnemyDeck", "Label,Type\nA00_0,Slope\n",
       "EnemyDeck.csv:2:1: Label: \"A00_0\" is not a round of Enemy.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MasterFixture f;
    f.Rows(c.table, c.rows);
    const auto lines = ErrorLines(f.Build());
    if (std::string(c.expected).empty()) {
      EXPECT_THAT(lines, ElementsAre());
    } else {
      // One matching line is enough, since a row with so few cells filled can break other rules
      // too.
      EXPECT_THAT(lines, ::testing::Contains(std::string(c.expected)));
    }
  }
}

TEST(Import, AnEmptyKeyIsReported) {
  MasterFixture f;
  f.Rows("Text", "Label,Text,Text_en\n,a,b\n");
  // The fixture's required texts come first (rows 2 onwards), the broken row after them.
  const std::string row = std::to_string(2 + RequiredTextKeys().size());
  EXPECT_THAT(ErrorLines(f.Build()), ::testing::Contains("Text.csv:" + row + ":1: Label: the key is empty"));
}

TEST(Import, HeaderProblemsAreListedAllAtOnce) {
  MasterFixture f;
  auto& header = f.Table("Color").csv.header;
  // With five columns to start from, the unknown name sits in column 2 and the repeated R in
  // column 7.
  header[1] = "Red";     // typo for R
  header.push_back("R");  // now it comes last
  header.push_back("R");  // and twice
  const auto lines = ErrorLines(f.Build());
  EXPECT_THAT(lines, ::testing::Contains("Color.csv:1:2: unknown column \"Red\" (did you mean \"R\"?)"));
  EXPECT_THAT(lines, ::testing::Contains("Color.csv:1:7: column \"R\" appears twice"));

  MasterFixture g;
  // Dropping the last column, A, must give this single error. It carries a row but no column, as
  // there is no cell to point at.
  g.Table("Color").csv.header.pop_back();
  EXPECT_THAT(ErrorLines(g.Build()), ElementsAre("Color.csv:1: missing column \"A\""));
}

TEST(Import, RequiredTextsAndBothLanguages) {
  MasterFixture f;
  auto& rows = f.Table("Text").csv.rows;
  rows.erase(rows.begin());  // drops the first required key
  // Index 2 is column 3, Text_en. Each row keeps the number it got when it was added, so this one
  // is still row 3 after the erase and the error reads 3:3.
  rows[0].cells[2] = "";     // and the English of the next
  const auto lines = ErrorLines(f.Build());
  EXPECT_THAT(lines, ::testing::Contains("Text.csv: the text \"" + RequiredTextKeys()[0] + "\" is missing"));
  EXPECT_THAT(lines, ::testing::Contains("Text.csv:3:3: Text_en: the English text is empty"));
}

TEST(Import, RuleAssumptions) {
  MasterFixture f;
  // The cells in these three tables are well formed; the errors come from what the rules assume
  // about their values.
  f.Rows("EnemyAtk", "Type,Atk\nSlope,0\n");
  f.Rows("AutoGear", "Type,AutoValue2\nWalker,0\n");
  f.Rows("Card", "Type,Category,Walker,Round\nFWalker,Attack,1,FALSE\n");
  const auto lines = ErrorLines(f.Build());
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("EnemyAtk.csv:2:7: Atk: the Slope's strength must be above 0")));
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("AutoGear.csv:2:17: AutoValue2: the interval")));
  EXPECT_THAT(lines, ::testing::Contains(HasSubstr("Card.csv:2:21: Round: a card that builds an auto gear")));
}

TEST(Import, MissingAndStrayFilesInAFolder) {
  const std::string dir = TestBinaryDir() + "/import_test_folder";
  // Leftovers of a run that stopped early would change the list of files, so the folder starts
  // empty.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the file is written out before the
  // import reads it.
  std::ofstream(dir + "/Cards.csv") << "Type\n";
  // Cards.csv does not count as Card.csv: one wrong name yields two errors, one for the table and
  // one for the file.
  const auto lines = ErrorLines(ImportMasterDir(dir));
  EXPECT_THAT(lines, ::testing::Contains("Card.csv: the file is missing"));
  EXPECT_THAT(lines, ::testing::Contains("Cards.csv: not a table of the game (unknown file name)"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace alpenglow

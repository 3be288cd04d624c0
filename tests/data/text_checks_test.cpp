// The checks of what texts say: glossary words, bracketed terms, placeholders, plurals, names
// that could be taken for one another, and numbers against the fields the rules read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/text_scan.h"
#include "master_fixture.h"

namespace alpenglow {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ErrorLines;
using testing::MasterFixture;

// Rows for one table, as CSV that names just the columns it needs; the fixture leaves the others
// blank.
struct Rows {
  std::string table;
  std::string csv;
};

struct Case {
  const char* what;
  std::vector<Rows> rows;
  const char* expected;  // a part of one error line; "" for no error at all
};

// Builds a new fixture for each case, so rows of one cannot disturb the next. An expected part has
// to occur in at least one error line, and further errors are tolerated. An empty one demands no
// errors at all, so the rows of such a case must satisfy the other checks too.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MasterFixture f;
    for (const Rows& r : c.rows) f.Rows(r.table, r.csv);
    const auto lines = ErrorLines(f.Build());
    if (std::string(c.expected).empty()) {
      EXPECT_THAT(lines, ElementsAre());
    } else {
      EXPECT_THAT(lines, Contains(HasSubstr(c.expected)));
    }
  }
}

// StandStill is row 2 of the file. The term お守り of Charm contains 守り, the spelling to avoid for
// Guard.
const Rows kGlossary{"Glossary",
                     "Label,Term,Term_en,AvoidJp,AvoidEn\n"
                     "StandStill,立ち尽くす,Stand Still,立ち止まる,Standstill\n"
                     "Fumbling,手探り,Fumbling,手さぐり,Groping\n"
                     "Guard,まもり,Guard,守り,\n"
                     "Charm,お守り,charm,,\n"};

TEST(TextChecks, OneWordForEachTerm) {
  // The message quotes the glossary's spelling, so "standstill" in a text is reported as
  // "Standstill". 守り is accepted in 牛のお守り, where it is part of the term お守り, and refused in
  // 守りのカード, where it stands alone. The last case compares two tables: a term bound to a help entry
  // must have that entry's name.
  RunCases({
      {"an English synonym", {kGlossary, {"Text", "Label,Text,Text_en\nX,立ち尽くす,Turns up as a standstill.\n"}},
       "Text_en: \"Standstill\" is called \"Stand Still\" in this game (Glossary.csv row 2)"},
      {"a Japanese spelling", {kGlossary, {"Text", "Label,Text,Text_en\nX,手さぐりで進む,Fumbling on\n"}},
       "Text: \"手さぐり\" is called \"手探り\""},
      {"a word inside a longer term is fine", {kGlossary, {"Text", "Label,Text,Text_en\nX,牛のお守り,Ox charm\n"}}, ""},
      {"the same word outside it is not",
       {kGlossary, {"Text", "Label,Text,Text_en\nX,守りのカード,Guard cards\n"}},
       "\"守り\" is called \"まもり\""},
      {"an English word counts as a whole word",
       {kGlossary, {"Text", "Label,Text,Text_en\nX,立ち尽くす,Standstills and groping\n"}},
       "\"Groping\" is called \"Fumbling\""},
      {"a term bound to a help entry is that entry's name",
       {{"Help", "Type,Name,Name_en,Info,Info_en\nNullity,立ち止まる,Standstill,a,b\n"},
        {"Glossary", "Label,Help,Term,Term_en\nStandStill,Nullity,立ち尽くす,Stand Still\n"}},
       "Glossary.csv:2:3: Term: \"立ち尽くす\" is the help entry Nullity, which is named \"立ち止まる\""},
  });
}

TEST(TextChecks, BracketedTermsNameSomething) {
  // The first and last cases use the same bracketed words; the Help row named 勢い and Momentum is
  // what lets them pass in the first.
  RunCases({
      {"a help entry", {{"Help", "Type,Name,Name_en,Info,Info_en\nTempAtkPow,勢い,Momentum,a,b\n"},
                        {"Text", "Label,Text,Text_en\nX,[勢い]が増える,+1 [Momentum]\n"}}, ""},
      {"a card", {{"Card", "Type,Name,Name_en,Rarity,Category\nWalk,歩く,Walk,Normal,Attack\n"}, {"Text", "Label,Text,Text_en\nX,[歩く],[Walk]\n"}}, ""},
      {"nothing", {{"Text", "Label,Text,Text_en\nX,[勢い],[Momentum]\n"}},
       "Text_en: \"[Momentum]\" names no help entry, card or glossary term"},
  });
}

TEST(TextChecks, PlaceholdersOnlyWhereTheGameFillsThem) {
  // Where a text is shown decides: a gear text or the Life entry gets no values, while the
  // FriendMulti entry and the Text table do. {1} without {0} is refused because Msg::Get leaves a
  // lone {1} as it stands. Both languages must use the same set of placeholders.
  RunCases({
      {"a gear text is shown as it is", {{"Gear", "Type,Name,Name_en,Info,Info_en,Player\nBell,鈴,Bell,{0}つ,{0} more,TRUE\n"}},
       "Gear.csv:2:9: Info: this text is shown as it is; its placeholders would stay unfilled"},
      {"a help entry without values", {{"Help", "Type,Name,Name_en,Info,Info_en\nLife,体力,Life,あと{0},{0} left\n"}},
       "Help.csv:2:4: Info: this text is shown as it is"},
      {"the companion call's entries get values",
       {{"Help", "Type,Name,Name_en,Info,Info_en\nFriendMulti,呼ぶ,Call,2回タップ。あと{1}回（{0}回まで）,Tap twice. {1} of {0}\n"}}, ""},
      {"{1} alone is never filled", {{"Text", "Label,Text,Text_en\nX,あと{1},{1} left\n"}}, "only {0} and {1} are filled"},
      {"both languages fill the same places", {{"Text", "Label,Text,Text_en\nX,{0}と{1},{0} left\n"}},
       "Text_en: the Japanese and English texts have different placeholders"},
  });
}

TEST(TextChecks, PluralsFollowTheirNumber) {
  // With the value 1, "{0} cards" would read "1 cards", also when a bracketed term stands between
  // number and noun. The choice form gives "1 card goes in" instead. "{0} left" passes since no
  // plural noun follows. A choice on {1} needs {1} itself in the text, as Msg::Get otherwise
  // leaves the choice as written.
  RunCases({
      {"a number before a plural noun", {{"Text", "Label,Text,Text_en\nX,{0}枚,{0} cards go in\n"}},
       "Text_en: \"{0} cards\" reads wrong for 1; write a plural choice ({0|one|many})"},
      {"after a term", {{"Text", "Label,Text,Text_en\nX,{0}枚,{0} [Glow] cards\n"}}, "\"{0} [Glow] cards\" reads wrong"},
      {"after more", {{"Text", "Label,Text,Text_en\nX,{0}回,{0} more times\n"}}, "\"{0} more times\" reads wrong"},
      {"a plural choice", {{"Text", "Label,Text,Text_en\nX,{0}枚,{0} {0|card goes|cards go} in\n"}}, ""},
      {"no noun", {{"Text", "Label,Text,Text_en\nX,あと{0}回,{0} left this round\n"}}, ""},
      {"a choice with its number missing", {{"Text", "Label,Text,Text_en\nX,{0},{0} and {1|a|b}\n"}},
       "the plural choice follows {1}, which the text does not show"},
      {"three forms", {{"Text", "Label,Text,Text_en\nX,{0},{0} {0|a|b|c}\n"}}, "a plural choice has two forms"},
  });
}

TEST(TextChecks, NamesPlayersCouldMixUp) {
  // Names are compared in a reduced form, so Run-up meets Run Up, and a spelling the glossary
  // avoids counts as its term. Identical names are fine on cards of different climbers, as with
  // Walk and FWalk; TeaSet and FTeaSet clash because both have Friend set to TRUE.
  RunCases({
      {"punctuation", {{"Card", "Type,Name,Name_en\nRun,駆け上がる,Run Up\nRunway,助走,Run-up\n"}},
       "Card.csv:3:3: Name_en: \"Run-up\" differs from \"Run Up\" (Card.csv row 2) only by punctuation, case, spaces or spelling"},
      {"katakana and hiragana", {{"Card", "Type,Name,Name_en\nWalk,アルク,Walk\nRun,あるく,Run\n"}},
       "Name: \"あるく\" differs from \"アルク\""},
      {"a spelling the glossary knows",
       {kGlossary, {"Card", "Type,Name,Name_en\nGrope,手探り,Fumbling\nFGrope,手さぐり,Fumbling\n"}},
       "Name: \"手さぐり\" differs from \"手探り\""},
      {"a term and a card", {{"Card", "Type,Name,Name_en\nNullity,立ち尽くす,Stand Still\n"},
                             {"Help", "Type,Name,Name_en,Info,Info_en\nNullity,立ち尽くす,Standstill,a,b\n"}},
       "Help.csv:2:3: Name_en: \"Standstill\" differs from \"Stand Still\""},
      {"one climber's twin of the other's card",
       {{"Card", "Type,Name,Name_en,Friend,Rarity,Category\nWalk,歩く,Walk,FALSE,Normal,Attack\nFWalk,歩く,Walk,TRUE,Normal,Attack\n"}}, ""},
      {"two cards of one climber", {{"Card", "Type,Name,Name_en\nWalk,歩く,Walk\nRun,歩く2,Walk\n"}},
       "Name_en: \"Walk\" is also the name of another card (row 2) the same climber can meet"},
      {"two gears the same climber can own",
       {{"Gear", "Type,Name,Name_en,Player,Friend,Info,Info_en\nTeaSet,茶,Tea Set,TRUE,TRUE,a,b\nFTeaSet,茶,Tea Set,FALSE,TRUE,a,b\n"}},
       "another gear"},
  });
}

TEST(TextChecks, NumbersAreTheRulesNumbers) {
  // The values follow SPType in the order SPValue1, SPValueF, SPValue2, so "1,,," sets the first
  // and leaves the other two blank.
  const char* header = "Type,Name,Name_en,Rarity,Player,SPType,SPValue1,SPValueF,SPValue2,Info,Info_en\n";
  auto gear = [&](const std::string& row) { return Rows{"Gear", std::string(header) + row + "\n"}; };
  // The check runs both ways and in both languages: a number in the text must come from the rule,
  // and the rule's numbers must be in the text. Words count too: half stands for 0.5 and 3rd for
  // 3. An interval of 1 needs no mention, and the first 1 in 1種類につき2 is the unit counted, not a
  // value.
  RunCases({
      {"the field's value", {gear("Bull,牛,Ox,Normal,TRUE,AtkPlus,1,,,のぼり+1,+1 climb")}, ""},
      {"a number the rule does not use", {gear("Bull,牛,Ox,Normal,TRUE,AtkPlus,1,,,のぼり+2,+1 climb")},
       "Gear.csv:2:9: Info: the text says 2, which the rule does not use (it uses 1)"},
      {"a number the text leaves out", {gear("Bull,牛,Ox,Normal,TRUE,AtkPlus,1,,,のぼり+1,more climb")},
       "Gear.csv:2:10: Info_en: the rule uses 1, which the text does not say"},
      {"a factor in words", {gear("HealByAtk,袋,Pack,Normal,TRUE,HealByAtkTime,3,0.5,,3回ごとに半分,every 3rd: half")}, ""},
      {"an interval of one needs no number",
       {gear("Memo,メモ,Notes,Normal,TRUE,DrawPlusByShuffle,1,,1,たびに1,each time: 1 draw")}, ""},
      {"Japanese counts per one", {gear("MultiFairy,妖精,Fairy,Normal,TRUE,AtkPlusByMulti,2,,,1種類につき2,+2 for each")}, ""},
  });
}

TEST(TextScan, NumbersAndNameKeys) {
  // {0} adds no number, the full-width ２ counts as 2, and the full stops after 100m and 3 are not
  // read as decimal points.
  EXPECT_THAT(NumbersIn("1.25倍、{0}を２つ、100m. 3."), ElementsAre(1.25, 2, 100, 3));
  EXPECT_THAT(NumbersIn("{0|card|cards} {1}"), ElementsAre());
  // Hyphen, case and space make no difference to the key, nor does katakana against hiragana or
  // full-width against plain letters. A plural s does, so Run and Runs stay different names.
  EXPECT_EQ(NameKey("Run-up"), NameKey("run up"));
  EXPECT_EQ(NameKey("カタツムリ・の殻"), NameKey("かたつむりの殻"));
  EXPECT_EQ(NameKey("ＡＢＣ！"), "abc");
  EXPECT_NE(NameKey("Run"), NameKey("Runs"));
}

}  // namespace
}  // namespace alpenglow

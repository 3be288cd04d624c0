/*
 * Checks how tagged text becomes styled runs, and what remains once the tags are stripped. A table
 * of cases goes through one parameterised test, which parses with a white base style of size 32
 * and compares the runs in order, text and then style. Two plain tests add the bold and italic
 * flags and the strip function, which must keep an unmatched closing tag as text just as the
 * parser does.
 */
#include "engine/rich_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace alpenglow::engine {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// The default size equals that of the base style used for parsing, so an expected run built
// without a size must have kept the base size.
TextStyle Style(Color c, int size = 32) { return TextStyle{c, size, false, false}; }

struct RichCase {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, GivesTheseRuns) {
  std::vector<TextRun> runs = ParseRichText(GetParam().text, Style(kWhite));
  // Has to be fatal: the loop indexes the expected runs by the parsed count, and extra parsed runs
  // would read past their end.
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << "run " << i;
    EXPECT_EQ(runs[i].style, GetParam().runs[i].style) << "run " << i << " '" << runs[i].text << "'";
  }
}

// A refused tag stays as text and does not split the run around it: a stray close between a and b
// gives one run, not three. In WithAlpha the last two hex digits are the alpha, 0x80 = 128, while
// six digits leave it at 255. The closing lambda supplies test name suffixes, which must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        RichCase{"Plain", "Height 120", {{"Height 120", Style(kWhite)}}},
        RichCase{"Colour", "a<color=#FF0000>b</color>c",
                 {{"a", Style(kWhite)}, {"b", Style(kRed)}, {"c", Style(kWhite)}}},
        RichCase{"LowerCaseHex", "<color=#ff0000>x</color>", {{"x", Style(kRed)}}},
        RichCase{"WithAlpha", "<color=#0000FF80>x</color>", {{"x", Style(Color{0, 0, 255, 128})}}},
        RichCase{"Nested", "<color=#FF0000>r<color=#0000FF>b</color>r</color>",
                 {{"r", Style(kRed)}, {"b", Style(kBlue)}, {"r", Style(kRed)}}},
        RichCase{"SizeInsideColour", "<color=#FF0000><size=48>big</size>red</color>",
                 {{"big", Style(kRed, 48)}, {"red", Style(kRed)}}},
        RichCase{"LeftOpen", "x<color=#FF0000>to the end", {{"x", Style(kWhite)}, {"to the end", Style(kRed)}}},
        RichCase{"UnknownTagIsText", "<blink>x</blink>", {{"<blink>x</blink>", Style(kWhite)}}},
        RichCase{"NamedColourIsText", "<color=red>x</color>", {{"<color=red>x</color>", Style(kWhite)}}},
        RichCase{"BadHexIsText", "<color=#12345G>x", {{"<color=#12345G>x", Style(kWhite)}}},
        RichCase{"CloseWithNothingOpenIsText", "a</color>b", {{"a</color>b", Style(kWhite)}}},
        RichCase{"UnterminatedTagIsText", "a<color=#FF0000", {{"a<color=#FF0000", Style(kWhite)}}},
        RichCase{"LessThanInText", "1 < 2 <color=#FF0000>x</color>", {{"1 < 2 ", Style(kWhite)}, {"x", Style(kRed)}}},
        RichCase{"ZeroSizeIsText", "<size=0>x", {{"<size=0>x", Style(kWhite)}}},
        RichCase{"HugeSizeIsText", "<size=100000>x", {{"<size=100000>x", Style(kWhite)}}},
        RichCase{"QuotedValue", "<size=\"40\">x</size>", {{"x", Style(kWhite, 40)}}},
        RichCase{"Japanese", "<color=#FF0000>山</color>に登る", {{"山", Style(kRed)}, {"に登る", Style(kWhite)}}},
        RichCase{"EmptySpansVanish", "<color=#FF0000></color>x", {{"x", Style(kWhite)}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RichText, BoldAndItalicNest) {
  std::vector<TextRun> runs = ParseRichText("<b>B<i>BI</i></b>", Style(kWhite));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].style.bold);
  EXPECT_FALSE(runs[0].style.italic);
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_TRUE(runs[1].style.italic);
}

TEST(RichText, StripLeavesOnlyTheText) {
  EXPECT_EQ(StripRichText("<color=#FF0000>5</color>% <size=20>up</size>"), "5% up");
  EXPECT_EQ(StripRichText("a</color>"), "a</color>");
}

}  // namespace
}  // namespace alpenglow::engine

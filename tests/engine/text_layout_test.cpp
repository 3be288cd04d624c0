/*
 * Checks how parsed rich text is broken into lines and where the pieces are placed. A fixed-width
 * measurer replaces real fonts, so expected widths can be worked out by counting characters. The
 * wrapping table compares the plain text of the lines, while the later tests read sizes and
 * positions from the layout itself. At base size 20, a narrow character is 10 wide and a line is
 * 25 high.
 */
#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace alpenglow::engine {
namespace {

// The fixed-width estimate: at size 20 a narrow character is 10 wide, a wide one 20.
std::vector<std::string> Lines(std::string_view text, float width, TextAlign align = TextAlign::Left) {
  FixedWidthMeasurer m;
  TextStyle base{Color::White(), 20, false, false};
  TextLayout layout = LayoutText(ParseRichText(text, base), base, m, {width, align, 1.0f});
  std::vector<std::string> out;
  // Styles are dropped here, so the table checks only where the lines break.
  for (const auto& line : layout.lines) out.push_back(line.PlainText());
  return out;
}

using L = std::vector<std::string>;

struct WrapCase {
  const char* name;
  const char* text;
  float width;
  L lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksIntoTheseLines) { EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines); }

// ExactFit is 7 × 10 = 70, so a line may fill the width completely. In
// ClosingPunctuationStaysBehind three wide characters fill 60, but the full stop may not begin a
// line, so the character before it moves down too. MixedScripts needs 40 + 40 = 80 against 60 and
// breaks between the scripts, keeping 120m whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(
        WrapCase{"NoWidthNoWrap", "one two three", 0, L{"one two three"}},
        WrapCase{"AtSpaces", "one two three", 75, L{"one two", "three"}},
        WrapCase{"ExactFit", "abc def", 70, L{"abc def"}},
        WrapCase{"SpacesAtTheBreakVanish", "one    two", 40, L{"one", "two"}},
        WrapCase{"LongWordByCharacter", "abcdefghij", 40, L{"abcd", "efgh", "ij"}},
        WrapCase{"LongWordAfterShortOne", "a abcdefgh", 40, L{"a", "abcd", "efgh"}},
        WrapCase{"JapaneseByCharacter", "山に登ろう", 40, L{"山に", "登ろ", "う"}},
        WrapCase{"ClosingPunctuationStaysBehind", "山です。", 60, L{"山で", "す。"}},
        WrapCase{"OpeningBracketGoesAhead", "あ「山」", 60, L{"あ", "「山」"}},
        WrapCase{"MixedScripts", "高さ120m", 60, L{"高さ", "120m"}},
        WrapCase{"LineBreaks", "a\nb\n\nc", 0, L{"a", "b", "", "c"}},
        WrapCase{"LineBreakAndWrap", "ab cd\nef", 30, L{"ab", "cd", "ef"}},
        WrapCase{"TrailingBreakMakesAnEmptyLine", "a\n", 0, L{"a", ""}},
        WrapCase{"Empty", "", 100, L{""}},
        WrapCase{"TagsDoNotSplitAWord", "<color=#FF0000>5</color>% up", 30, L{"5%", "up"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextLayout, MeasuresWidthAndHeight) {
  FixedWidthMeasurer m;
  TextStyle base{Color::White(), 20, false, false};
  TextLayout l = LayoutText(ParseRichText("ab\nabcd", base), base, m, {});
  // The widest line decides: abcd is 4 × 10, and the shorter ab does not matter.
  EXPECT_FLOAT_EQ(l.width, 40.0f);
  EXPECT_FLOAT_EQ(l.height, 50.0f);  // two lines of 1.25 em
  EXPECT_FLOAT_EQ(l.lines[1].y, 25.0f);
}

TEST(TextLayout, BiggerPiecesMakeTallerLinesOnACommonBaseline) {
  FixedWidthMeasurer m;
  TextStyle base{Color::White(), 20, false, false};
  TextLayout l = LayoutText(ParseRichText("a<size=40>B</size>", base), base, m, {});
  ASSERT_EQ(l.lines.size(), 1u);
  const LayoutLine& line = l.lines[0];
  EXPECT_FLOAT_EQ(line.height, 50.0f);
  ASSERT_EQ(line.pieces.size(), 2u);
  // The line is 50 high and the small piece 25. Aligning tops would give 0 and aligning bottoms
  // 25; 20 is the offset that puts both on one baseline.
  EXPECT_FLOAT_EQ(line.pieces[0].y, 20.0f);  // small piece sits lower
  EXPECT_FLOAT_EQ(line.pieces[1].y, 0.0f);
  EXPECT_FLOAT_EQ(line.pieces[1].x, 10.0f);
}

TEST(TextLayout, AlignmentShiftsWithinTheWrapWidth) {
  FixedWidthMeasurer m;
  TextStyle base{Color::White(), 20, false, false};
  // With ab 20 wide in a width of 100, 80 is left over: none of it goes before the text on the
  // left setting, half when centred and all of it on the right.
  auto x_of = [&](TextAlign a) {
    return LayoutText(ParseRichText("ab", base), base, m, {100, a, 1.0f}).lines[0].pieces[0].x;
  };
  EXPECT_FLOAT_EQ(x_of(TextAlign::Left), 0.0f);
  EXPECT_FLOAT_EQ(x_of(TextAlign::Center), 40.0f);
  EXPECT_FLOAT_EQ(x_of(TextAlign::Right), 80.0f);
}

TEST(TextLayout, MalformedUtf8DoesNotStopTheLayout) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape. The byte 0xFF never occurs in valid UTF-8, and it must come through the layout
  // unchanged.
  std::string bad = "a\xff" "b";
  L lines = Lines(bad, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], bad);
}

}  // namespace
}  // namespace alpenglow::engine

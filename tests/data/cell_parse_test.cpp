/*
 * Checks how single table cells become numbers, booleans, enumeration members and text. The
 * parsers return a problem text, empty when the cell is accepted, and write the value through
 * their second argument.
 */
#include "data/card_enums.h"
#include "data/cell_parse.h"

#include <gtest/gtest.h>


namespace alpenglow {
namespace {

TEST(CellParse, Numbers) {
  struct IntCase {
    const char* cell;
    bool ok;
    int32_t value;
  };
  // Outer spaces, a plus sign and a blank cell (0) are accepted; fractions and exponents are not,
  // and 99999999999 is beyond the int32_t maximum of 2147483647.
  for (const IntCase& c : {IntCase{"42", true, 42}, {" -7 ", true, -7}, {"+3", true, 3}, {"", true, 0},
                           {"4.5", false, 0}, {"abc", false, 0}, {"99999999999", false, 0}, {"1e3", false, 0}}) {
    SCOPED_TRACE(c.cell);
    // Starting at -1 shows that a blank cell really writes its 0.
    int32_t v = -1;
    const std::string problem = ParseCell(c.cell, v);
    EXPECT_EQ(problem.empty(), c.ok) << problem;
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    }
  }
  float f = 0;
  EXPECT_EQ(ParseCell("1.25", f), "");
  EXPECT_FLOAT_EQ(f, 1.25f);
  EXPECT_EQ(ParseCell("-0.5", f), "");
  EXPECT_FLOAT_EQ(f, -0.5f);
  EXPECT_NE(ParseCell("1,5", f), "");
  EXPECT_NE(ParseCell("nan", f), "");
  int64_t l = 0;
  // This value does not fit 32 bits, so it proves the wider overload keeps it whole.
  EXPECT_EQ(ParseCell("5000000000", l), "");
  EXPECT_EQ(l, 5000000000LL);
}

TEST(CellParse, BoolsAsSpreadsheetsWriteThem) {
  for (const char* yes : {"TRUE", "true", "True", "1"}) {
    // Each flag starts as the opposite of the expected result, so a parser that wrote nothing
    // would fail.
    bool b = false;
    EXPECT_EQ(ParseCell(yes, b), "");
    EXPECT_TRUE(b) << yes;
  }
  for (const char* no : {"FALSE", "false", "0", ""}) {
    bool b = true;
    EXPECT_EQ(ParseCell(no, b), "");
    EXPECT_FALSE(b) << no;
  }
  bool b = false;
  EXPECT_NE(ParseCell("yes", b), "");
}

TEST(CellParse, EnumerationsByNameWithAHintForTypos) {
  Card::Type t{};
  EXPECT_EQ(ParseEnumCell("Walk", t), "");
  EXPECT_EQ(t, Card::Type::Walk);
  EXPECT_EQ(ParseEnumCell("", t), "");  // a blank cell is None where the enumeration has one
  EXPECT_EQ(t, Card::Type::None);
  EXPECT_EQ(ParseEnumCell("Wlak", t), "\"Wlak\" is not a Card.Type name (did you mean \"Walk\"?)");
  EXPECT_EQ(ParseEnumCell("2", t), "\"2\" is not a Card.Type name");  // numbers are not names

  Card::Rarity r{};
  EXPECT_NE(ParseEnumCell("", r), "");  // no None member: blank is an error
}

TEST(CellParse, TextMustBeUtf8) {
  std::string s;
  EXPECT_EQ(ParseCell("山", s), "");
  // These are the first two of the three bytes of the character accepted above.
  EXPECT_NE(ParseCell("\xE5\xB1", s), "");   // cut off
  EXPECT_NE(ParseCell("\xC0\xAF", s), "");   // overlong
  EXPECT_NE(ParseCell("\xED\xA0\x80", s), "");  // surrogate
}

}  // namespace
}  // namespace alpenglow

#include "data/msg.h"

#include <gtest/gtest.h>

namespace alpenglow {
namespace {

TEST(Msg, FillsOneOrTwoPlaceholdersOnly) {
  Msg::Initialize();
  Msg::Set(0, 3);
  Msg::Set(1, 10);
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} of {1}", "3 of 10"},
      {"{1} before {0}", "10 before 3"},
      {"height {0}m", "height 3m"},
      {"{0}{0}", "33"},                           // two occurrences: both are argument 0
      {"{0} {1} {2}", "{0} {1} {2}"},             // three: unchanged
      {"no placeholders", "no placeholders"},
      {"{0:D2} stays", "{0:D2} stays"},           // a format suffix is not counted
      {"{0} and {0:D2}", "3 and {0:D2}"},
      {"{1} alone", "{1} alone"},                 // one placeholder that is not 0 stays
      {"{x} {0} {", "{x} 3 {"},                   // other braces never break it
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Msg::Get(c.text), c.expected) << c.text;
}

// English counts its nouns; the plural choice follows the value of its own placeholder.
TEST(Msg, PluralChoicesFollowTheirNumber) {
  struct Case {
    int calls_left;
    const char* expected;
  };
  const Case cases[] = {{1, "call 1 more time (up to 3)"}, {2, "call 2 more times (up to 3)"},
                        {0, "call 0 more times (up to 3)"}, {-1, "call -1 more time (up to 3)"}};
  for (const Case& c : cases) {
    Msg::Initialize();
    Msg::Set(0, 3);
    Msg::Set(1, c.calls_left);
    EXPECT_EQ(Msg::Get("call {1} more {1|time|times} (up to {0})"), c.expected);
  }
  Msg::Set(0, 1);
  EXPECT_EQ(Msg::Get("{0} {0|card goes|cards go} in"), "1 card goes in");
  // A choice whose number is not filled stays as written, like its placeholder.
  EXPECT_EQ(Msg::Get("{1|a|b}"), "{1|a|b}");
  EXPECT_EQ(Msg::Get("{0} {1|a|b}"), "1 {1|a|b}");
}

TEST(Msg, ValuesStayUntilOverwritten) {
  Msg::Initialize();
  EXPECT_EQ(Msg::Get("[{0}]"), "[]");
  Msg::Set(0, -5);
  EXPECT_EQ(Msg::Values()[0], "-5");
  EXPECT_EQ(Msg::Get("[{0}]"), "[-5]");
  EXPECT_EQ(Msg::Get("again [{0}]"), "again [-5]");
  Msg::Set(7, "ignored");  // out of range: logged, no crash
  EXPECT_EQ(Msg::Values().size(), 3u);
}

}  // namespace
}  // namespace alpenglow

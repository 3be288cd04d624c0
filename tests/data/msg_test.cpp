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

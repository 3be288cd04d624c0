// Colour tags of terms and numbers.
#include <gtest/gtest.h>

#include "data/help_enums.h"
#include "ui/c_font_color.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

using T = FontColorType;

// Checks the colour tags put around help text, numbers and prices by comparing whole output
// strings. Expected values are built with the fixture's Tag, so the tests pin down nesting and
// order of spans rather than particular colours. Only the last test names colours outright, after
// shortening the fixture's colour table.
class FontColor : public testing::WidgetTest {};

TEST_F(FontColor, ColouredTextByCharacter) {
  const std::string title = Tag(T::HelpTitle);
  const std::string num = Tag(T::CardNumNormal);
  const std::string main = Tag(T::HelpMain);
  struct Case {
    const char* name;
    T type;
    std::string in;
    bool help;
    std::string out;
  };
  // An outer span of the requested type encloses each result, and inner spans close before it.
  // With help set, "+3" gives two number spans, one per character, not one around both; without
  // it, "12" stays bare inside the outer span.
  const Case cases[] = {
      {"plain text", T::HelpMain, "abc", true, main + "abc</color>"},
      {"digits outside help stay plain", T::StatusNumUp, "12", false, Tag(T::StatusNumUp) + "12</color>"},
      {"each number character wrapped in help", T::HelpMain, "+3", true,
       main + num + "+</color>" + num + "3</color></color>"},
      {"brackets become a title span", T::HelpMain, "[Heat] +2", true,
       main + title + "Heat</color> " + num + "+</color>" + num + "2</color></color>"},
      {"percent and minus count as numbers", T::HelpMain, "-5%", true,
       main + num + "-</color>" + num + "5</color>" + num + "%</color></color>"},
      {"full-width digits count", T::HelpMain, "\xEF\xBC\x93", true, main + num + "\xEF\xBC\x93</color></color>"},
      {"Japanese text is copied whole", T::HelpMain, "\xE9\x9B\xAA", true, main + "\xE9\x9B\xAA</color>"},
      {"brackets outside help too", T::HelpTitle, "[a]", false, title + title + "a</color></color>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CFontColor::ColoredString(c.type, c.in, c.help), c.out) << c.name;
  }
}

TEST_F(FontColor, Overloads) {
  EXPECT_EQ(CFontColor::ColoredString("x"), Tag(T::HelpTitle) + "x</color>");
  // The number goes through the same path as text, so 7 in help gets the number colour twice,
  // outside and inside.
  EXPECT_EQ(CFontColor::ColoredString(T::CardNumNormal, 7, true),
            Tag(T::CardNumNormal) + Tag(T::CardNumNormal) + "7</color></color>");
  EXPECT_EQ(CFontColor::ColoredString("A", "b"), Tag(T::HelpTitle) + "A</color>\n" + Tag(T::HelpMain) + "b</color>");
  // The value follows after the closing tag and so takes no colour of its own.
  EXPECT_EQ(CFontColor::HelpStrAndPlusValue("Heat", 2), Tag(T::HelpTitle) + "Heat</color> 2");
  EXPECT_EQ(CFontColor::ShopCanButValueStr(30), Tag(T::CanBuy) + "30</color>");
  EXPECT_EQ(CFontColor::ShopCantButValueStr(30), Tag(T::CantBuy) + "30</color>");
}

TEST_F(FontColor, MissingRecordGivesWhiteAndEngineColourMatchesTable) {
  // Works only while CantBuy is the last record of the table; a type added after it would be
  // removed instead.
  data->Color.pop_back();  // CantBuy gone
  EXPECT_EQ(CFontColor::TagOf(T::CantBuy), "<color=#FFFFFF>");
  const engine::Color c = CFontColor::ColorOf(T::StatusNumUp);
  EXPECT_EQ(c, (engine::Color{8, 0xA0, 0xB0, 255}));
}

}  // namespace
}  // namespace alpenglow

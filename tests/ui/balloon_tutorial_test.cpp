// Balloon typing and paging, tutorial choice and the highlight's pulse.
#include <gtest/gtest.h>

#include "data/save_enums.h"
#include "ui/ui_balloon_text.h"
#include "ui/ui_tutorial_rules.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

// Adds rows to the text table of the widget fixture, so a test can decide which pages exist before
// it asks for them.
class BalloonText : public testing::WidgetTest {
 protected:
  // Fills both text fields alike, so the result does not depend on which of them is read.
  void Text(const std::string& label, const std::string& en) {
    MstTextEntity t;
    t.Label = label;
    t.Text = en;
    t.Text_en = en;
    data->Text.push_back(t);
  }
};

// The key is the label, an underscore and the page number from 0. A number without a row gives an
// empty page.
TEST_F(BalloonText, PagesComeFromNumberedKeys) {
  Text("Talk_0", "first");
  Text("Talk_1", "second");
  EXPECT_EQ(BalloonPage("Talk", 0), "first");
  EXPECT_EQ(BalloonPage("Talk", 1), "second");
  EXPECT_EQ(BalloonPage("Talk", 2), "");
}

TEST(Balloon, TypingCountsCharactersAndKeepsLineBreaks) {
  // The count is the product of the two arguments, here 0.25 * 20 = 5. The next two products, 2.5
  // and 3.5, are exact in binary, so they are true ties and show the rounding to even.
  EXPECT_EQ(BalloonTypedCount(0.25f, 20.0f), 5);
  EXPECT_EQ(BalloonTypedCount(0.125f, 20.0f), 2) << "2.5 rounds to even";
  EXPECT_EQ(BalloonTypedCount(0.875f, 4.0f), 4) << "3.5 rounds to even";
  struct Case {
    std::string page;
    int typed;
    std::string shown;
  };
  // A line break counts as a character, so 4 typed reach the c in the second row. Breaks not yet
  // reached are shown all the same: 1 typed gives the a and the break, without the b between them.
  const Case cases[] = {
      {"0123456789", 5, "01234"},
      {"ab\ncd", 1, "a\n"},
      {"ab\ncd", 4, "ab\nc"},
      {"\xE9\x9B\xAA\xE5\xB1\xB1", 1, "\xE9\x9B\xAA"},  // two Japanese characters
      {"abc", 10, "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(BalloonShownText(c.page, c.typed), c.shown) << c.page;
  EXPECT_EQ(BalloonLength("\xE9\x9B\xAA\xE5\xB1\xB1"), 2u);
}

// The table runs on an empty save; setting a flag afterwards makes the same mountain, round and
// turn give None.
TEST(Tutorial, ChoiceByMountainRoundAndTurn) {
  SaveData save;
  struct Case {
    const char* mountain;
    int round, turn;
    SaveFlags flag;
  };
  const Case cases[] = {
      {"A00", 0, 0, SaveFlags::TutorialAttack}, {"A00", 0, 1, SaveFlags::TutorialGuard},
      {"A00", 1, 0, SaveFlags::TutorialFriend}, {"A00", 1, 1, SaveFlags::TutorialCamp},
      {"B00", 0, 0, SaveFlags::TutorialFriendStory}, {"A01", 0, 0, SaveFlags::None},
      {"A00", 2, 0, SaveFlags::None},
  };
  for (const Case& c : cases) EXPECT_EQ(GetTutorialFlag(save, c.mountain, c.round, c.turn), c.flag) << c.mountain << c.round << c.turn;
  save.SetFlag(SaveFlags::TutorialAttack);
  EXPECT_EQ(GetTutorialFlag(save, "A00", 0, 0), SaveFlags::None) << "shown once";
  EXPECT_EQ(GetTutorialLabel(SaveFlags::TutorialCamp), "Tutorial_3");
  EXPECT_EQ(GetTutorialLabel(SaveFlags::FirstPlayed), "");
}

TEST(Tutorial, HighlightPulse) {
  // The three values fit a sine wave lifted into 0 to 1: the middle at the start, the top after a
  // quarter, the bottom after three quarters.
  EXPECT_NEAR(TutorialPulse(0.0f, 1.0f), 0.5f, 1e-5);
  EXPECT_NEAR(TutorialPulse(0.25f, 1.0f), 1.0f, 1e-5);
  EXPECT_NEAR(TutorialPulse(0.75f, 1.0f), 0.0f, 1e-5);
  EXPECT_EQ(TutorialBlend({0, 0, 0, 255}, {200, 100, 50, 255}, 0.5f), (engine::Color{100, 50, 25, 255}));
}

}  // namespace
}  // namespace alpenglow

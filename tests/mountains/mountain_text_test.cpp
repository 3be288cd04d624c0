#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reference_screen.h"
#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

// The result screen of a climb that fell short draws one of 28 lines.
TEST(MountainTexts, ResultLinesForEveryDraw) {
  for (int n = 0; n < 28; ++n) {
    EXPECT_TRUE(HasText("GameOver_" + std::to_string(n))) << n;
  }
}

// A balloon reads "{key}_0", "{key}_1", … and stops at the first page that is missing, so the
// pages must start at 0 and leave no gap.
int Pages(const std::string& key) {
  int n = 0;
  while (HasText(key + "_" + std::to_string(n))) ++n;
  return n;
}

bool GapAfter(const std::string& key, int pages) {
  for (int n = pages + 1; n < pages + 6; ++n) {
    if (HasText(key + "_" + std::to_string(n))) return true;
  }
  return false;
}

TEST(MountainTexts, DealTalksHaveTheirPages) {
  for (const char* key : {"Deal_2", "Deal_3", "Deal_F", "Deal_F2"}) {
    SCOPED_TRACE(key);
    const int pages = Pages(key);
    EXPECT_GE(pages, 1);
    EXPECT_FALSE(GapAfter(key, pages));
  }
}

// The battle opens "Tutorial_0" to "Tutorial_4"; each reads its records "{tutorial}_0", "_1", …
// until one is missing, and each record's balloon reads the pages of its text key.
TEST(MountainTexts, TutorialsHaveRecordsAndBalloons) {
  for (int t = 0; t <= 4; ++t) {
    const std::string base = "Tutorial_" + std::to_string(t);
    SCOPED_TRACE(base);
    int records = 0;
    while (DB::Tutorial(base + "_" + std::to_string(records)) != nullptr) {
      const MstTutorialEntity* rec = DB::Tutorial(base + "_" + std::to_string(records));
      EXPECT_GE(Pages(rec->Text), 1) << rec->Label;
      EXPECT_FALSE(GapAfter(rec->Text, Pages(rec->Text))) << rec->Label;
      // Balloon and highlight sit on the reference screen.
      EXPECT_GE(rec->WinX, 0);
      EXPECT_LE(rec->WinX, engine::kReferenceWidth);
      EXPECT_GE(rec->WinY, 0);
      EXPECT_LE(rec->WinY, engine::kReferenceHeight);
      EXPECT_GE(rec->TargetX, 0);
      EXPECT_GE(rec->TargetY, 0);
      EXPECT_GT(rec->TargetW, 0);
      EXPECT_GT(rec->TargetH, 0);
      EXPECT_LE(rec->TargetX + rec->TargetW, engine::kReferenceWidth);
      EXPECT_LE(rec->TargetY + rec->TargetH, engine::kReferenceHeight);
      ++records;
    }
    EXPECT_GE(records, 1);
  }
  // Every record is reachable from its tutorial's first one.
  for (const auto& rec : Data().Tutorial) {
    const size_t cut = rec.Label.rfind('_');
    ASSERT_NE(cut, std::string::npos) << rec.Label;
    const int index = std::stoi(rec.Label.substr(cut + 1));
    for (int n = 0; n < index; ++n) {
      EXPECT_NE(DB::Tutorial(rec.Label.substr(0, cut + 1) + std::to_string(n)), nullptr) << rec.Label;
    }
  }
}

}  // namespace
}  // namespace alpenglow::mountains

// The confirmation dialog's rules, driven through the language question of the first launch.
#include <gtest/gtest.h>

#include "data/lang.h"
#include "engine/input_state.h"
#include "game_runner.h"
#include "shell/util.h"
#include "ui/confirm_dialog.h"
#include "ui/tap_ripple.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;

UIConfirmDialog* WaitForDialog(GameRunner& g, const std::string& title) {
  g.RunUntil([&] {
    UIConfirmDialog* d = UIConfirmDialog::Inst();
    return d != nullptr && d->title_key() == title && d->state() == UIConfirmDialog::State::Wait;
  }, 300);
  UIConfirmDialog* d = UIConfirmDialog::Inst();
  return d != nullptr && d->title_key() == title ? d : nullptr;
}

// Every press shows where it landed, in any scene (here the first launch's question), and the
// rings go again; a burst of presses keeps only the newest few.
TEST(TapRipple, EveryPressLeavesARingThatFades) {
  GameRunner g(FreshFolder("tap_ripple"));
  ASSERT_TRUE(g.started());
  std::vector<UITapRipple*> all = g.world().FindObjectsOfType<UITapRipple>();
  ASSERT_EQ(all.size(), 1u);
  UITapRipple& ripple = *all[0];
  engine::InputState& in = g.world().input();
  auto press = [&](engine::Vec2 at) {
    in.MovePointer(at);
    in.PressPointer();
    g.RunFrames(1);
    in.ReleasePointer();
    g.RunFrames(1);
  };
  press({100.0f, 100.0f});
  EXPECT_EQ(ripple.size(), 1u);
  g.RunFrames(static_cast<int>(UITapRipple::kSeconds * 60.0f) + 2);
  EXPECT_EQ(ripple.size(), 0u);
  for (size_t i = 0; i < UITapRipple::kMost + 3; ++i) in.PressPointer(), g.RunFrames(1), in.ReleasePointer();
  EXPECT_EQ(ripple.size(), UITapRipple::kMost);
}

TEST(ConfirmDialog, ASecondConfirmationRunsTheActionFirstAndWaitReturnsToTheChoice) {
  GameRunner g(FreshFolder("dialog_confirm"));
  ASSERT_TRUE(g.started());
  UIConfirmDialog* first = WaitForDialog(g, "LanguageSelect");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Util::IsModal());

  first->no_button()->Click();  // English: set at once, then "Confirm" in English
  EXPECT_EQ(Lang::Now, Lang::Type::En);
  EXPECT_EQ(first->state(), UIConfirmDialog::State::WaitConfirm);
  UIConfirmDialog* second = WaitForDialog(g, "Confirm");
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->no_button(), nullptr);
  EXPECT_EQ(second->no_button()->text_key(), "Wait");

  second->no_button()->Click();  // "Wait": back to the choice, the language still set
  g.RunUntil([&] { return first->state() == UIConfirmDialog::State::Wait; }, 60);
  EXPECT_EQ(first->state(), UIConfirmDialog::State::Wait);
  EXPECT_EQ(first->SelectedResult, UIConfirmDialog::Result::No);
  EXPECT_FALSE(first->IsDone);
  EXPECT_EQ(Lang::Now, Lang::Type::En);

  first->yes_button()->Click();  // Japanese this time, and "Ok"
  EXPECT_EQ(Lang::Now, Lang::Type::Jp);
  second = WaitForDialog(g, "Confirm");
  ASSERT_NE(second, nullptr);
  second->yes_button()->Click();
  g.RunFrames(2);
  EXPECT_TRUE(first->IsDone);
  EXPECT_EQ(first->SelectedResult, UIConfirmDialog::Result::Yes);
  ASSERT_TRUE(g.RunUntilScene("LoadSound", 200));
}

TEST(ConfirmDialog, OneButtonDialogsHideTheOtherButtonAndCancelNeedsPermission) {
  GameRunner g(FreshFolder("dialog_one"));
  ASSERT_TRUE(g.started());
  ASSERT_NE(WaitForDialog(g, "LanguageSelect"), nullptr);
  UIConfirmDialog* d = UIConfirmDialog::CreateOneButton("SaveDone", "Ok");
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->yes_button(), nullptr);
  EXPECT_EQ(d->no_button(), nullptr);
  g.RunFrames(30);
  d->Cancel();  // not allowed: nothing happens
  EXPECT_FALSE(d->IsDone);
  d->CanCancel = true;
  d->Cancel();
  EXPECT_TRUE(d->IsDone);
  EXPECT_EQ(d->SelectedResult, UIConfirmDialog::Result::Cancel);
  engine::Handle<UIConfirmDialog> h = d->HandleAs<UIConfirmDialog>();
  g.RunFrames(30);
  EXPECT_EQ(h.Get(), nullptr);  // gone after its closing animation
}

}  // namespace
}  // namespace alpenglow

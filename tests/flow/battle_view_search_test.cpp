// The search dialog's list on screen: a pick there is the dialog's pick, and whichever side
// closes, both go and each action runs once.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "engine/game_object.h"
#include "flow/battle/search_dialog.h"
#include "ui/deck_view.h"
#include "ui/ui_button.h"
#include "ui/ui_card_button.h"

namespace alpenglow::testing {
namespace {

// The dialog's two callbacks write into `picks` and `closes`, so a test can tell both what was
// picked and how often each action ran.
class SearchListTest : public BattleTest {
 protected:
  void Open() {
    StartBattle({C::Run, C::Walk, C::ZigZag});
    OpenDialog();
  }
  // Needs a started battle, since it uses the player state and the world. Clearing the records
  // first lets one battle open several dialogs, with each count starting from zero.
  void OpenDialog() {
    picks.clear();
    closes = 0;
    ps().Deck = {C::Run, C::Walk, C::ZigZag};
    dialog = SearchDialog::CreateDialog(world->world(), SearchDialog::Type::SearchDeck, ps(), 1,
                                        [this](Card::Type t) { picks.push_back(t); }, [this] { ++closes; });
    ASSERT_EQ(dialog->List(), nullptr);  // no window here
    dialog->OpenList();
    ASSERT_NE(dialog->List(), nullptr);
    Frame();
  }
  SearchDialog* dialog = nullptr;
  std::vector<Card::Type> picks;
  int closes = 0;
};

TEST_F(SearchListTest, ACardPickedInTheListIsTheDialogsPick) {
  Open();
  const std::vector<UICardButton*>& cards = dialog->List()->cards();
  ASSERT_EQ(cards.size(), dialog->Cards().size());
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->object().name(), "SearchCard" + std::to_string(i));
    EXPECT_EQ(cards[i]->CardType(), dialog->Cards()[i]);
  }
  // Copied before the taps, because the second tap closes the dialog and the type is still needed
  // for the comparison.
  const Card::Type second = dialog->Cards()[1];
  cards[1]->Tap();
  EXPECT_TRUE(picks.empty());  // the first tap only looks
  cards[1]->Tap();
  EXPECT_EQ(picks, std::vector<Card::Type>{second});
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(dialog->closed());
  EXPECT_FALSE(Util::IsModal());
}

// Both directions run in the same battle, so the second pass also shows that a closed dialog does
// not stop a new one from opening.
TEST_F(SearchListTest, EitherSideClosingClosesBothOnce) {
  StartBattle({C::Run, C::Walk, C::ZigZag});
  for (bool fromList : {true, false}) {
    SCOPED_TRACE(fromList ? "the list's button" : "the dialog's choice");
    OpenDialog();
    UIDeckCards* list = dialog->List();
    ASSERT_NE(world->world().Find("SearchNoPick"), nullptr);
    if (fromList) {
      list->Close();
    } else {
      ASSERT_TRUE(dialog->Choose("Close"));
    }
    EXPECT_TRUE(dialog->closed());
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Util::IsModal());
    // Callbacks and modal state must be right immediately after closing; the button object is
    // given one frame to disappear.
    Frame();
    EXPECT_EQ(world->world().Find("SearchNoPick", true), nullptr);
  }
}

}  // namespace
}  // namespace alpenglow::testing

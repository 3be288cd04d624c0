// `--climb LABEL --deck CARD,...`: the climb starts with exactly the cards named, and a bad list
// stops the start with the name it could not read.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/climb_deck.h"
#include "battle/player_status.h"
#include "data/card_enums.h"
#include "game_runner.h"
#include "progress/public_data.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;
using C = Card::Type;

// The hand has to hold exactly the three cards of the option, so a card from a default deck would
// fail the test.
TEST(ClimbDeck, TheFirstHandComesFromTheNamedCardsOnly) {
  GameRunner g(FreshFolder("climb_deck"), "", [](GameOptions& o) {
    o.climb = "B02";
    o.round = 2;
    o.deck = "FFloater,FWalker,FCharger";
  });
  ASSERT_TRUE(g.started()) << g.error();
  ASSERT_TRUE(g.RunUntilScene("GameMain"));
  g.RunFrames(240);
  std::vector<C> cards = PublicData::Inst()->GetPlayerStatus().CardHand;
  // Both lists are sorted first, so the order of drawing does not matter, while a missing, extra
  // or doubled card still fails the comparison.
  std::sort(cards.begin(), cards.end());
  std::vector<C> named{C::FFloater, C::FWalker, C::FCharger};
  std::sort(named.begin(), named.end());
  EXPECT_EQ(cards, named);
}

TEST(ClimbDeck, ABadListIsRefusedWithTheNameItCouldNotRead) {
  struct Case {
    const char* list;
    const char* error;
  };
  // One bad name refuses the whole list, even after a readable one. A trailing comma counts as a
  // second, empty name, which is why the message for "FWalk," quotes "".
  for (const Case& c : {Case{"FWalk,Nothing", "--deck: there is no card \"Nothing\""},
                        Case{"FWalk,", "--deck: there is no card \"\""}, Case{"None", "--deck: there is no card \"None\""}}) {
    GameRunner g(FreshFolder("climb_deck_bad"), "", [&](GameOptions& o) {
      o.climb = "B02";
      o.deck = c.list;
    });
    EXPECT_FALSE(g.started()) << c.list;
    EXPECT_EQ(g.error(), c.error);
  }
  // The same card name read without complaint above, so only the absent climb can stop this start.
  GameRunner without(FreshFolder("climb_deck_alone"), "", [](GameOptions& o) { o.deck = "FWalk"; });
  EXPECT_FALSE(without.started());
  EXPECT_EQ(without.error(), "--deck needs --climb (the climb that starts with it)");
}

}  // namespace
}  // namespace alpenglow

#pragma once
// The players of simulated climbs: every choice a climb asks for, answered by a policy. The
// climb runner (sim_climb.h) finds the open choice and asks the bot; the bot only reads the
// state it is handed and draws from its own random source, never the game's.
//
//   random  uniform among the allowed answers
//   greedy  plays the attack card that climbs most without dying, uses items that help, calls
//           the companion when every card would hurt, takes the strongest cards and gears (a
//           deal card only when it clearly beats the deck's average card: else the stones)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/deal_lottery.h"
#include "core/random.h"
#include "data/enum_decls.h"

namespace alpenglow {

class PlayerStatus;
class Enemy;

// The command phase as the bot sees it.
struct SimCommand {
  const PlayerStatus& ps;
  const Enemy& enemy;
  std::vector<int> usable;  // hand slots that can be used now
  bool canCallFriend = false;
};

class SimBot {
 public:
  static constexpr int kCallFriend = -2;

  virtual ~SimBot() = default;
  virtual const char* Name() const = 0;

  // A slot of `c.usable` (an item or the turn's attack card), or kCallFriend.
  virtual int Command(const SimCommand& c, Random& r) = 0;
  virtual RouteDifficulty Branch(const PlayerStatus& ps, Gear::Type promised, Random& r) = 0;
  // The card reward and the companion's gift: an index of `offered`, or -1 to decline.
  virtual int Reward(const PlayerStatus& ps, const std::vector<Card::Type>& offered, Random& r) = 0;
  // A deck list: an index of `cards`, or -1 to close it. `trush`: the pick leaves the deck.
  virtual int Search(const PlayerStatus& ps, const std::vector<Card::Type>& cards, bool trush, Random& r) = 0;
  // The deal: the offers to take (at most `limit`), in order.
  virtual std::vector<int> Deal(const PlayerStatus& ps, const std::vector<DealOffer>& offers, int limit,
                                Random& r) = 0;
  // The camp: the offers to buy, in order (each is bought when the money still suffices).
  virtual std::vector<int> Camp(const PlayerStatus& ps, const std::vector<Gear::Type>& offers,
                                const std::vector<int>& prices, Random& r) = 0;
};

// "random" or "greedy"; null for any other name.
std::unique_ptr<SimBot> MakeSimBot(std::string_view iName);

// What the greedy bot thinks of a card for the deck (attack and defence, items a little less).
int SimCardValue(Card::Type iCard);

}  // namespace alpenglow

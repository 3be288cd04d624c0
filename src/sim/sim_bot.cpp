/*
 * Answers the choices of a simulated climb with two interchangeable policies, one drawing at
 * random and one scoring what it is offered. MakeSimBot hands out either by name, and the caller
 * then talks to it through the SimBot interface. Neither policy keeps state between calls. Card
 * picks outside battle go through SimCardValue, which reads the master card table; in battle the
 * greedy policy instead weighs the climbing a card does against the life it costs.
 */
#include "sim/sim_bot.h"

#include <algorithm>
#include <limits>

#include "battle/enemy.h"
#include "battle/player_status.h"
#include "data/card_classes.h"
#include "data/climb_enums.h"
#include "data/db.h"

namespace alpenglow {
namespace {

// Draws an index from 0 to n - 1, as Range leaves out its upper end. With nothing to pick from it
// gives -1 and spends no draw.
int Pick(Random& r, int n) { return n <= 0 ? -1 : r.Range(0, n); }

// How much more than the deck's average card a deal card must be worth (SimCardValue) to be taken.
constexpr long kDealCardMargin = 4;

class RandomBot : public SimBot {
 public:
  const char* Name() const override { return "random"; }

  int Command(const SimCommand& c, Random& r) override {
    const int n = static_cast<int>(c.usable.size()) + (c.canCallFriend ? 1 : 0);
    // A callable companion counts as one more entry past the slots: with 3 usable slots n is 4,
    // and k = 3 means the call.
    const int k = Pick(r, n);
    if (k < 0) return kCallFriend;
    return k < static_cast<int>(c.usable.size()) ? c.usable[static_cast<size_t>(k)] : kCallFriend;
  }
  RouteDifficulty Branch(const PlayerStatus&, Gear::Type, Random& r) override {
    return r.Range(0, 2) == 0 ? RouteDifficulty::Normal : RouteDifficulty::Hard;
  }
  int Reward(const PlayerStatus&, const std::vector<Card::Type>& offered, Random& r) override {
    // Shifting the draw down by one makes declining as likely as a given card: 3 offers draw 0 to
    // 3 and answer -1 to 2.
    return Pick(r, static_cast<int>(offered.size()) + 1) - 1;  // -1 declines
  }
  int Search(const PlayerStatus&, const std::vector<Card::Type>& cards, bool, Random& r) override {
    return Pick(r, static_cast<int>(cards.size()) + 1) - 1;
  }
  std::vector<int> Deal(const PlayerStatus&, const std::vector<DealOffer>& offers, int limit, Random& r) override {
    std::vector<int> all;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) all.push_back(i);
    r.ShuffleByKeys(all);
    // The draw says how many shuffled offers to keep. The clamp matters because growing the list
    // would append zeros, which repeat offer 0.
    all.resize(static_cast<size_t>(std::clamp(r.Range(0, limit + 1), 0, static_cast<int>(all.size()))));
    return all;
  }
  std::vector<int> Camp(const PlayerStatus&, const std::vector<Gear::Type>& offers, const std::vector<int>&,
                        Random& r) override {
    std::vector<int> buy;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
      if (r.Range(0, 2) == 0) buy.push_back(i);
    }
    return buy;
  }
};

class GreedyBot : public SimBot {
 public:
  const char* Name() const override { return "greedy"; }

  int Command(const SimCommand& c, Random&) override {
    const PlayerStatus& ps = c.ps;
    const int hit = c.enemy.GetAttackTotal(c.enemy.NextAttack.get());
    int bestSlot = -1;
    long bestScore = std::numeric_limits<long>::min();
    for (int slot : c.usable) {
      const MstCardEntity* card = ps.CardRecord(ps.CardHand[static_cast<size_t>(slot)]);
      if (card == nullptr) continue;
      if (card->Category == Card::Category::Item) {
        // Items first, unless a heal would mostly be wasted.
        if (card->Heal > 0 && ps.HP + ps.GetTotalHeal(card->Heal) > ps.MHP + 2) continue;
        return slot;
      }
      const int atk = ps.GetTotalAttack(*card);
      // An invisible card gets a defence so large that taken comes out as 0 for hits up to
      // 1048576.
      const int def = card->Invisible ? 1 << 20 : ps.GetTotalDefence(*card, false);
      const int taken = std::max(0, hit - def);
      // Attack beyond the enemy's remaining HP earns nothing. Climbing 10 and taking 5 scores 40 -
      // 15 = 25, or 40 - 30 = 10 in a pinch.
      const int climbed = std::min(atk, c.enemy.HP);
      long score = 4L * climbed - (ps.IsPinch() ? 6L : 3L) * taken;
      if (taken >= ps.HP) score -= 100000;  // this card would end the climb
      if (climbed >= c.enemy.HP && taken < ps.HP) score += 1000;  // the top of the round
      if (score > bestScore) {
        bestScore = score;
        bestSlot = slot;
      }
    }
    // The -50000 mark tells cards with the 100000 penalty from those without it, so the companion
    // is called when even the best card would end the climb or no card was scored.
    if (c.canCallFriend && (bestSlot < 0 || bestScore < -50000)) return kCallFriend;
    // No card was scored and no companion can be called: what is usable are skipped heals or cards
    // without a record, and one of them is played anyway.
    if (bestSlot < 0 && !c.usable.empty()) return c.usable.front();
    return bestSlot < 0 ? kCallFriend : bestSlot;
  }

  RouteDifficulty Branch(const PlayerStatus& ps, Gear::Type, Random&) override {
    // Whole-number form of 60 percent life: 12 of 20 gives 60 >= 60 and takes Hard, 11 gives 55
    // and takes Normal.
    return ps.HP * 5 >= ps.MHP * 3 ? RouteDifficulty::Hard : RouteDifficulty::Normal;
  }

  int Reward(const PlayerStatus&, const std::vector<Card::Type>& offered, Random&) override {
    int best = -1;
    // Starting at 0 with a strict comparison declines cards worth 0 or less and keeps the first
    // among equals.
    int bestValue = 0;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
      const int v = SimCardValue(offered[static_cast<size_t>(i)]);
      if (v > bestValue) {
        bestValue = v;
        best = i;
      }
    }
    return best;
  }

  int Search(const PlayerStatus&, const std::vector<Card::Type>& cards, bool trush, Random&) override {
    int best = -1;
    // The extreme start values let the first card win however poor it is, so a list with cards in
    // it gets a pick.
    int bestValue = trush ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      const int v = SimCardValue(cards[static_cast<size_t>(i)]);
      // A removal takes the weakest card, a search the strongest.
      if (trush ? v < bestValue : v > bestValue) {
        bestValue = v;
        best = i;
      }
    }
    return best;
  }

  std::vector<int> Deal(const PlayerStatus& ps, const std::vector<DealOffer>& offers, int limit, Random&) override {
    // A card joins the deck only when it clearly beats the deck's average card: a plain card
    // dilutes the draws, and a pick left free pays its stones instead.
    long deckValue = 0;
    for (Card::Type c : ps.Deck) deckValue += SimCardValue(c);
    const long deckSize = static_cast<long>(ps.Deck.size());
    std::vector<std::pair<int, int>> ranked;  // value, index
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
      const DealOffer& o = offers[static_cast<size_t>(i)];
      if (o.CategoryType == DealCategory::Gear) {
        // Gears skip the deck comparison and rank ahead of cards valued below 100.
        ranked.emplace_back(100, i);
        continue;
      }
      const int v = SimCardValue(static_cast<Card::Type>(o.ItemIndex));
      // The average is multiplied through by deckSize to avoid rounding. Ten cards worth 60 set
      // the bar at 6 + 4 = 10: a 9 gives 90 < 100 and is left, a 10 passes. An empty deck sets no
      // bar.
      if (deckSize > 0 && v * deckSize < deckValue + kDealCardMargin * deckSize) continue;
      ranked.emplace_back(v, i);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> take;
    for (const auto& [v, i] : ranked) {
      if (static_cast<int>(take.size()) >= limit) break;
      take.push_back(i);
    }
    return take;
  }

  std::vector<int> Camp(const PlayerStatus& ps, const std::vector<Gear::Type>& offers, const std::vector<int>& prices,
                        Random&) override {
    // One gear, the dearest affordable (every purchase shrinks the rest heal).
    int best = -1;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
      // prices runs parallel to offers and must be at least as long.
      const int p = prices[static_cast<size_t>(i)];
      if (p > ps.Money) continue;
      if (best < 0 || p > prices[static_cast<size_t>(best)]) best = i;
    }
    // Below half life nothing is bought: 9 of 20 gives 18 < 20 and keeps the money, 10 goes ahead.
    if (best < 0 || ps.HP * 2 < ps.MHP) return {};
    return {best};
  }
};

}  // namespace

// Heal counts half, rounded down: attack 5, defence 3 and heal 3 give 10 + 3 + 1 = 14. A card
// without a record is worth 0, and an unusable one gets a flat -10 before the other terms are
// looked at.
int SimCardValue(Card::Type iCard) {
  const MstCardEntity* c = DB::Card(iCard);
  if (c == nullptr) return 0;
  if (c->Category == Card::Category::CantUse) return -10;
  int v = 2 * c->Attack + c->Defence + c->Heal / 2 + c->AtkBuffRound * 2 + c->DefBuffRound + c->Draw * 2;
  if (c->Category == Card::Category::Item) v += 3;
  if (c->Rarity == Card::Rarity::Penalty) v -= 20;
  return v;
}

std::unique_ptr<SimBot> MakeSimBot(std::string_view iName) {
  if (iName == "random") return std::make_unique<RandomBot>();
  if (iName == "greedy") return std::make_unique<GreedyBot>();
  return nullptr;
}

}  // namespace alpenglow

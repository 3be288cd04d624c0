// The battle rules alone: whole 10-round climbs with a simple policy (play the card of the
// highest total attack that can be played), on a small data set built here. Reports exchanges
// (attack cards resolved) per second. Goal: at least 3,000,000 per second on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/card_lottery.h"
#include "battle/enemy.h"
#include "battle/exchange.h"
#include "battle/player_status.h"
#include "battle/stones.h"
#include "battle/turn_steps.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"

namespace {

using namespace alpenglow;
using C = Card::Type;
using K = EnemyAttack::Type;
using S = Gear::SpecialType;

// Plays whole climbs through the battle rules on tables made by hand. BM_RulesClimb installs the
// tables from BenchData and calls Climb once per iteration; Climb asks ChooseCard for a hand slot
// each turn and adds its results to ClimbStats. The ClimbContext ties the pieces together: Climb
// keeps its round, turn and current enemy up to date, while the save and the random generator
// belong to BM_RulesClimb and carry over from one climb to the next.
MstCardEntity MakeCard(C type, int atk, int def, float stones) {
  MstCardEntity c;
  c.Type = type;
  c.Attack = atk;
  c.Defence = def;
  c.StoneRate = stones;
  c.Drop = true;
  return c;
}

// The float sits between the two integers, so the arguments 1, 0, 3 mean SPValue1 = 1, SPValueF =
// 0, SPValue2 = 3.
MstGearEntity MakeGear(Gear::Type type, S sp, int v1, float f, int v2, Gear::Counter counter = Gear::Counter::None) {
  MstGearEntity g;
  g.Type = type;
  g.SPType = sp;
  g.SPValue1 = v1;
  g.SPValueF = f;
  g.SPValue2 = v2;
  g.CounterType = counter;
  g.Player = true;
  return g;
}

// Ten rounds of one mountain, a dozen cards, a few gears and hazards that inflict conditions.
std::shared_ptr<MstCard> BenchData() {
  auto d = std::make_shared<MstCard>();
  d->Card = {MakeCard(C::Walk, 3, 1, 0.5f),    MakeCard(C::Breath, 1, 3, 0.2f), MakeCard(C::ZigZag, 2, 2, 0.4f),
             MakeCard(C::Food, 1, 1, 0.1f),    MakeCard(C::Run, 5, 0, 0.6f),    MakeCard(C::Stride, 4, 1, 0.5f),
             MakeCard(C::Stay, 0, 5, 0.0f),    MakeCard(C::Jump, 6, 0, 0.8f),   MakeCard(C::Firmly, 2, 4, 0.3f),
             MakeCard(C::Nullity, 0, 0, 0.0f), MakeCard(C::Balance, 0, 0, 0.0f), MakeCard(C::Shiver, 0, 0, 0.0f)};
  // These indices are positions in the list above (4 is Run, 7 Jump, 8 Firmly, 10 Balance, 11
  // Shiver), so reordering the list moves the settings to other cards.
  d->Card[4].ChainPow = 1;
  d->Card[7].Battery = 0;
  d->Card[8].Prevent = 1;
  d->Card[10].Rarity = Card::Rarity::Penalty;
  d->Card[10].Drop = false;
  d->Card[11].Rarity = Card::Rarity::Penalty;
  d->Card[11].Drop = false;
  d->Card[11].DrawCold = 1;

  d->Gear = {MakeGear(Gear::Type::Bell, S::DefTempByFirst, 2, 0, 0),
             MakeGear(Gear::Type::Doll, S::AtkPlusRoundByPlayCard, 1, 0, 3),
             MakeGear(Gear::Type::Pack, S::HealByTurn, 1, 0, 2),
             MakeGear(Gear::Type::Bull, S::DmgReduceByTime, 0, 0, 4),
             MakeGear(Gear::Type::Helmet, S::PreventRock, 1, 0, 0, Gear::Counter::Down),
             MakeGear(Gear::Type::Wire, S::ReduceHotColdByTurn, 1, 0, 0)};

  using T = Condition::Type;
  using Tm = Condition::TimingType;
  // One record for each enum value from 1 up. The category depends on enum order: everything from
  // EnemyAtkUp on becomes Bad, so a new enumerator's position decides its side.
  for (int i = 1; i < EnumCount<T>(); ++i) {
    MstConditionEntity c;
    c.Type = static_cast<T>(i);
    c.Category = i >= static_cast<int>(T::EnemyAtkUp) ? Condition::Category::Bad : Condition::Category::Good;
    c.Timing = Tm::TurnStart;
    if (c.Type == T::Prevent || c.Type == T::EnemyAtkUp) c.Timing = Tm::Eternal;
    if (c.Type == T::AtkReduce || c.Type == T::Signal) c.Timing = Tm::AfterAction;
    d->Condition.push_back(c);
  }

  // Returns a reference to the stored record so that the caller can set a flag on it in the same
  // statement.
  auto kind = [&](K type, float atk) -> MstEnemyAtkEntity& {
    MstEnemyAtkEntity k;
    k.Type = type;
    k.Atk = atk;
    return d->EnemyAtk.emplace_back(k);
  };
  // Room for eight covers the six records below, so no append moves the earlier ones.
  d->EnemyAtk.reserve(8);
  kind(K::Slope, 2.0f);
  kind(K::Wind, 2.5f).Wind = true;
  kind(K::Snow, 2.2f).Snow = true;
  kind(K::Scree, 3.0f);
  kind(K::RockAdd, 2.0f).RockAdd = true;
  kind(K::Blizzard, 2.4f).DrawCold = true;

  const K pattern[] = {K::Slope, K::Wind, K::Slope, K::Snow, K::Scree, K::RockAdd, K::Slope, K::Blizzard};
  for (int round = 0; round < 10; ++round) {
    // The enemy and its six hazards carry the same label, which is how the rows of one round
    // belong together.
    const std::string label = MstEnemyDeckEntity::GetDeckLabel("A00", round);
    MstEnemyEntity e;
    e.Label = label;
    e.HP = 30 + 6 * round;
    d->Enemy.push_back(e);
    for (int i = 0; i < 6; ++i) {
      MstEnemyDeckEntity h;
      h.Label = label;
      // Each round starts one step further into the pattern: round 3 runs Snow, Scree, RockAdd,
      // Slope, Blizzard and, wrapping round, Slope.
      h.Type = pattern[(round + i) % 8];
      // Integer division adds 1 from round 5 on, so ranks are 1 to 3 early and 2 to 4 later; round
      // 7, hazard 5 gives 1 + 1 + 2 = 4.
      h.Rank = 1 + round / 5 + i % 3;
      h.Ex1 = 1;
      d->EnemyDeck.push_back(h);
    }
  }
  MstMountainEntity m;
  m.Label = "A00";
  m.Enemy = "A00";
  // Rounds count from 0 to 9, so -1 matches none of them.
  m.CampRound0 = m.CampRound1 = m.CampRound2 = m.CampRound3 = -1;
  d->Mountain.push_back(m);
  return d;
}

// The highest-attack card that can be played; -1 when none.
int ChooseCard(PlayerStatus& ps) {
  // Refreshed first because the loop below reads seals[i] as the seal of CardHand[i].
  ps.UpdateSeals();
  // Picks the last card of the hand; an empty hand gives -1, the same answer as no playable card.
  if (ps.SafeDraw()) return static_cast<int>(ps.CardHand.size()) - 1;
  const std::vector<Condition::Type>& seals = ps.HandSeals;
  int best = -1;
  int bestAtk = 0;
  for (size_t i = 0; i < ps.CardHand.size(); ++i) {
    const MstCardEntity* c = ps.CardRecord(ps.CardHand[i]);
    if (c == nullptr || c->Category != Card::Category::Attack || seals[i] != Condition::Type::None) continue;
    const int atk = ps.GetTotalAttack(*c);
    // The best < 0 test lets a card with zero attack, such as Stay, be chosen when nothing better
    // is there. On a tie the earlier slot wins.
    if (best < 0 || atk > bestAtk) {
      best = static_cast<int>(i);
      bestAtk = atk;
    }
  }
  return best;
}

// Totals over all climbs of a run; the benchmark divides them by time or by iterations at the end.
struct ClimbStats {
  int64_t exchanges = 0;
  int64_t roundsWon = 0;
};

// One climb from the deal to the last round (or the fall).
void Climb(ClimbContext& ctx, ClimbStats& stats) {
  PlayerStatus ps(ctx);
  ps.StartMountain();
  ps.AddGear(Gear::Type::Bell);
  ps.AddGear(Gear::Type::Doll);
  ps.AddGear(Gear::Type::Pack);
  ps.AddGear(Gear::Type::Bull);
  ps.AddGear(Gear::Type::Helmet);
  StonePool stones(ctx);
  // The context's own round is the loop counter, so the rules called below see the current round.
  // The turn loop does the same with ctx.Turn.
  for (ctx.Round = 0; ctx.Round < 10; ++ctx.Round) {
    Enemy enemy(ctx, ps);
    ctx.CurrentEnemy = &enemy;
    ctx.InBattle = true;
    enemy.Create("A00", ctx.Round);
    ps.StartRound();
    bool lost = false;
    // The cap of 60 turns ends a round that neither side wins; the enemy then still has HP and the
    // climb counts as a fall.
    for (ctx.Turn = 0; enemy.HP > 0 && ctx.Turn < 60; ++ctx.Turn) {
      TurnSteps::TurnStart(ps);
      TurnSteps::EnterCommand(ps);
      for (C c : ps.TakeHeld()) ps.AddHand(c);
      // Set before ChooseCard, which updates the seals: slot 0 is sealed under HandSeal, and -1
      // means no slot.
      ps.SealedIndex = ps.Conditions.Has(Condition::Type::HandSeal) ? 0 : -1;
      const int slot = ChooseCard(ps);
      if (slot < 0) break;
      const MstCardEntity& card = *ps.CardRecord(ps.CardHand[slot]);
      // The result of the strike is kept for Settle, which runs only after the stones have landed
      // and the card has left the hand.
      const ExchangeResult r = Exchange::Strike(ps, enemy, card, stones);
      stones.LandAll();
      ps.DiscardHand(card.Type);
      Exchange::Settle(ps, enemy, card, r);
      ++stats.exchanges;
      if (ps.HP <= 0) {
        lost = true;
        break;
      }
    }
    ctx.InBattle = false;
    // The enemy is local to this pass of the loop, so the pointer is cleared before either way out
    // of it.
    ctx.CurrentEnemy = nullptr;
    // Every pile back into the deck.
    ps.CollectAll();
    // Losing comes first: if climber and enemy both reach 0 HP in one exchange, the climb still
    // ends here.
    if (lost || enemy.HP > 0) {
      ps.GameOver();
      ps.EndRound();
      return;
    }
    ++stats.roundsWon;
    ps.StartRound();
    ps.EndRound();
    ps.CallGearEvent(BattleEvent::RoundCleared);
    ps.ClearAutoGears();
    stones.PayOut(ps);
    ps.Heal(ps.MHP / 3, false, true);  // a short rest between rounds
    const std::vector<C> reward = GetWinCards(ps);
    // The first card offered is taken, so the deck grows by at most one card a round.
    if (!reward.empty()) {
      ps.Deck.push_back(reward.front());
      ps.AddPick(reward.front());
    }
  }
}

void BM_RulesClimb(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  int64_t logLines = 0;
  // The listener writes to a local variable, so it has to be removed before this function returns.
  Log::SetListener([&logLines](LogLevel, std::string_view) { ++logLines; });
  DB::Install(BenchData());
  SaveData save;
  for (C c : {C::Walk, C::Breath, C::ZigZag, C::Run, C::Stride, C::Stay, C::Jump, C::Firmly}) save.EnableCard(c);
  // The fixed seed is set once, outside the loop: successive climbs draw different numbers, but
  // the sequence is the same on every run.
  Random rng(77);
  ClimbContext ctx;
  ctx.Save = &save;
  ctx.Rng = &rng;
  ClimbStats stats;
  for (auto _ : state) {
    Climb(ctx, stats);
    benchmark::ClobberMemory();
  }
  state.counters["exchanges/s"] = benchmark::Counter(static_cast<double>(stats.exchanges), benchmark::Counter::kIsRate);
  state.counters["exchanges/climb"] =
      benchmark::Counter(static_cast<double>(stats.exchanges), benchmark::Counter::kAvgIterations);
  state.counters["rounds/climb"] =
      benchmark::Counter(static_cast<double>(stats.roundsWon), benchmark::Counter::kAvgIterations);
  state.counters["log lines"] = static_cast<double>(logLines);
  Log::SetListener({});
  DB::Install(nullptr);
}
BENCHMARK(BM_RulesClimb)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Tests the loaded tables against assumptions that the game rules make and that field types cannot
 * express, such as a positive interval or a condition that must be Bad. CheckRuleAssumptions runs
 * a RuleChecker, whose groups of checks walk the tables and append each finding to the caller's
 * error list without stopping. The groups do not use one another's results, so their order affects
 * only the order of the errors. The layouts serve only to turn a record index and a field name
 * into a CSV row and column.
 */
#include <algorithm>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/master_check.h"

namespace alpenglow {
namespace {

using S = Gear::SpecialType;

// The index is a position in the record vector, so record_rows must list rows in the same order as
// the records. A table without a layout, or an index past its end, gives 0: the error is still
// reported, just without a row.
int RowOf(const std::map<std::string, TableLayout>& layout, const char* table, size_t index) {
  auto it = layout.find(table);
  if (it == layout.end() || index >= it->second.record_rows.size()) return 0;
  return it->second.record_rows[index];
}

// Falls back to 0 for a table without a layout, like RowOf.
int ColumnOf(const std::map<std::string, TableLayout>& layout, const char* table, const char* field) {
  auto it = layout.find(table);
  return it == layout.end() ? 0 : it->second.ColumnOf(field);
}

// Returns the first record of the type in table order, or null when there is none. With duplicates
// the later ones are not looked at here. The pointer leads into the data's own vector and is valid
// while that vector is unchanged.
const MstConditionEntity* FindCondition(const MstCard& data, Condition::Type type) {
  for (const auto& c : data.Condition) {
    if (c.Type == type) return &c;
  }
  return nullptr;
}

// Like FindCondition, the first match wins and null means no such card. CheckAutoGears adds no
// error of its own for a null result.
const MstCardEntity* FindCard(const MstCard& data, Card::Type type) {
  for (const auto& c : data.Card) {
    if (c.Type == type) return &c;
  }
  return nullptr;
}

bool IsOneOf(S s, std::initializer_list<S> list) { return std::find(list.begin(), list.end(), s) != list.end(); }

// The auto gear a card builds: the first of its nine auto gear fields above 0 (None for none).
struct AutoGearField {
  // A pointer to a member, so that one loop can read nine differently named fields of a card.
  int32_t MstCardEntity::*field;
  // Also the name of the CSV column: Add looks up the error's column by it, so it must match the
  // field's name exactly.
  const char* name;
  AutoGearType type;
};
// The order decides when several fields are set: a card with Roader 1 and Charm 2 counts as
// building a Roader. The list must name the same fields as MstCardEntity::IsAutoGear; a field
// known only there would pass through the record check in CheckCards unnoticed.
const AutoGearField kAutoGearFields[] = {
    {&MstCardEntity::Walker, "Walker", AutoGearType::Walker},
    {&MstCardEntity::Roader, "Roader", AutoGearType::Roader},
    {&MstCardEntity::Floater, "Floater", AutoGearType::Floater},
    {&MstCardEntity::Balbum, "Balbum", AutoGearType::Balbum},
    {&MstCardEntity::Cheerer, "Cheerer", AutoGearType::Cheerer},
    {&MstCardEntity::Charm, "Charm", AutoGearType::Charm},
    {&MstCardEntity::Generator, "Generator", AutoGearType::Generator},
    {&MstCardEntity::Turbine, "Turbine", AutoGearType::Turbine},
    {&MstCardEntity::Charger, "Charger", AutoGearType::Charger},
};

const AutoGearField* BuiltAutoGear(const MstCardEntity& c) {
  for (const AutoGearField& f : kAutoGearFields) {
    if (c.*f.field > 0) return &f;
  }
  return nullptr;
}

// Stream output drops trailing zeros, so an error shows 0.5 where std::to_string would show
// 0.500000.
std::string FloatText(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Keeps references to the data, the layouts and the error list, so all three must outlive it. It
// changes nothing but the error list.
class RuleChecker {
 public:
  RuleChecker(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors)
      : data_(data), layout_(layout), errors_(errors) {}

  void Run() {
    CheckSlope();
    CheckHazardConditions();
    CheckConditions();
    CheckCards();
    CheckGears();
    CheckSharedGearParameters();
    CheckAutoGears();
  }

 private:
  // Table is the bare name, which is the key of the layout map; the ".csv" is added only for the
  // file shown in the error. A null field gives column 0, for a finding about the record as a
  // whole.
  void Add(const char* table, size_t index, const char* field, const std::string& message) {
    errors_.push_back({std::string(table) + ".csv", RowOf(layout_, table, index),
                       field == nullptr ? 0 : ColumnOf(layout_, table, field), message});
  }

  // Every hazard's strength is relative to the slope's, so the slope must exist and be positive.
  void CheckSlope() {
    // Without any hazards there is nothing to scale, so an empty table is not also reported as
    // lacking a Slope.
    if (data_.EnemyAtk.empty()) return;
    bool has_slope = false;
    for (size_t i = 0; i < data_.EnemyAtk.size(); ++i) {
      if (data_.EnemyAtk[i].Type != EnemyAttack::Type::Slope) continue;
      // Written as "not above 0" so that NaN is caught too; "<= 0" would let it pass. Only the
      // first Slope is tested.
      if (!has_slope && !(data_.EnemyAtk[i].Atk > 0.0f)) {
        Add("EnemyAtk", i, "Atk", "Atk: the Slope's strength must be above 0 (every hazard is scaled by it)");
      }
      // Set even when the strength was rejected, so a bad Slope gives one error and not a second
      // one saying that it is missing.
      has_slope = true;
    }
    if (!has_slope) errors_.push_back({"EnemyAtk.csv", 0, 0, "there is no Slope record; every hazard is scaled by it"});
  }

  // Conditions that hazards inflict on the climber must be bad ones.
  void CheckHazardConditions() {
    // Ties a hazard flag to the condition it inflicts and to the column blamed in the error.
    struct Inflict {
      bool MstEnemyAtkEntity::*flag;
      const char* field;
      Condition::Type condition;
    };
    // The pairs have to be spelled out because the names often differ: Rain inflicts CantItem, and
    // DrawHot inflicts Blast. A flag missing from this table is not checked.
    static const Inflict kInflicts[] = {
        {&MstEnemyAtkEntity::Wind, "Wind", Condition::Type::AtkReduce},
        {&MstEnemyAtkEntity::Shine, "Shine", Condition::Type::DamageUp},
        {&MstEnemyAtkEntity::Rain, "Rain", Condition::Type::CantItem},
        {&MstEnemyAtkEntity::Snow, "Snow", Condition::Type::SlipDmg},
        {&MstEnemyAtkEntity::Fog, "Fog", Condition::Type::HiddenNextAtk},
        {&MstEnemyAtkEntity::Dark, "Dark", Condition::Type::HandSeal},
        {&MstEnemyAtkEntity::Hypoxia, "Hypoxia", Condition::Type::Hypoxia},
        {&MstEnemyAtkEntity::Gust, "Gust", Condition::Type::Gust},
        {&MstEnemyAtkEntity::DrawHot, "DrawHot", Condition::Type::Blast},
        {&MstEnemyAtkEntity::DrawCold, "DrawCold", Condition::Type::Blizzard},
        {&MstEnemyAtkEntity::Brocken, "Brocken", Condition::Type::Brocken},
        {&MstEnemyAtkEntity::Stagger, "Stagger", Condition::Type::Stagger},
        {&MstEnemyAtkEntity::Saturate, "Saturate", Condition::Type::Saturate},
        {&MstEnemyAtkEntity::Curtain, "Curtain", Condition::Type::Curtain},
        {&MstEnemyAtkEntity::Aurora, "Aurora", Condition::Type::Aurora},
    };
    for (size_t i = 0; i < data_.EnemyAtk.size(); ++i) {
      for (const Inflict& in : kInflicts) {
        // The dot in "in.flag" binds tighter than ".*", so this reads the member that in.flag
        // points to from the hazard record.
        if (!(data_.EnemyAtk[i].*in.flag)) continue;
        const MstConditionEntity* c = FindCondition(data_, in.condition);
        // A missing condition and one of another category get the same error. A hazard with both
        // Rain and Fog set is tested for each, so it can be reported twice, under two columns.
        if (c == nullptr || c->Category != Condition::Category::Bad) {
          Add("EnemyAtk", i, in.field,
              std::string(in.field) + ": the hazard inflicts " + EnumName(in.condition) +
                  ", which needs a Bad record in Condition.csv");
        }
      }
    }
  }

  void CheckConditions() {
    // Cards, gears and auto gears give these and the defence total counts them as positive states.
    // As Bad ones, Prevent would block them (a bad Prevent even blocks itself) and AntiBadStatus
    // would clear them.
    static const Condition::Type kGood[] = {
        Condition::Type::TurnDrawOne, Condition::Type::CarryOverDef, Condition::Type::Prevent,
        Condition::Type::Hold,        Condition::Type::Signal,       Condition::Type::TurnHeal,
        Condition::Type::Tuning,      Condition::Type::BatReduce,
    };
    for (size_t i = 0; i < data_.Condition.size(); ++i) {
      const MstConditionEntity& c = data_.Condition[i];
      // Any category other than Good is reported, not just Bad. The loop walks the records, so a
      // listed type that has no record gives no error here.
      if (std::find(std::begin(kGood), std::end(kGood), c.Type) != std::end(kGood) &&
          c.Category != Condition::Category::Good) {
        Add("Condition", i, "Category",
            "Category: " + EnumName(c.Type) +
                " is a good condition (cards, gears and auto gears give it); as Bad it would be blocked by "
                "Prevent and cleared by AntiBadStatus");
      }
      // While Aurora lasts nothing else counts down; it ends only by counting down at its own timing.
      if (c.Type == Condition::Type::Aurora && c.Timing == Condition::TimingType::Eternal) {
        Add("Condition", i, "Timing",
            "Timing: Aurora stops every other countdown until it counts down itself; Eternal never counts down");
      }
    }
  }

  // The tests on a card are independent, so one card can collect several errors in a single run.
  void CheckCards() {
    for (size_t i = 0; i < data_.Card.size(); ++i) {
      const MstCardEntity& c = data_.Card[i];
      // A card that builds an auto gear is a round item: it comes back when the gear is released.
      if (c.IsAutoGear() && (c.Category != Card::Category::Item || !c.Round)) {
        // Both requirements share this error, so it points at the Round column even when Category
        // is the wrong one.
        Add("Card", i, "Round", "Round: a card that builds an auto gear must be an Item with Round set");
      }
      // BuiltAutoGear returns null for a card that builds nothing, and such cards skip this test.
      // For the others, only the first field above 0 is looked up.
      if (const AutoGearField* f = BuiltAutoGear(c); f != nullptr && !HasAutoGear(f->type)) {
        Add("Card", i, f->name,
            std::string(f->name) + ": the card builds a " + f->name + ", which has no record in AutoGear.csv");
      }
      // Hazards put these into the deck; only the Penalty rarity takes them out again at the round's end.
      const int v = static_cast<int>(c.Type);
      // Compares the numeric values of the enum, so it relies on the order of Card::Type: whatever
      // lies from Balance to Grope or from FBalance to FGrope counts as a penalty card. A new type
      // placed inside either range falls under this rule.
      const bool is_penalty_kind =
          (v >= static_cast<int>(Card::Type::Balance) && v <= static_cast<int>(Card::Type::Grope)) ||
          (v >= static_cast<int>(Card::Type::FBalance) && v <= static_cast<int>(Card::Type::FGrope));
      if (is_penalty_kind && c.Rarity != Card::Rarity::Penalty) {
        Add("Card", i, "Rarity",
            "Rarity: " + EnumName(c.Type) +
                " is put into the deck by hazards and must be a Penalty card (those leave the deck when the round "
                "ends)");
      }
      // The card dealt when nothing in hand can be played must end the turn and never be sealed.
      if (c.Type == Card::Type::Nullity || c.Type == Card::Type::FNullity) {
        if (c.Category != Card::Category::Attack) {
          Add("Card", i, "Category",
              "Category: " + EnumName(c.Type) +
                  " is dealt when nothing in hand can be played; it must be an Attack card, or the turn cannot end");
        }
        // Any cost other than 0 is reported, a negative one included. This is separate from the
        // Category test, so one card can fail both.
        if (c.Battery != 0) {
          Add("Card", i, "Battery",
              "Battery: " + EnumName(c.Type) +
                  " is dealt when nothing in hand can be played; it must cost 0, or it is sealed too");
        }
      }
    }
  }

  bool HasAutoGear(AutoGearType type) const {
    for (const auto& a : data_.AutoGear) {
      if (a.Type == type) return true;
    }
    return false;
  }

  // Only the SPType tests at the top exclude one another. The tests after them run for every gear,
  // so a gear can be reported for its type and again for its values.
  void CheckGears() {
    for (size_t i = 0; i < data_.Gear.size(); ++i) {
      const MstGearEntity& g = data_.Gear[i];
      const S s = g.SPType;
      const std::string name = EnumName(s);
      if (s == S::None) {
        Add("Gear", i, "SPType", "SPType: the gear has no effect (None)");
      } else if (IsOneOf(s, {S::DrawPlusByTurn, S::AtkTemp, S::DrawByTurn, S::BusyByCount})) {
        Add("Gear", i, "SPType", "SPType: " + name + " has no effect in the rules");
      } else if (IsOneOf(s, {S::DefTempByTurn, S::AtkTempByTurn, S::AtkRoundByTurn, S::CountUp, S::PreventByTurn,
                             S::CarryOverDefByTurn, S::AtkTempByCount, S::BatPlusByCountWithHot})) {
        // Six of these types are accepted as AutoType in CheckAutoGears, and AtkTempByCount and
        // BatPlusByCountWithHot as the ReleaseType of a CountUp auto gear. A change to what auto
        // gears support has to be made in both functions.
        Add("Gear", i, "SPType", "SPType: " + name + " works on auto gears only; on a gear it does nothing");
      }
      // Interval counters: Counter += 1 and the effect happens each time it reaches the interval.
      if (IsOneOf(s, {S::DrawPlusByShuffle, S::AtkPlusRoundByPlayCard, S::HealByTurn, S::BatPlusByTurn,
                      S::BatPlusByHike, S::HoldByTurn, S::DmgReduceByTime}) &&
          g.SPValue2 < 1) {
        // An interval of 1 acts on every event and 3 on every third; 0 and negative values are
        // reported.
        Add("Gear", i, "SPValue2", "SPValue2: " + name + " acts every SPValue2 events; the interval must be 1 or more");
      }
      // These two types keep their interval in SPValue1, which is why they are not in the list
      // above.
      if (IsOneOf(s, {S::HealDeckByShufle, S::HealByAtkTime}) && g.SPValue1 < 1) {
        Add("Gear", i, "SPValue1", "SPValue1: " + name + " acts every SPValue1 events; the interval must be 1 or more");
      }
      // Applies whatever the SPType is, because the starting value belongs to the counter and not
      // to the effect.
      if (g.CounterType == Gear::Counter::Down && g.SPValue1 < 1) {
        Add("Gear", i, "SPValue1", "SPValue1: a Down counter starts at SPValue1, which must be 1 or more");
      }
      // The mountain's EnemyAtkUp is blocked while these counters total above 0, and each block spends one.
      if (s == S::PreventRock && g.CounterType != Gear::Counter::Down) {
        Add("Gear", i, "CounterType",
            "CounterType: a PreventRock gear blocks while its counter is above 0 and spends it as it blocks; it "
            "needs a Down counter");
      }
      // SPValueF is 0 when nothing fills it, so a HealBoost gear with no factor is caught here as
      // well; a factor of 0 would cancel every heal.
      if (s == S::HealBoost && !(g.SPValueF > 0.0f)) {
        Add("Gear", i, "SPValueF", "SPValueF: a HealBoost factor multiplies every heal; it must be above 0");
      }
    }
  }

  // Some effects read their parameters from the first gear of their special type, whichever gear of
  // that type the climber owns; every gear of such a type must then carry the same values.
  void CheckSharedGearParameters() {
    struct Shared {
      S type;
      // Which of SPValue1, SPValue2 and SPValueF the effect takes from the first gear. Values not
      // marked here may differ between gears without an error.
      bool v1, v2, f;
    };
    static const Shared kShared[] = {
        {S::ChainReduceDamp, true, false, false},    {S::DefPlusByRoundCount, true, true, false},
        {S::DefBySmallAtk, true, true, false},       {S::AtkPlusByMulti, true, false, false},
        {S::AtkPlusBySpAtk, true, false, false},     {S::AtkTempStayHalf, false, false, true},
        {S::DefNextTempStayHalf, false, false, true}, {S::AtkRoundByRelease, true, false, false},
        {S::HealByCamp, true, false, false},         {S::StoneUpByPenalty, false, false, true},
    };
    // For each shared type, the index of its first gear in table order, which is the gear whose
    // values count.
    std::map<S, size_t> first;
    for (size_t i = 0; i < data_.Gear.size(); ++i) {
      const MstGearEntity& g = data_.Gear[i];
      const Shared* shared = nullptr;
      for (const Shared& sh : kShared) {
        if (sh.type == g.SPType) shared = &sh;
      }
      if (shared == nullptr) continue;
      // When the type is already known, emplace leaves the old entry alone and returns it, so the
      // iterator leads to the first gear either way. A gear that was just inserted is itself the
      // first and has nothing to be compared with.
      auto [it, inserted] = first.emplace(g.SPType, i);
      if (inserted) continue;
      const MstGearEntity& f = data_.Gear[it->second];
      // If HealByCamp gears stand in rows 4 and 9 with SPValue1 at 10 and 15, the error is placed
      // on row 9 and names row 4 and the value 10.
      const std::string lead = ": " + EnumName(g.SPType) + " acts with the values of the first gear of that special type (row " +
                               std::to_string(RowOf(layout_, "Gear", it->second)) + ", ";
      if (shared->v1 && g.SPValue1 != f.SPValue1) {
        Add("Gear", i, "SPValue1", "SPValue1" + lead + std::to_string(f.SPValue1) + "); this gear's value would never be used");
      }
      if (shared->v2 && g.SPValue2 != f.SPValue2) {
        Add("Gear", i, "SPValue2", "SPValue2" + lead + std::to_string(f.SPValue2) + "); this gear's value would never be used");
      }
      // The comparison is exact: 0.5 and 0.5001 count as different.
      if (shared->f && g.SPValueF != f.SPValueF) {
        Add("Gear", i, "SPValueF", "SPValueF" + lead + FloatText(f.SPValueF) + "); this gear's value would never be used");
      }
    }
  }

  // Checks each auto gear's own values first, then its link to the card that builds it.
  void CheckAutoGears() {
    for (size_t i = 0; i < data_.AutoGear.size(); ++i) {
      const MstAutoGearEntity& a = data_.AutoGear[i];
      // An auto gear acts every AutoValue2 turns; 0 would never act (or divide by zero).
      if (a.AutoValue2 <= 0) {
        Add("AutoGear", i, "AutoValue2", "AutoValue2: the interval in turns must be 1 or more");
      }
      // The counterpart of the Down test for gears; here the counter starts at AutoValue1.
      if (a.CounterType == Gear::Counter::Down && a.AutoValue1 < 1) {
        Add("AutoGear", i, "AutoValue1", "AutoValue1: a Down counter starts at AutoValue1, which must be 1 or more");
      }
      // Unlike a gear, an auto gear with None as its type is caught by this list, since None is
      // not in it.
      if (!IsOneOf(a.AutoType, {S::DefTempByTurn, S::AtkTempByTurn, S::AtkRoundByTurn, S::HealByTurn, S::CountUp,
                                S::BatPlusByTurn, S::PreventByTurn, S::CarryOverDefByTurn})) {
        Add("AutoGear", i, "AutoType", "AutoType: " + EnumName(a.AutoType) + " has no turn step for auto gears");
      }
      // CountUp only gathers a count turn by turn; the release effect is what spends it, so any
      // other ReleaseType would leave the count without a use.
      if (a.AutoType == S::CountUp && !IsOneOf(a.ReleaseType, {S::AtkTempByCount, S::BatPlusByCountWithHot})) {
        Add("AutoGear", i, "ReleaseType",
            "ReleaseType: a CountUp auto gear releases through AtkTempByCount or BatPlusByCountWithHot; " +
                EnumName(a.ReleaseType) + " does nothing");
      }
      // Releasing returns the named card to the used pile, so it must be the card that builds this gear.
      if (a.Card == Card::Type::None) {
        Add("AutoGear", i, "Card", "Card: no card named; releasing the auto gear returns its building card");
      } else if (const MstCardEntity* c = FindCard(data_, a.Card); c != nullptr) {
        // Uses the same first-field rule as the card check. An auto gear of type Roader that names
        // a card whose first positive field is Walker is reported, even if that card's Roader
        // field is above 0 too.
        const AutoGearField* f = BuiltAutoGear(*c);
        if (f == nullptr) {
          Add("AutoGear", i, "Card", "Card: " + EnumName(a.Card) + " builds no auto gear");
        } else if (f->type != a.Type) {
          Add("AutoGear", i, "Card",
              "Card: " + EnumName(a.Card) + " builds a " + f->name + ", not a " + EnumName(a.Type));
        }
      }
    }
  }

  const MstCard& data_;
  const std::map<std::string, TableLayout>& layout_;
  DataErrors& errors_;
};

}  // namespace

// The checker lives only for this call. New errors go after those already in the list, which stay
// as they are.
void CheckRuleAssumptions(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors) {
  RuleChecker(data, layout, errors).Run();
}

}  // namespace alpenglow

#include <string>

#include "data/master_check.h"

namespace alpenglow {
namespace {

int RowOf(const std::map<std::string, TableLayout>& layout, const char* table, size_t index) {
  auto it = layout.find(table);
  if (it == layout.end() || index >= it->second.record_rows.size()) return 0;
  return it->second.record_rows[index];
}

int ColumnOf(const std::map<std::string, TableLayout>& layout, const char* table, const char* field) {
  auto it = layout.find(table);
  return it == layout.end() ? 0 : it->second.ColumnOf(field);
}

const MstConditionEntity* FindCondition(const MstCard& data, Condition::Type type) {
  for (const auto& c : data.Condition) {
    if (c.Type == type) return &c;
  }
  return nullptr;
}

}  // namespace

void CheckRuleAssumptions(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors) {
  // Every hazard's strength is relative to the slope's, so the slope must exist and be positive.
  if (!data.EnemyAtk.empty()) {
    bool has_slope = false;
    for (size_t i = 0; i < data.EnemyAtk.size(); ++i) {
      if (data.EnemyAtk[i].Type != EnemyAttack::Type::Slope) continue;
      if (!has_slope && !(data.EnemyAtk[i].Atk > 0.0f)) {
        errors.push_back({"EnemyAtk.csv", RowOf(layout, "EnemyAtk", i), ColumnOf(layout, "EnemyAtk", "Atk"),
                          "Atk: the Slope's strength must be above 0 (every hazard is scaled by it)"});
      }
      has_slope = true;
    }
    if (!has_slope) errors.push_back({"EnemyAtk.csv", 0, 0, "there is no Slope record; every hazard is scaled by it"});
  }

  // An auto gear acts every AutoValue2 turns; 0 would never act (or divide by zero).
  for (size_t i = 0; i < data.AutoGear.size(); ++i) {
    if (data.AutoGear[i].AutoValue2 <= 0) {
      errors.push_back({"AutoGear.csv", RowOf(layout, "AutoGear", i), ColumnOf(layout, "AutoGear", "AutoValue2"),
                        "AutoValue2: the interval in turns must be 1 or more"});
    }
  }

  // Conditions that hazards inflict on the climber must be bad ones.
  struct Inflict {
    bool MstEnemyAtkEntity::*flag;
    const char* field;
    Condition::Type condition;
  };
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
  for (size_t i = 0; i < data.EnemyAtk.size(); ++i) {
    for (const Inflict& in : kInflicts) {
      if (!(data.EnemyAtk[i].*in.flag)) continue;
      const MstConditionEntity* c = FindCondition(data, in.condition);
      if (c == nullptr || c->Category != Condition::Category::Bad) {
        errors.push_back({"EnemyAtk.csv", RowOf(layout, "EnemyAtk", i), ColumnOf(layout, "EnemyAtk", in.field),
                          std::string(in.field) + ": the hazard inflicts " + EnumName(in.condition) +
                              ", which needs a Bad record in Condition.csv"});
      }
    }
  }

  // A card that builds an auto gear is a round item: it comes back when the gear is released.
  for (size_t i = 0; i < data.Card.size(); ++i) {
    const MstCardEntity& c = data.Card[i];
    if (c.IsAutoGear() && (c.Category != Card::Category::Item || !c.Round)) {
      errors.push_back({"Card.csv", RowOf(layout, "Card", i), ColumnOf(layout, "Card", "Round"),
                        "Round: a card that builds an auto gear must be an Item with Round set"});
    }
  }
}

}  // namespace alpenglow

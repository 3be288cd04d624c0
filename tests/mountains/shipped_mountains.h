#pragma once
// The shipped master tables, read once for the mountain tests, and the labels the scenes build
// from a mountain: its rounds, hazard decks, places and music.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/db.h"
#include "data/master_files.h"
#include "test_paths.h"

namespace alpenglow::mountains {

inline const MasterBuildResult& Shipped() {
  static const MasterBuildResult result = [] {
    MasterBuildResult r = ImportMasterDir(TestSourceDir() + "/assets/master");
    // Lookups below go through DB exactly as the scenes do (first match wins).
    if (r.data) DB::Install(r.data);
    return r;
  }();
  return result;
}

// Every test may look records up through DB, whichever test runs first (or alone).
class ShippedTablesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Shipped(); }
};
inline ::testing::Environment* const kShippedTablesEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShippedTablesEnvironment);

inline const MstCard& Data() {
  static const MstCard kEmpty;
  return Shipped().data ? *Shipped().data : kEmpty;
}

// "A00" … "A14" for the main climber, "B00" … "B14" for the companion.
inline std::vector<std::string> ClimberLabels(char climber) {
  std::vector<std::string> out;
  for (int i = 0; i < 15; ++i) {
    out.push_back(std::string(1, climber) + (i < 10 ? "0" : "") + std::to_string(i));
  }
  return out;
}

inline std::vector<std::string> AllLabels() {
  std::vector<std::string> out = ClimberLabels('A');
  for (const std::string& l : ClimberLabels('B')) out.push_back(l);
  return out;
}

inline const MstMountainEntity* MountainOf(const std::string& label) {
  Shipped();
  return DB::Data() ? DB::Mountain(label) : nullptr;
}

// Round n of a climb (battle), as the battle builds it: "{enemy}_{n}".
inline std::string RoundLabel(const MstMountainEntity& m, int round) {
  return MstEnemyDeckEntity::GetDeckLabel(m.Enemy, round);
}

// The place of round n: "{mountain}_{n}" (battle, camp; the deal uses round 0).
inline std::string PlaceLabel(const std::string& mountain, int round) {
  return mountain + "_" + std::to_string(round);
}

inline std::vector<int> CampRounds(const MstMountainEntity& m) {
  std::vector<int> out;
  for (int c : {m.CampRound0, m.CampRound1, m.CampRound2, m.CampRound3}) {
    if (c != 0) out.push_back(c);
  }
  return out;
}

inline std::vector<const MstEnemyDeckEntity*> DeckOf(const std::string& label) {
  std::vector<const MstEnemyDeckEntity*> out;
  for (const auto& d : Data().EnemyDeck) {
    if (d.Label == label) out.push_back(&d);
  }
  return out;
}

inline const MstEnemyEntity* RoundOf(const MstMountainEntity& m, int round) {
  for (const auto& e : Data().Enemy) {
    if (e.Label == RoundLabel(m, round)) return &e;
  }
  return nullptr;
}

// The hazard kinds a mountain plays in rounds 0 to 9 (the normal route).
inline std::set<EnemyAttack::Type> HazardKinds(const MstMountainEntity& m) {
  std::set<EnemyAttack::Type> out;
  for (int r = 0; r < 10; ++r) {
    for (const auto* d : DeckOf(RoundLabel(m, r))) out.insert(d->Type);
  }
  return out;
}

inline bool HasText(const std::string& label) {
  for (const auto& t : Data().Text) {
    if (t.Label == label) return !t.Text.empty() && !t.Text_en.empty();
  }
  return false;
}

}  // namespace alpenglow::mountains

#pragma once
// One mountain entry of the staff roll's credits: the climber's n-th cleared mountain, its name,
// height and best score, and the cards used most on it. The texts are looked up when asked for,
// so they follow the language of the moment.
#include <string>
#include <vector>

#include "data/enum_decls.h"

namespace alpenglow {

struct SaveData;

class UIEndScroll {
 public:
  // Card widgets in an entry's row.
  static constexpr int kCardSlots = 5;
  // An attack total counts this much toward a card's place in the ranking (one per 35).
  static constexpr double kAttackWeight = 0.028571429;

  struct RankedCard {
    Card::Type card{};  // None
    int value = 0;
  };

  // Fills the entry with the mountain found by walking the cleared list from iIndex for a label
  // starting with iSearchStr; returns where the walk stopped (the next entry's start).
  int Setup(int iOrder, int iIndex, const std::string& iSearchStr);
  // The same on a given save (tests; Setup uses the run state's).
  int Setup(const SaveData& iSave, int iOrder, int iIndex, const std::string& iSearchStr);

  // The mountain an entry shows: the next cleared mountain of the climber's set. Once the list is
  // used up, the set's first mountain ("A00" / "B00"); never a mountain of the other climber.
  static std::string FindMountain(const std::vector<std::string>& iCleared, int& ioIndex,
                                  const std::string& iSearchStr);
  // The mountain's cards, highest value first (use count plus the weighted attack total); equal
  // values keep the stored order.
  static std::vector<RankedCard> RankCards(const SaveData& iSave, const std::string& iMountain);

  int Order() const { return order_; }
  const std::string& Mountain() const { return mountain_; }
  int Score() const { return score_; }
  int Height() const { return height_; }
  const std::vector<Card::Type>& Cards() const { return cards_; }

  std::string IndexText() const;
  std::string MountainText() const;
  std::string MountainHeightText() const;
  std::string MemoryText() const;
  std::string MemoryNumText() const { return std::to_string(score_); }
  std::string CardText() const;

 private:
  int order_ = 0;
  std::string mountain_;
  int score_ = 0;
  int height_ = 0;
  std::vector<Card::Type> cards_;
};

// One staff line of the credits: what was done ("EndStaff{n}_Work") and by whom or what.
struct UIEndStaff {
  std::string work_key;
  std::string name_key;
  void Setup(std::string iWork, std::string iName) {
    work_key = std::move(iWork);
    name_key = std::move(iName);
  }
  std::string Work() const;
  std::string Name() const;
};

}  // namespace alpenglow

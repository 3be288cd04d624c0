/*
 * Turns the save data into the contents of a credits entry. Setup finds the entry's mountain, then
 * takes its score and best cards, and the overload without a save adds the height from the current
 * climb. The index it returns has to be passed to the next entry's Setup, or that entry would find
 * the same mountain again.
 */
#include "flow/ending/ui_end_scroll.h"

#include <algorithm>
#include <cmath>

#include "battle/challenge.h"
#include "data/db.h"
#include "data/msg.h"
#include "progress/public_data.h"
#include "progress/save_data.h"

namespace alpenglow {

// With {"A00", "B00", "A01"}, index 1 and "A", B00 is passed over, "A01" is returned and ioIndex
// becomes 3. The next call finds nothing left and returns "A00".
std::string UIEndScroll::FindMountain(const std::vector<std::string>& iCleared, int& ioIndex,
                                      const std::string& iSearchStr) {
  const int size = static_cast<int>(iCleared.size());
  int i = std::clamp(ioIndex, 0, size);
  // The walk stops after the first mountain of the climber's set; the other climber's mountains
  // on the way are passed over, never shown.
  for (; i < size; ++i) {
    if (iCleared[i].rfind(iSearchStr, 0) == 0) {
      ioIndex = i + 1;
      return iCleared[i];
    }
  }
  ioIndex = size;
  return (iSearchStr.empty() ? std::string("A") : iSearchStr.substr(0, 1)) + "00";
}

std::vector<UIEndScroll::RankedCard> UIEndScroll::RankCards(const SaveData& iSave, const std::string& iMountain) {
  std::vector<RankedCard> ranked;
  for (const auto& [key, uses] : iSave.mountain_use_cards) {
    if (key.Mountain != iMountain) continue;
    int value = uses;
    if (const int32_t* attack = iSave.mountain_attack_cards.Find(key)) {
      // Rounded down: 3 uses and an attack total of 70 give 3 + 2 = 5, while a total of 34 adds
      // nothing. A card with an attack total but no use entry is not ranked.
      value += static_cast<int>(std::floor(static_cast<double>(*attack) * kAttackWeight));
    }
    ranked.push_back({key.CardType, value});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const RankedCard& a, const RankedCard& b) { return a.value > b.value; });
  return ranked;
}

int UIEndScroll::Setup(int iOrder, int iIndex, const std::string& iSearchStr) {
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return iIndex;
  const int next = Setup(pd->GetSaveData(), iOrder, iIndex, iSearchStr);
  // Must follow the inner Setup, which picks mountain_ and resets the height; a label without a
  // data row keeps 0.
  if (const MstMountainEntity* m = DB::Mountain(mountain_)) height_ = Challenge::GetMountainHeight(pd->Climb(), *m);
  return next;
}

int UIEndScroll::Setup(const SaveData& iSave, int iOrder, int iIndex, const std::string& iSearchStr) {
  order_ = iOrder;
  int index = iIndex;
  mountain_ = FindMountain(iSave.mountain_cleared, index, iSearchStr);
  score_ = iSave.GetMountainScore(mountain_);
  height_ = 0;
  cards_.clear();
  for (const RankedCard& c : RankCards(iSave, mountain_)) {
    if (static_cast<int>(cards_.size()) == kCardSlots) break;
    cards_.push_back(c.card);
  }
  return index;
}

std::string UIEndScroll::IndexText() const {
  // The order counts from 0, the text from 1.
  Msg::Set(0, order_ + 1);
  return Msg::Get(DB::Text("EndMountainOrder"));
}

std::string UIEndScroll::MountainText() const {
  const MstMountainEntity* m = DB::Mountain(mountain_);
  return m != nullptr ? m->GetName() : mountain_;
}

std::string UIEndScroll::MountainHeightText() const {
  Msg::Set(0, height_);
  return Msg::Get("{0}m");
}
std::string UIEndScroll::MemoryText() const { return DB::Text("EndMemory"); }
std::string UIEndScroll::CardText() const { return DB::Text("EndCards"); }

std::string UIEndStaff::Work() const { return work_key.empty() ? std::string() : DB::Text(work_key); }
std::string UIEndStaff::Name() const { return name_key.empty() ? std::string() : DB::Text(name_key); }

}  // namespace alpenglow

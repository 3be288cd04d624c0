#pragma once
// The game's own master tables, read once for all content tests, and small lookups over them.
#include <string>
#include <vector>

#include "data/master_files.h"
#include "test_paths.h"

namespace alpenglow::content {

inline const MasterBuildResult& Shipped() {
  static const MasterBuildResult result = ImportMasterDir(TestSourceDir() + "/assets/master");
  return result;
}

inline const MstCard& Data() {
  static const MstCard kEmpty;
  return Shipped().data ? *Shipped().data : kEmpty;
}

// The first record whose `Type` is `key`, or null.
template <typename R, typename K>
const R* Find(const std::vector<R>& records, K key) {
  for (const R& r : records) {
    if (r.Type == key) return &r;
  }
  return nullptr;
}

inline const MstCardEntity* CardOf(Card::Type t) { return Find(Data().Card, t); }
inline const MstGearEntity* GearOf(Gear::Type t) { return Find(Data().Gear, t); }
inline const MstHelpEntity* HelpOf(HelpTextType t) { return Find(Data().Help, t); }
inline const MstAutoGearEntity* AutoGearOf(AutoGearType t) { return Find(Data().AutoGear, t); }

// Whether the lotteries may offer it at all; which climber sees it is decided by `Friend` (cards)
// or `Player` and `Friend` (gears).
inline bool Offered(const MstCardEntity& c) { return c.Drop && c.Rank <= 98; }
inline bool Offered(const MstGearEntity& g) { return g.Rank <= 98; }

// "12" appears in the text as a number of its own (not as part of "120" or "3.12").
inline bool HasNumber(const std::string& text, int value) {
  const std::string n = std::to_string(value);
  for (size_t at = text.find(n); at != std::string::npos; at = text.find(n, at + 1)) {
    auto digit_like = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    const bool before = at > 0 && (digit_like(at - 1) || text[at - 1] == '.');
    const size_t end = at + n.size();
    const bool after = end < text.size() && (digit_like(end) || (text[end] == '.' && end + 1 < text.size() &&
                                                                 digit_like(end + 1)));
    if (!before && !after) return true;
  }
  return false;
}

}  // namespace alpenglow::content

#pragma once
// The weighted lottery: records of (weight, item) in insertion order; a draw leaves the box as
// it is. Records of weight 0 count but are never drawn.
#include <climits>
#include <cstdint>
#include <vector>

#include "core/log.h"
#include "core/random.h"

namespace alpenglow {

// The occasion a box is filled for.
enum class GetGearType : int32_t { Deal = 0, Win = 1, Camp = 2, Branch = 3 };

template <typename T>
class WeightBox {
 public:
  struct Record {
    int Weight = 0;
    T Item{};
  };

  void Add(int iWeight, T iItem) { mRecords.push_back(Record{iWeight, iItem}); }
  int Count() const { return static_cast<int>(mRecords.size()); }
  const std::vector<Record>& Records() const { return mRecords; }

  // One item by weight. A box whose weights sum to 0 or less gives the default item with
  // "A lottery was drawn from an empty box"; a walk that ends without a result (negative
  // weights) gives it with "WeightBoxErr".
  T Get(Random& rng) const {
    int64_t sum = 0;
    for (const Record& r : mRecords) sum += r.Weight;
    if (sum <= 0) {
      Log::Error("A lottery was drawn from an empty box");
      return T{};
    }
    int64_t r = Draw(rng, sum);
    for (const Record& rec : mRecords) {
      if (r < rec.Weight) return rec.Item;
      r -= rec.Weight;
    }
    Log::Error("WeightBoxErr");
    return T{};
  }

  // The number of different items that a draw can give (positive weight, not `skip`).
  int DistinctCount(T skip = T{}) const {
    std::vector<T> seen;
    for (const Record& r : mRecords) {
      if (r.Weight > 0 && !(r.Item == skip) && !Contains(seen, r.Item)) seen.push_back(r.Item);
    }
    return static_cast<int>(seen.size());
  }

  // Up to n different items, never `skip` (the default item). The odds are those of drawing
  // again whenever a draw repeats an item already taken, but every step draws only among the
  // items left, so it ends even when the box holds fewer than n.
  std::vector<T> GetDistinct(int n, Random& rng, T skip = T{}) const {
    std::vector<T> taken;
    T item{};
    while (static_cast<int>(taken.size()) < n && GetExcluding(taken, rng, item, skip)) taken.push_back(item);
    return taken;
  }

  // One draw among the items not in `taken` (and not `skip`); false when none is left.
  bool GetExcluding(const std::vector<T>& taken, Random& rng, T& oItem, T skip = T{}) const {
    const int64_t sum = WeightLeft(taken, skip);
    if (sum <= 0) return false;
    int64_t x = Draw(rng, sum);
    for (const Record& r : mRecords) {
      if (!Drawable(r, taken, skip)) continue;
      if (x < r.Weight) {
        oItem = r.Item;
        return true;
      }
      x -= r.Weight;
    }
    return false;
  }

  // The total weight of the items a draw can still give.
  int64_t WeightLeft(const std::vector<T>& taken = {}, T skip = T{}) const {
    int64_t sum = 0;
    for (const Record& r : mRecords) {
      if (Drawable(r, taken, skip)) sum += r.Weight;
    }
    return sum;
  }

  // Uniform in [0, sum).
  static int64_t Draw(Random& rng, int64_t sum) {
    if (sum <= INT_MAX) return rng.Range(0, static_cast<int>(sum));
    return static_cast<int64_t>(rng.NextBits() % static_cast<uint64_t>(sum));
  }

  std::vector<Record> mRecords;

 private:
  static bool Contains(const std::vector<T>& list, const T& item) {
    for (const T& x : list) {
      if (x == item) return true;
    }
    return false;
  }
  static bool Drawable(const Record& r, const std::vector<T>& taken, const T& skip) {
    return r.Weight > 0 && !(r.Item == skip) && !Contains(taken, r.Item);
  }
};

}  // namespace alpenglow

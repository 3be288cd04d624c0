#pragma once
// The owned gears in order of gain: a list that reads like a vector and counts its changes, so
// the climber's cached gear records know when to look again.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/gear_enums.h"


namespace alpenglow {

class GearList {
 public:
  using value_type = Gear::Type;
  using const_iterator = std::vector<Gear::Type>::const_iterator;
  using iterator = const_iterator;
  using size_type = std::vector<Gear::Type>::size_type;

  GearList() = default;
  GearList(std::initializer_list<Gear::Type> items) : items_(items) {}
  GearList(const GearList&) = default;
  GearList& operator=(const GearList& other) {
    items_ = other.items_;
    ++version_;
    return *this;
  }
  GearList& operator=(std::initializer_list<Gear::Type> items) {
    items_ = items;
    ++version_;
    return *this;
  }
  GearList& operator=(const std::vector<Gear::Type>& items) {
    items_ = items;
    ++version_;
    return *this;
  }

  void push_back(Gear::Type g) {
    items_.push_back(g);
    ++version_;
  }
  void clear() {
    items_.clear();
    ++version_;
  }
  const_iterator erase(const_iterator it) {
    ++version_;
    return items_.erase(it);
  }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_type size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  Gear::Type operator[](size_type i) const { return items_[i]; }
  Gear::Type front() const { return items_.front(); }
  Gear::Type back() const { return items_.back(); }
  const std::vector<Gear::Type>& Items() const { return items_; }
  // Grows with every change.
  uint64_t Version() const { return version_; }

  bool operator==(const GearList& other) const { return items_ == other.items_; }
  bool operator==(const std::vector<Gear::Type>& other) const { return items_ == other; }

 private:
  std::vector<Gear::Type> items_;
  uint64_t version_ = 0;
};

}  // namespace alpenglow

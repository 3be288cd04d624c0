#pragma once
// The owned gears in order of gain. Each entry is the gear's kind and what it holds for this
// climb (its counter and the panel's marks); the master record stays read-only. Copies of one
// kind (a second copy can come from a branch or a summit) share the first copy's state, as auto
// gears of one kind share their counter. The list reads like a vector of kinds and counts its
// changes, so the climber's cached gear records know when to look again.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "data/gear_enums.h"
#include "data/vector3f.h"

namespace alpenglow {

struct OwnedGear {
  Gear::Type Type = Gear::Type::None;
  int32_t Counter = 0;
  bool NeedFlash = false;  // the panel flashes the icon once
  bool Activate = false;   // the panel lights the icon
  bool Added = false;      // the panel flies the icon in from AddFromPos
  Vector3f AddFromPos;
};

class GearList {
 public:
  // Walks the kinds (the entries are reached by index through Entry).
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Gear::Type;
    using difference_type = std::ptrdiff_t;
    using pointer = const Gear::Type*;
    using reference = const Gear::Type&;
    const_iterator() = default;
    explicit const_iterator(std::vector<OwnedGear>::const_iterator it) : it_(it) {}
    const Gear::Type& operator*() const { return it_->Type; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const const_iterator&) const = default;
    std::vector<OwnedGear>::const_iterator base() const { return it_; }

   private:
    std::vector<OwnedGear>::const_iterator it_;
  };
  using value_type = Gear::Type;
  using iterator = const_iterator;
  using size_type = std::vector<OwnedGear>::size_type;

  GearList() = default;
  GearList(std::initializer_list<Gear::Type> items) { Assign(items.begin(), items.end()); }
  GearList(const GearList&) = default;
  GearList& operator=(const GearList& other) {
    entries_ = other.entries_;
    first_ = other.first_;
    ++version_;
    return *this;
  }
  GearList& operator=(std::initializer_list<Gear::Type> items) {
    Assign(items.begin(), items.end());
    return *this;
  }
  GearList& operator=(const std::vector<Gear::Type>& items) {
    Assign(items.begin(), items.end());
    return *this;
  }

  // A kind with a fresh entry.
  void push_back(Gear::Type g) { push_back(OwnedGear{.Type = g}); }
  void push_back(const OwnedGear& entry) {
    const OwnedGear* first = Find(entry.Type);
    first_.push_back(first != nullptr ? static_cast<uint32_t>(first - entries_.data()) : static_cast<uint32_t>(entries_.size()));
    entries_.push_back(entry);
    ++version_;
  }
  void clear() {
    entries_.clear();
    first_.clear();
    ++version_;
  }
  const_iterator erase(const_iterator it) {
    ++version_;
    const auto next = entries_.erase(it.base());
    const size_t at = static_cast<size_t>(next - entries_.begin());
    IndexFirsts();
    return const_iterator(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  }

  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }
  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  Gear::Type operator[](size_type i) const { return entries_[i].Type; }
  Gear::Type front() const { return entries_.front().Type; }
  Gear::Type back() const { return entries_.back().Type; }
  // The state of the gear at a place in the list: its own entry, or the first copy's for a
  // later copy of a kind. The state may change, the kind stays.
  OwnedGear& Entry(size_type i) { return entries_[first_[i]]; }
  const OwnedGear& Entry(size_type i) const { return entries_[first_[i]]; }
  // The first entry of a kind, or null.
  OwnedGear* Find(Gear::Type g) {
    for (OwnedGear& e : entries_) {
      if (e.Type == g) return &e;
    }
    return nullptr;
  }
  const std::vector<OwnedGear>& Entries() const { return entries_; }
  // Grows with every change of the kinds.
  uint64_t Version() const { return version_; }

  bool operator==(const GearList& other) const { return Kinds() == other.Kinds(); }
  bool operator==(const std::vector<Gear::Type>& other) const { return Kinds() == other; }
  std::vector<Gear::Type> Kinds() const {
    std::vector<Gear::Type> out;
    out.reserve(entries_.size());
    for (const OwnedGear& e : entries_) out.push_back(e.Type);
    return out;
  }

 private:
  template <typename It>
  void Assign(It first, It last) {
    entries_.clear();
    for (; first != last; ++first) entries_.push_back(OwnedGear{.Type = *first});
    IndexFirsts();
    ++version_;
  }
  // first_ anew from the kinds.
  void IndexFirsts() {
    first_.resize(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
      first_[i] = static_cast<uint32_t>(Find(entries_[i].Type) - entries_.data());
    }
  }

  std::vector<OwnedGear> entries_;
  // For each entry the place of the first entry of its kind (Entry is asked in every gear walk).
  std::vector<uint32_t> first_;
  uint64_t version_ = 0;
};

}  // namespace alpenglow

#pragma once
// A key-to-value map that keeps the order in which keys were first added. The save file
// stores maps as two parallel arrays in iteration order, so a loaded map must iterate exactly
// like the one that was written. Overwriting an existing key keeps its position.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace alpenglow {

template <typename K, typename V>
class SaveMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  SaveMap() = default;
  SaveMap(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }

  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // Inserts at the end, or overwrites in place when the key is present.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }

  // The value of the key, appended with a default value when absent.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  bool Erase(const K& key) {
    return EraseIf([&](const value_type& e) { return !(e.first < key) && !(key < e.first); }) != 0;
  }

  // Removes every entry the predicate accepts; the others keep their order.
  template <typename Pred>
  size_t EraseIf(Pred pred) {
    const size_t before = entries_.size();
    std::erase_if(entries_, pred);
    if (entries_.size() != before) Reindex();
    return before - entries_.size();
  }

  void clear() {
    entries_.clear();
    index_.clear();
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Values may be edited in place; keys must not be (they are indexed).
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

  // Equal when both hold the same entries in the same order.
  bool operator==(const SaveMap& other) const { return entries_ == other.entries_; }

 private:
  void Reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }

  std::vector<value_type> entries_;
  std::map<K, size_t> index_;
};

}  // namespace alpenglow

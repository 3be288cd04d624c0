/*
 * Pairs a recency-ordered list that owns the entries with a hash index of iterators into it. Find
 * and Put both leave an entry at the front, stamped with the caller's frame, so Evict can work
 * from the back.
 */
#pragma once
// A least-recently-used map with a cost budget. Entries touched in the current frame are never
// evicted (their textures may still sit in the renderer's batch).
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace alpenglow::engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(size_t budget) : budget_(budget) {}

  Value* Find(const Key& key, long long frame) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Relinks the node without copying it, so the iterator in index_ and pointers to the value
    // stay valid.
    order_.splice(order_.begin(), order_, it->second);
    it->second->frame = frame;
    return &it->second->value;
  }

  Value& Put(const Key& key, Value value, size_t cost, long long frame) {
    if (auto it = index_.find(key); it != index_.end()) {
      cost_ -= it->second->cost;
      order_.erase(it->second);
      index_.erase(it);
    }
    order_.push_front(Node{key, std::move(value), cost, frame});
    index_.emplace(key, order_.begin());
    cost_ += cost;
    // The new node carries this frame, so Evict stops before it even when its cost alone exceeds
    // the budget.
    Evict(frame);
    return order_.front().value;
  }

  void Clear() {
    order_.clear();
    index_.clear();
    cost_ = 0;
  }

  size_t size() const { return index_.size(); }
  size_t cost() const { return cost_; }
  size_t budget() const { return budget_; }
  long long evictions() const { return evictions_; }

 private:
  struct Node {
    Key key;
    Value value;
    size_t cost;
    long long frame;
  };

  void Evict(long long frame) {
    // With budget 100 and two entries of 60, the older goes if its frame differs; otherwise the
    // cost stays at 120.
    while (cost_ > budget_ && !order_.empty() && order_.back().frame != frame) {
      cost_ -= order_.back().cost;
      index_.erase(order_.back().key);
      order_.pop_back();
      ++evictions_;
    }
  }

  size_t budget_;
  size_t cost_ = 0;
  long long evictions_ = 0;
  std::list<Node> order_;
  std::unordered_map<Key, typename std::list<Node>::iterator, Hash> index_;
};

}  // namespace alpenglow::engine

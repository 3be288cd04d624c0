#pragma once
// Two small collection helpers the rules share.
#include <vector>

namespace alpenglow {

// The collection, or an empty one when there is none.
template <typename C>
const C& OrEmptyIfNull(const C* collection) {
  static const C kEmpty{};
  return collection != nullptr ? *collection : kEmpty;
}

struct DictionaryExtension {
  // Removes every key for which cond(key, value) holds; keys are collected first.
  template <typename Map, typename Cond>
  static void Remove(Map& source, Cond cond) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : source) {
      if (cond(key, value)) keys.push_back(key);
    }
    for (const auto& key : keys) source.erase(key);
  }
};

}  // namespace alpenglow

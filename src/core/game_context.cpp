#include "core/game_context.h"

#include <algorithm>

namespace alpenglow {
namespace {

// The living contexts, oldest first; the last one is current.
std::vector<GameContext*>& LivingContexts() {
  static std::vector<GameContext*>* living = new std::vector<GameContext*>();
  return *living;
}

// Counts every change to the living list; only compared, never read as a number.
unsigned long long& LivingChanges() {
  static unsigned long long changes = 0;
  return changes;
}

}  // namespace

GameContext::GameContext() {
  LivingContexts().push_back(this);
  ++LivingChanges();
}

GameContext::~GameContext() {
  Clear();
  std::vector<GameContext*>& living = LivingContexts();
  living.erase(std::remove(living.begin(), living.end(), this), living.end());
  ++LivingChanges();
}

void GameContext::Clear() {
  std::vector<GameContext*>& living = LivingContexts();
  // Current while its services go, so what they reach on the way out is still theirs.
  living.push_back(this);
  ++LivingChanges();
  // Services made while others were destroyed go too.
  while (!made_order_.empty()) {
    const std::size_t index = made_order_.back();
    made_order_.pop_back();
    Slot slot = slots_[index];
    slots_[index] = {};
    if (slot.object != nullptr) slot.destroy(slot.object);
    ++LivingChanges();  // what was composed from that service is stale
  }
  // Back to where it stood among the living (the entry pushed above is the last of this one).
  living.erase(std::find(living.rbegin(), living.rend(), this).base() - 1);
  ++LivingChanges();
}

GameContext& GameContext::Current() {
  std::vector<GameContext*>& living = LivingContexts();
  return living.empty() ? Base() : *living.back();
}

GameContext& GameContext::Base() {
  // Made on first use and kept to the end of the process, so statics that reach a service while
  // the process ends still find one.
  static GameContext* base = new GameContext(BaseTag{});
  return *base;
}

const std::vector<GameContext*>& GameContext::Living() { return LivingContexts(); }

bool GameContext::IsLiving(const GameContext* context) {
  if (context == &Base()) return true;
  const std::vector<GameContext*>& living = LivingContexts();
  return std::find(living.begin(), living.end(), context) != living.end();
}

unsigned long long GameContext::LivingSerial() { return LivingChanges(); }

std::size_t GameContext::NextSlotIndex() {
  static std::size_t next = 0;
  return next++;
}

void* GameContext::FindAround(std::size_t index) {
  const std::vector<GameContext*>& living = LivingContexts();
  for (auto it = living.rbegin(); it != living.rend(); ++it) {
    if (void* found = (*it)->ObjectAt(index)) return found;
  }
  return Base().ObjectAt(index);
}

void GameContext::Keep(std::size_t index, void* object, void (*destroy)(void*)) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  slots_[index] = {object, destroy};
  made_order_.push_back(index);
}

}  // namespace alpenglow

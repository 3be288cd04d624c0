#include "core/random.h"

#include "core/game_context.h"

namespace alpenglow {
namespace {

struct LooksRandom {
  Random random;
};

}  // namespace

GameContext& Random::LooksContext() {
  // The newest living context that keeps looks of its own, else the process's: tools and the
  // simulator seed it before they make their worlds, and those worlds draw from that stream.
  for (auto it = GameContext::Living().rbegin(); it != GameContext::Living().rend(); ++it) {
    if ((*it)->Find<LooksRandom>() != nullptr) return **it;
  }
  return GameContext::Base();
}

Random& Random::Looks() { return LooksContext().Get<LooksRandom>().random; }

void Random::KeepOwnLooks() { GameContext::Current().Get<LooksRandom>(); }

}  // namespace alpenglow

#pragma once
// The engine logs through the game's one log and draws from the game's one random source.
#include "core/log.h"
#include "core/random.h"

namespace alpenglow::engine {

using alpenglow::Log;
using alpenglow::LogLevel;
using alpenglow::Random;

}  // namespace alpenglow::engine

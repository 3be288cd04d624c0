#pragma once
// Our own looks for the names a place record gives (terrain, sky, light, particles). Names are
// matched by words they contain ("Snow", "Night", "Rain"...); the rest of a name seeds the
// shapes, so two different terrains never look alike. A particle name that matches no look
// creates nothing.
#include <optional>
#include <string_view>

#include "presentation/place_look.h"

namespace alpenglow::presentation {

TerrainLook TerrainFor(std::string_view scene, bool winter);
SkyLook SkyFor(std::string_view sky);
LightLook LightFor(std::string_view light);
std::optional<ParticleKind> ParticleFor(std::string_view particle);
const char* ParticleKindName(ParticleKind kind);

// FNV-1a of the name: stable across runs and machines.
uint32_t NameSeed(std::string_view name);

}  // namespace alpenglow::presentation

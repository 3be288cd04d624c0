/*
 * Turns the free-form names of a place record into looks for terrain, sky, light and particles.
 * Terrain, sky and light work alike: a hash of the name seeds varied defaults, then blocks keyed
 * on words in the name overwrite fields from top to bottom, so the later block wins where two set
 * the same field. The particle lookup goes the other way and returns at its first match. Moving a
 * block or a line can therefore change the result in either style.
 */
#include "presentation/place_catalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "presentation/paint_util.h"

namespace alpenglow::presentation {
namespace {

using engine::Color;

// Ignores case in the name but not in the word, so the word must be passed in lower case or it
// cannot match. It finds substrings rather than whole words: "Snowfield" holds "snow", and "flash"
// holds "ash".
bool Has(std::string_view name, std::string_view word) {
  // The cast is needed for bytes above 127: std::tolower is undefined for a negative char.
  auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != name.end();
}

}  // namespace

// Hashes the raw bytes, so case counts here though it does not in Has: "Snow" and "snow" reach the
// same word blocks but seed different shapes.
uint32_t NameSeed(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // Without the cast, a platform with signed char would sign-extend bytes above 127 and give the
    // same name another seed.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // Zero becomes 1, so callers get a nonzero seed. An empty name skips the loop and returns the
  // starting value.
  return h == 0 ? 1 : h;
}

// The hash picks a family and varies it, then the words override. For "Snowy Ridge" the ridge
// block sets roughness 0.85, rocks and a grey ground; the snow block then replaces that ground
// with {232, 238, 246} and pales the ridge colours, while roughness and rocks stay.
TerrainLook TerrainFor(std::string_view scene, bool winter) {
  TerrainLook t;
  t.name = std::string(scene);
  t.seed = NameSeed(scene);
  float v = Hash01(t.seed, 1);
  // Base families, then the words of the name.
  struct Family { Color ground, near, far; float rough; bool trees; };
  static const Family kFamilies[] = {
      {{104, 128, 70, 255}, {70, 98, 62, 255}, {112, 136, 156, 255}, 0.35f, true},   // meadow
      {{120, 108, 86, 255}, {92, 84, 74, 255}, {128, 132, 150, 255}, 0.7f, false},   // rock
      {{86, 112, 66, 255}, {52, 80, 56, 255}, {98, 126, 140, 255}, 0.45f, true},     // forest
      {{150, 132, 104, 255}, {118, 100, 84, 255}, {150, 140, 150, 255}, 0.6f, false}, // scree
  };
  // A value of 0.6 gives 2.4, cut to row 2, the forest. The modulo keeps the index inside the
  // table should v reach 1.
  const Family& f = kFamilies[static_cast<int>(v * 4.0f) % 4];
  t.ground = f.ground;
  t.near = f.near;
  t.far = f.far;
  t.roughness = f.rough;
  t.trees = f.trees;
  // Each property hashes the seed with its own number, so family, rise and rocks vary apart from
  // one another. A hash of 0.5 gives a rise of 0.12 + 0.07 = 0.19.
  t.rise = 0.12f + 0.14f * Hash01(t.seed, 2);
  t.rocks = Hash01(t.seed, 3) > 0.5f;

  if (Has(scene, "forest") || Has(scene, "wood")) {
    t.trees = true;
    t.ground = {80, 110, 62, 255};
    t.near = {44, 76, 52, 255};
  }
  if (Has(scene, "rock") || Has(scene, "crag") || Has(scene, "ridge")) {
    t.roughness = 0.85f;
    t.rocks = true;
    t.trees = false;
    t.ground = {118, 110, 100, 255};
    t.near = {90, 86, 84, 255};
  }
  if (Has(scene, "volcan") || Has(scene, "lava") || Has(scene, "ash")) {
    t.ground = {84, 66, 60, 255};
    t.near = {60, 48, 46, 255};
    t.far = {120, 100, 104, 255};
    t.trees = false;
    t.roughness = 0.6f;
  }
  if (Has(scene, "summit") || Has(scene, "peak") || Has(scene, "top")) {
    // Raises a smooth family to 0.75 but leaves the 0.85 of the rock block alone, as in "Rocky
    // Summit".
    t.roughness = std::max(t.roughness, 0.75f);
    t.rise = 0.3f;
    t.snowcaps = true;
    t.trees = false;
  }
  // Comes after the summit block so that a "Summit Camp" drops from 0.3 to 0.06 and still keeps
  // its snowcaps.
  if (Has(scene, "camp") || Has(scene, "hut")) t.rise = 0.06f;
  // Has to stay last: the mixes below start from the colours the earlier blocks chose.
  if (winter || Has(scene, "snow") || Has(scene, "winter") || Has(scene, "ice")) {
    t.snowcaps = true;
    // "ice" or "winter" in the name without the winter flag gives snowcaps and a half-paled
    // ground, but no snowfield.
    t.snowfield = winter || Has(scene, "snow");
    t.ground = t.snowfield ? Color{232, 238, 246, 255} : Mix(t.ground, {230, 236, 244, 255}, 0.5f);
    t.near = Mix(t.near, {200, 210, 226, 255}, 0.55f);
    t.far = Mix(t.far, {220, 228, 240, 255}, 0.4f);
  }
  return t;
}

// Starts from a day sky and lets the words replace parts of it. "Evening Cloud" ends with the grey
// colours and 0.9 clouds; the evening sun colour survives but the sun is hidden.
SkyLook SkyFor(std::string_view sky) {
  SkyLook s;
  s.name = std::string(sky);
  uint32_t seed = NameSeed(sky);
  float v = Hash01(seed, 7);
  // A day sky whose blue and cloud cover vary with the name.
  s.top = Mix({58, 118, 206, 255}, {96, 150, 220, 255}, v);
  s.horizon = Mix({182, 212, 236, 255}, {214, 226, 236, 255}, Hash01(seed, 8));
  s.clouds = 0.15f + 0.5f * Hash01(seed, 9);
  if (Has(sky, "morning") || Has(sky, "dawn") || Has(sky, "sunrise")) {
    s.top = {92, 110, 176, 255};
    s.horizon = {252, 190, 150, 255};
    s.sun = {255, 214, 170, 255};
  }
  if (Has(sky, "evening") || Has(sky, "sunset") || Has(sky, "dusk")) {
    s.top = {70, 62, 128, 255};
    s.horizon = {250, 140, 92, 255};
    s.sun = {255, 170, 110, 255};
  }
  if (Has(sky, "haze")) {
    s.top = {120, 150, 190, 255};
    s.horizon = {226, 214, 190, 255};
    s.clouds = 0.3f;
  }
  if (Has(sky, "alpenglow")) {
    s.top = {84, 84, 160, 255};
    s.horizon = {255, 164, 170, 255};
    s.sun = {255, 190, 170, 255};
  }
  // Warms whatever horizon stands at this point instead of replacing it, so its place among the
  // blocks matters.
  if (Has(sky, "afternoon")) s.horizon = Mix(s.horizon, {250, 232, 200, 255}, 0.4f);
  if (Has(sky, "cloud") || Has(sky, "overcast") || Has(sky, "gray") || Has(sky, "grey") || Has(sky, "rain")) {
    s.top = {118, 128, 142, 255};
    s.horizon = {176, 182, 190, 255};
    s.clouds = 0.9f;
    s.sun_visible = false;
  }
  if (Has(sky, "storm") || Has(sky, "blizzard")) {
    s.top = {70, 76, 92, 255};
    s.horizon = {140, 146, 158, 255};
    s.clouds = 1.0f;
    s.sun_visible = false;
  }
  // Follows the cloud and storm blocks, so their colours and cloud cover give way to the night's.
  if (Has(sky, "night") || Has(sky, "star") || Has(sky, "dark")) {
    s.top = {10, 14, 38, 255};
    s.horizon = {40, 52, 96, 255};
    s.sun = {236, 240, 255, 255};  // the moon
    s.stars = true;
    s.clouds = 0.1f;
  }
  if (Has(sky, "aurora")) {
    s.top = {8, 16, 40, 255};
    s.horizon = {30, 60, 90, 255};
    s.stars = true;
    s.aurora = true;
    s.sun_visible = false;
  }
  return s;
}

// Tint and sun angle are overridden separately, so two words can each leave a mark: "Night Storm"
// takes its angle of 50 from night and its tint from storm.
LightLook LightFor(std::string_view light) {
  LightLook l;
  l.name = std::string(light);
  // An unnamed light keeps the struct's defaults, with no variation from the hash.
  if (light.empty()) return l;
  uint32_t seed = NameSeed(light);
  l.sun_angle = 20.0f + 40.0f * Hash01(seed, 11);
  l.tint = Mix({255, 250, 236, 255}, {236, 244, 255, 255}, Hash01(seed, 12));
  if (Has(light, "morning") || Has(light, "dawn")) l.tint = {255, 226, 196, 255};
  // The comma operator keeps both assignments under the one condition; a semicolon in its place
  // would set the angle for every light.
  if (Has(light, "evening") || Has(light, "sunset")) l.tint = {255, 190, 150, 255}, l.sun_angle = 10.0f;
  if (Has(light, "alpenglow")) l.tint = {255, 206, 210, 255}, l.sun_angle = 8.0f;
  if (Has(light, "afternoon")) l.tint = {255, 240, 218, 255};
  if (Has(light, "night") || Has(light, "dark")) l.tint = {140, 156, 210, 255}, l.sun_angle = 50.0f;
  if (Has(light, "cloud") || Has(light, "rain") || Has(light, "storm")) l.tint = {206, 212, 222, 255};
  if (Has(light, "snow") || Has(light, "winter")) l.tint = {232, 240, 255, 255};
  return l;
}

// The first match wins, so a word that contains another must be tested before it.
std::optional<ParticleKind> ParticleFor(std::string_view p) {
  if (p.empty()) return std::nullopt;
  // Ahead of the "light" and "ash" tests, since "lightning" contains the one and "flash" the
  // other.
  if (Has(p, "thunder") || Has(p, "lightning") || Has(p, "flash")) return ParticleKind::Lightning;
  if (Has(p, "bird") || Has(p, "crow")) return ParticleKind::Birds;
  if (Has(p, "ray") || Has(p, "beam")) return ParticleKind::SunRays;
  if (Has(p, "aurora")) return ParticleKind::Stars;
  if (Has(p, "blizzard")) return ParticleKind::Blizzard;
  if (Has(p, "snow")) return ParticleKind::Snow;
  if (Has(p, "rain") || Has(p, "squall")) return ParticleKind::Rain;
  if (Has(p, "wind") || Has(p, "gust")) return ParticleKind::WindStreaks;
  if (Has(p, "leaf") || Has(p, "leaves") || Has(p, "autumn")) return ParticleKind::Leaves;
  if (Has(p, "petal") || Has(p, "sakura") || Has(p, "flower")) return ParticleKind::Petals;
  // Ahead of the "fire" test, which would otherwise turn "Firefly" into sparks.
  if (Has(p, "firefl") || Has(p, "light") || Has(p, "glow")) return ParticleKind::Fireflies;
  if (Has(p, "spark") || Has(p, "fire") || Has(p, "ember")) return ParticleKind::Sparks;
  if (Has(p, "ash") || Has(p, "volcan") || Has(p, "smoke")) return ParticleKind::Ash;
  if (Has(p, "star")) return ParticleKind::Stars;
  if (Has(p, "fog") || Has(p, "mist") || Has(p, "cloud")) return ParticleKind::Mist;
  if (Has(p, "dust") || Has(p, "sand") || Has(p, "mote") || Has(p, "pollen")) return ParticleKind::Dust;
  return std::nullopt;
}

const char* ParticleKindName(ParticleKind kind) {
  switch (kind) {
    case ParticleKind::Snow: return "Snow";
    case ParticleKind::Rain: return "Rain";
    case ParticleKind::WindStreaks: return "WindStreaks";
    case ParticleKind::Leaves: return "Leaves";
    case ParticleKind::Dust: return "Dust";
    case ParticleKind::Fireflies: return "Fireflies";
    case ParticleKind::Sparks: return "Sparks";
    case ParticleKind::Ash: return "Ash";
    case ParticleKind::Stars: return "Stars";
    case ParticleKind::Mist: return "Mist";
    case ParticleKind::Petals: return "Petals";
    case ParticleKind::Blizzard: return "Blizzard";
    case ParticleKind::Birds: return "Birds";
    case ParticleKind::SunRays: return "SunRays";
    case ParticleKind::Lightning: return "Lightning";
  }
  // Reached for a value outside the enumerators; the result is then an empty string, not null.
  return "";
}

}  // namespace alpenglow::presentation

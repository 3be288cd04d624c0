#pragma once
// The game's pictures, drawn by code: every card picture, gear picture, condition icon, hazard
// icon and buff icon is a motif (a small vector drawing that says what the thing is) on a
// background colour of its own, with up to three pips to tell close relatives apart.
#include <string>
#include <string_view>

#include "data/enum_decls.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow {

enum class Motif : int32_t {
  Boot, Chevrons, Zigzag, Tent, Anvil, Wind, Eye, Hop, Note, Fist, UpArrow, Road, Bolt, Heart,
  Spiral, Dots, Speech, Smile, Cup, Star, Apple, Candy, Peak, Drop, Target, Hand, Slash, Scales,
  Sun, Moon, Snowflake, Question, Cog, Box, Cross, Flag, Trio, Burst, Bell, Rope, Stick, Shield,
  Flame, Pick, Gem, Key, Leaf, Wing, Cloud, Rock, Compass, Hourglass, Coin, Battery, Lock, Book,
  Slope, Shell, Horns, Count
};

struct PictureKey {
  Motif Shape = Motif::Question;
  engine::Color Back{90, 90, 100, 255};
  engine::Color Ink{250, 250, 250, 255};
  int Pips = 0;          // 0..3 small dots at the lower right
  bool Companion = false; // the companion's own version (a small star at the upper left)
  bool Round = false;    // drawn as a disc (icons) instead of a rounded square (pictures)
  bool operator==(const PictureKey&) const = default;
};

PictureKey CardPictureKey(Card::Type iType);
PictureKey GearPictureKey(Gear::Type iType);
PictureKey ConditionIconKey(Condition::Type iType);
PictureKey HazardIconKey(EnemyAttack::Type iType);

// By picture name: "Card_Walk", a gear type's name, "Cond_Prevent", "Hazard_Fog", the buff
// icons ("AttackPlus", ..., "SM_Marching") and "battery". False for an unknown or empty name.
bool PictureKeyByName(std::string_view iName, PictureKey& oKey);

// Draws the picture into `rect` (square looks best) at the given opacity.
void DrawPicture(engine::Renderer& r, const PictureKey& iKey, const engine::Rect& rect, float alpha = 1.0f);
// Draws by name; nothing (false) for an unknown name.
bool DrawPictureByName(engine::Renderer& r, std::string_view iName, const engine::Rect& rect, float alpha = 1.0f);
// Only the motif, in `ink`.
void DrawMotif(engine::Renderer& r, Motif iMotif, const engine::Rect& rect, engine::Color ink);

// A colour of the given hue (0..1), saturation and value.
engine::Color HsvColor(float h, float s, float v, uint8_t a = 255);

}  // namespace alpenglow

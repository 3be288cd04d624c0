#pragma once
// The card enumerations: kinds, rarities and categories of cards. Every new card lengthens the
// list of kinds, and every file that includes this header recompiles: code that only sorts cards
// by rarity or category includes card_classes.h, code that only names a card's kind by its text
// card_names.h.
// Values are numbered from 0 in list order and are stored by value in the save file, so members
// are only ever appended, never reordered. Tables write them by member name (see enum_info.h).
#include "data/card_classes.h"
#include "data/card_names.h"
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

#define ALPENGLOW_CARD_TYPE(X) \
  X(None) X(Kill) X(Walk) X(Stride) X(Run) X(TrailRun) \
  X(ZigZag) X(Stay) X(Heavily) X(Breath) X(Check) X(Skip) \
  X(Whistle) X(Firmly) X(Jump) X(Runway) X(Strong) X(Mind) \
  X(Stretch) X(Staccato) X(Talk) X(Contact) X(Sing) X(Laugh) \
  X(Ale) X(Thanks) X(Friend) X(Food) X(Candy) X(Yahho) \
  X(View) X(Water) X(Concentration) X(Take) X(Clap) X(Passion) \
  X(Pose) X(Nullity) X(Balance) X(Glow) X(Yawn) X(Shiver) \
  X(Stagger) X(Saturate) X(Grope) X(FWalk) X(FStride) X(FRun) \
  X(FTrailRun) X(FZigZag) X(FStay) X(FHeavily) X(FBreath) X(FCheck) \
  X(FSkip) X(FFirmly) X(FJump) X(FRunway) X(FStrong) X(FMind) \
  X(FStretch) X(FAle) X(FThanks) X(FFriend) X(FRelease) X(FOrder) \
  X(FCare) X(FGathering) X(FPacking) X(FWalker) X(FRoader) X(FFloater) \
  X(FBalbum) X(FCheerer) X(FCharm) X(FCharger) X(FGenerator) X(FTurbine) \
  X(FShredder) X(FNullity) X(FBalance) X(FGlow) X(FYawn) X(FShiver) \
  X(FStagger) X(FSaturate) X(FGrope) X(FFood) X(FCandy) X(FView) \
  X(FTalk) X(FContact) X(FWater) X(FConcentration) X(FTake) X(FPassion) \

// clang-format on

namespace alpenglow {

enum class Card::Type : int32_t { ALPENGLOW_CARD_TYPE(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(Card::Type, "Card.Type", ALPENGLOW_CARD_TYPE)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<Card::Type>() == 96);
static_assert(EnumCount<Card::Type>() <= kCardTypeCapacity);
static_assert(kNoCard == Card::Type::None);
// Penalty cards and their companion twins are exactly 42 apart; the condition rules rely on it.
static_assert(static_cast<int>(Card::Type::FBalance) - static_cast<int>(Card::Type::Balance) == 42);
static_assert(static_cast<int>(Card::Type::FGrope) - static_cast<int>(Card::Type::Grope) == 42);

}  // namespace alpenglow

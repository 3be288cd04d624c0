#pragma once
// Where the rules reach the screen: floating numbers, sounds by cue name, gear flashes, the
// dialogs that gears open and the auto gear models. The battle flow provides the real one;
// every method does nothing by default, so the rules run alone (tests, the benchmark, tools).
#include <string_view>
#include <vector>

#include "data/enum_decls.h"
#include "data/records.h"
#include "data/vector3f.h"

namespace alpenglow {

class PlayerStatus;

// Whose centre a floating number is shown at.
enum class ViewTarget { Climber, Mountain };

class RulesView {
 public:
  virtual ~RulesView() = default;

  // A floating number (DamageText, HealText, HealTextMax); scale 1 is full size.
  virtual void FloatingNumber(EffectiveType /*kind*/, int /*value*/, float /*scale*/, ViewTarget /*target*/) {}
  virtual void PlaySound(std::string_view /*cue*/) {}
  // The mountain model's animation by state name ("Vanish", "DamageLow", "IdleReady", ...).
  virtual void MountainAnimation(std::string_view /*name*/) {}

  // A gear's record was marked to flash (its NeedFlash is already set).
  virtual void GearFlash(Gear::Type /*type*/) {}
  virtual void AutoGearFlash(AutoGearType /*type*/) {}
  // A gear was gained; it flies in from `from` (screen position).
  virtual void GearAdded(Gear::Type /*type*/, Vector3f /*from*/) {}

  // The deck dialog of the card removal gear: the player picks one card of the deck and the
  // dialog calls `status.TrushCard(card)`; closing without a pick removes nothing.
  virtual void OpenTrushDeck(PlayerStatus& /*status*/) {}
  // The companion's card gift: the reward window offering these cards.
  virtual void OpenFriendGift(const std::vector<Card::Type>& /*cards*/) {}

  // Auto gear models: built (appended to the row), released (the oldest leaves the row, with its
  // effect and sound), all removed silently at the end of a won round, and the turn effect.
  virtual void AutoGearBuilt(AutoGearType /*type*/) {}
  virtual void AutoGearReleased(AutoGearType /*type*/) {}
  virtual void AutoGearsCleared() {}
  virtual void AutoGearTurn() {}

  // `count` stones leave the mountain towards the bucket, each thrown by an attack of `atk`.
  virtual void StonesThrown(int /*count*/, int /*atk*/) {}

  // The view used when none is given.
  static RulesView& Silent();
};

}  // namespace alpenglow

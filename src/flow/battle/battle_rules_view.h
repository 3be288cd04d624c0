#pragma once
// The rules' view of the battle scene: floating numbers, sounds, gear flashes, the auto gear
// models and the thrown stones go to the presentation; the card removal gear opens the deck
// list and the companion's gift opens the gift window.
#include <vector>

#include "battle/rules_view.h"

namespace alpenglow {

class BattleSequencer;

class BattleRulesView : public RulesView {
 public:
  explicit BattleRulesView(BattleSequencer& iBattle) : mBattle(iBattle) {}

  void FloatingNumber(EffectiveType kind, int value, float scale, ViewTarget target) override;
  void PlaySound(std::string_view cue) override;
  void MountainAnimation(std::string_view name) override;
  void GearAdded(Gear::Type type, Vector3f from) override;
  void OpenTrushDeck(PlayerStatus& status) override;
  void OpenFriendGift(const std::vector<Card::Type>& cards) override;
  void AutoGearBuilt(AutoGearType type) override;
  void AutoGearReleased(AutoGearType type) override;
  void AutoGearsCleared() override;
  void AutoGearTurn() override;
  void StonesThrown(int count, int atk) override;

 private:
  BattleSequencer& mBattle;
};

}  // namespace alpenglow

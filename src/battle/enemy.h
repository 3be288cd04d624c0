#pragma once
// The mountain of one round: its height, its hazard deck played one per turn with a forecast of
// three, the attack total of a hazard, and its own conditions (only EnemyAtkUp).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/climb_context.h"
#include "battle/condition_map.h"
#include "data/climb_enums.h"
#include "data/records.h"

namespace alpenglow {

class PlayerStatus;

class Enemy {
 public:
  // A hazard stays valid after the deck is rebuilt (the hard route), so a forecast or a strike
  // in progress never points at freed memory.
  using Hazard = std::shared_ptr<const MstEnemyDeckEntity>;

  Enemy(ClimbContext& iContext, PlayerStatus& iPlayer);

  int MHP = 0;
  int BHP = 0;
  int HP = 0;
  int Attack = 0;  // flat bonus on every hazard; nothing sets it
  int Defence = 0;
  ConditionMap Conditions;
  int _finishDamage = 0;
  std::vector<Hazard> Deck;
  std::deque<int> UseDeckIndexes;
  Hazard NextAttack;
  Hazard NextNextAttack;
  Hazard NextNextNextAttack;
  std::string mLabel;
  RouteDifficulty Difficulty = RouteDifficulty::Normal;

  // Round iStage of the mountain whose enemy label is iMountain.
  void Create(const std::string& iMountain, int iStage);
  void SetupDeck(const std::string& iLabel);
  void AddAtkIndexes();
  void UpdateAttackType();
  // After an exchange: the struck hazard leaves the queue ("The hazard deck is empty" when it is empty).
  void RemoveUsedAttack();
  // Forecast slot 0..2 is hidden by fog (the climber's HiddenNextAtk, or a Fog hazard next).
  bool IsForecastHidden(int iSlot) const;

  int GetAttackTotal(const MstEnemyDeckEntity* deck) const;
  // The climber's attack lowers the remaining height; returns the height actually gained.
  int Damage(int iDmg);

  void AddCondition(const MstEnemyDeckEntity& e);
  void AddCondition(Condition::Type type, int iAdd);

  void SetRouteDifficulty(RouteDifficulty i);
  void Revive();
  void SetHP(int iHP) { HP = iHP; }
  void TurnCondition() { Conditions.Clear(); }

 private:
  ClimbContext* mContext;
  PlayerStatus* mPlayer;
};

}  // namespace alpenglow

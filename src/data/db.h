#pragma once
// The master data lookup. Lookups by key go through an index of each table built at its first
// use after Install (again when a table was replaced, resized or its keys changed). Of two
// records with one key the earlier wins. A miss is logged and answered
// with null, an empty list or "" — never an exception.
#include <memory>
#include <string>
#include <vector>

#include "data/master_data.h"

namespace alpenglow {

class DB {
 public:
  // Installs the container for the rest of the run (the game does this once at start-up).
  static void Install(std::shared_ptr<MstCard> data);
  static bool IsLoaded() { return Data() != nullptr; }
  // The installed tables, read-only: what changes during a climb belongs to the climber. Inline:
  // the rules' record caches ask for it on every lookup.
  static const MstCard* Data() { return sData; }

  static std::vector<const MstLevelEntity*> Level(PlayerTypes iType, int iLevel);
  static const MstCardEntity* Card(::alpenglow::Card::Type iType);
  static const MstHelpEntity* Help(HelpTextType iType);
  static const MstGearEntity* Gear(::alpenglow::Gear::Type iType);
  // The first gear record in list order whose effect is of this special type.
  static const MstGearEntity* Gear(::alpenglow::Gear::SpecialType iType);
  static const MstAutoGearEntity* AutoGear(AutoGearType iType);
  static const MstEnemyEntity* Enemy(const std::string& iLabel);
  static std::vector<const MstEnemyEntity*> Enemys(const std::string& iPrefix);
  static const MstEnemyAtkEntity* EnemyAtk(EnemyAttack::Type iType);
  static std::vector<const MstEnemyDeckEntity*> EnemyDeck(const std::string& iLabel);
  static const MstMountainEntity* Mountain(const std::string& iLabel);
  static const MstBgmRoundEntity* BgmRound(const std::string& iLabel);
  static const MstBgmSetEntity* BgmSet(const std::string& iLabel);
  static const MstMusicRoomEntity* MusicRoom(const std::string& iLabel);
  static const MstColorEntity* Color(FontColorType iType);
  static const MstConditionEntity* Condition(::alpenglow::Condition::Type iType);
  // The text in the current language; "" (with a debug line) when the key is missing.
  static std::string Text(const std::string& iLabel);
  // The same without a line for a key that is not there (texts paged until one is missing).
  static std::string TextOrEmpty(const std::string& iLabel);
  static const MstTutorialEntity* Tutorial(const std::string& iLabel);
  static const MstMountLocationEntity* MountLocation(const std::string& iLabel);
  static const MstWorldMapRoute* WorldMapRoute(const std::string& iLabel);
  static const MstWorldMapRoute* WorldMapRouteByMountain(const std::string& iMountain);

 private:
  // The installed container's address (Install keeps the container itself alive).
  static inline const MstCard* sData = nullptr;
};

}  // namespace alpenglow

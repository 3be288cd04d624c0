#pragma once
// Shortcuts every scene uses: the scene list and scene changes, tagged roots, the modal test,
// and a few mountain rules.
#include <functional>
#include <set>
#include <string>

#include "data/enum_decls.h"

namespace alpenglow {

namespace engine {
class World;
class GameObject;
}  // namespace engine

class PublicData;
struct SaveData;
struct MstCardEntity;
struct MstMountainEntity;

// Marks a window that takes the player's input while it is open (see Util::IsModal).
class Binder;

class Util {
 public:
  // Positions in the game's list of scenes.
  enum class Scenes {
    LanguageSelect = 0, LoadSound = 1, BeforeTitle = 2, Persistent = 3, Title = 4, GameDeal = 5,
    GameMain = 6, GameCamp = 7, GameEnding = 8, GameStaffRoll = 9, WorldMap = 10, FriendEntry = 11,
    AllCleared = 12, GrandEnding = 13, Ending00 = 14, Ending14 = 28, Ending20 = 29, Ending34 = 43,
    GameMusic = 44, ExitGame = 45,
  };
  static const char* SceneName(Scenes iScene);

  using CallBackGo = std::function<void(engine::GameObject*)>;
  using CallBackCard = std::function<void(Card::Type)>;
  using CallBackDone = std::function<void()>;
  using CallBackIndex = std::function<void(int)>;

  // The world the current context's game runs in: `Game` and `SimWorld` bind theirs at start.
  static void Bind(engine::World* world);
  static engine::World* World();

  // Single-mode loads; they take effect after the current frame.
  static void ChangeScene(Scenes iScene);
  static void ChangeScene(const std::string& iScene);
  static void ExitGame() {}

  static PublicData* Pd();
  static SaveData* Save();

  static engine::GameObject* GetUIRoot();
  static engine::GameObject* GetInfoRoot();
  static engine::GameObject* GetModalRoot();
  // True while an active object with a Binder lies under the modal root.
  static bool IsModal();

  static bool IsCamp(const MstMountainEntity* iMst, int iRound);
  static bool NextIsCamp(const std::string& iMountain, int iRound);
  static bool IsFuji(const std::string& iMountainLabel);
  static bool IsStella(const std::string& iMountainLabel);
  static bool IsEnableEncounterBgm(const std::string& iMountainLabel);
  static AutoGearType GetAutoGear(const MstCardEntity& iCard);
  static std::set<EnemyAttack::Type> GetMountainAttackTypes(const std::string& iMount);
  static std::string HanToZenNum(const std::string& iS) { return iS; }
  static void DumpTime(const std::string&) {}
};

}  // namespace alpenglow

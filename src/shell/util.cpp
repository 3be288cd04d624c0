#include "shell/util.h"

#include "battle/mountain_attack_types.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "ui/binder.h"

namespace alpenglow {
namespace {

engine::World* g_world = nullptr;
engine::Handle<engine::GameObject> g_modal_root;
// The last answer of IsModal and the world's tree version it was worked out on: it is asked
// several times a frame and changes only with the tree.
uint64_t g_modal_version = 0;
bool g_modal_answer = false;

const char* const kSceneNames[] = {
    "LanguageSelect", "LoadSound", "BeforeTitle", "Persistent", "Title", "GameDeal", "GameMain", "GameCamp",
    "GameEnding", "GameStaffRoll", "WorldMap", "FriendEntry", "AllCleared", "GrandEnding",
};

bool HasBinderBelow(const engine::GameObject& o) {
  if (!o.active_in_hierarchy()) return false;
  if (o.GetComponent<Binder>() != nullptr) return true;
  for (const engine::GameObject* child : o.children()) {
    if (!child->destroy_pending() && HasBinderBelow(*child)) return true;
  }
  return false;
}

}  // namespace

const char* Util::SceneName(Scenes iScene) {
  const int i = static_cast<int>(iScene);
  if (i >= 0 && i < static_cast<int>(std::size(kSceneNames))) return kSceneNames[i];
  static thread_local std::string name;
  if (i >= 14 && i <= 28) {
    name = "Ending" + std::string(i - 14 < 10 ? "0" : "") + std::to_string(i - 14);
  } else if (i >= 29 && i <= 43) {
    name = "Ending" + std::to_string(20 + i - 29);
  } else if (i == 44) {
    name = "GameMusic";
  } else {
    name = "ExitGame";
  }
  return name.c_str();
}

void Util::Bind(engine::World* world) {
  g_world = world;
  g_modal_root = {};
  g_modal_version = 0;
}

engine::World* Util::World() { return g_world; }

void Util::ChangeScene(Scenes iScene) {
  if (g_world != nullptr) g_world->scenes().Load(static_cast<int>(iScene));
}

void Util::ChangeScene(const std::string& iScene) {
  if (g_world != nullptr) g_world->scenes().Load(iScene);
}

PublicData* Util::Pd() { return PublicData::Inst(); }

SaveData* Util::Save() { return PublicData::Inst() ? &PublicData::Inst()->MutableSaveData() : nullptr; }

engine::GameObject* Util::GetUIRoot() { return g_world ? g_world->FindWithTag("UIRoot") : nullptr; }
engine::GameObject* Util::GetInfoRoot() { return g_world ? g_world->FindWithTag("InfoRoot") : nullptr; }

engine::GameObject* Util::GetModalRoot() {
  if (g_world == nullptr) return nullptr;
  engine::GameObject* root = g_modal_root.Get();
  if (root == nullptr || root->destroy_pending()) {
    root = g_world->FindWithTag("ModalRoot");
    g_modal_root = root ? root->handle() : engine::Handle<engine::GameObject>{};
  }
  return root;
}

bool Util::IsModal() {
  if (g_world == nullptr) return false;
  const uint64_t version = g_world->tree_version();
  if (version == g_modal_version) return g_modal_answer;
  bool modal = false;
  if (engine::GameObject* root = GetModalRoot()) {
    for (const engine::GameObject* child : root->children()) {
      if (!child->destroy_pending() && HasBinderBelow(*child)) {
        modal = true;
        break;
      }
    }
  }
  g_modal_version = version;
  g_modal_answer = modal;
  return modal;
}

bool Util::IsCamp(const MstMountainEntity* iMst, int iRound) {
  if (iMst == nullptr || iRound == 0) return false;
  return iRound == iMst->CampRound0 || iRound == iMst->CampRound1 || iRound == iMst->CampRound2 ||
         iRound == iMst->CampRound3;
}

bool Util::NextIsCamp(const std::string& iMountain, int iRound) {
  if (iRound == 0) return false;
  return IsCamp(DB::Mountain(iMountain), iRound);
}

namespace {
bool IsCompanion() {
  SaveData* s = Util::Save();
  return s != nullptr && s->PlayerType == PlayerTypes::Friend;
}
}  // namespace

bool Util::IsFuji(const std::string& iMountainLabel) { return iMountainLabel == (IsCompanion() ? "B10" : "A10"); }
bool Util::IsStella(const std::string& iMountainLabel) { return iMountainLabel == (IsCompanion() ? "B14" : "A14"); }

bool Util::IsEnableEncounterBgm(const std::string& iMountainLabel) {
  return iMountainLabel != "A10" && iMountainLabel != "A14" && iMountainLabel != "B10" && iMountainLabel != "B14";
}

AutoGearType Util::GetAutoGear(const MstCardEntity& iCard) {
  const std::pair<int32_t, AutoGearType> fields[] = {
      {iCard.Walker, AutoGearType::Walker},   {iCard.Roader, AutoGearType::Roader},
      {iCard.Floater, AutoGearType::Floater}, {iCard.Balbum, AutoGearType::Balbum},
      {iCard.Cheerer, AutoGearType::Cheerer}, {iCard.Charm, AutoGearType::Charm},
      {iCard.Generator, AutoGearType::Generator}, {iCard.Turbine, AutoGearType::Turbine},
      {iCard.Charger, AutoGearType::Charger},
  };
  for (const auto& [value, type] : fields) {
    if (value > 0) return type;
  }
  Log::Error("Unknown AutoGear " + EnumName(iCard.Type));
  return AutoGearType::None;
}

std::set<EnemyAttack::Type> Util::GetMountainAttackTypes(const std::string& iMount) {
  const MstMountainEntity* m = DB::Mountain(iMount);
  if (m == nullptr) return {};
  // Remembered per mountain: the deal, the camp and the branch all ask for it.
  return CachedMountainAttackTypes(m->Enemy);
}

}  // namespace alpenglow

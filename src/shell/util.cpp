/*
 * Keeps one record per game context, holding the bound engine world, and answers questions about
 * that world: its tagged roots, its scene loads and whether a modal window is up. Bind has to run
 * first; until then the lookups return null or false and scene changes do nothing. The modal test
 * reaches its root through a cached handle and stores its answer by tree version. The mountain and
 * card rules further down leave the world alone and work from master data, labels and the player
 * type in the save.
 */
#include "shell/util.h"

#include "battle/mountain_attack_types.h"
#include "core/game_context.h"
#include "core/log.h"
#include "data/card_names.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "ui/binder.h"

namespace alpenglow {
namespace {

// The world the context's game runs in, and what IsModal keeps about it.
struct UtilBoundWorld {
  engine::World* world = nullptr;
  // Found by tag on first use and searched for again once the object is gone or about to be
  // destroyed.
  engine::Handle<engine::GameObject> modal_root;
  // The last answer of IsModal and the world's tree version it was worked out on: it is asked
  // several times a frame and changes only with the tree.
  uint64_t modal_version = 0;
  bool modal_answer = false;
};

UtilBoundWorld& UtilBound() { return GameContext::Current().Get<UtilBoundWorld>(); }

// Indexed by the value of Util::Scenes, so the order here must follow the enum from 0 to 13.
const char* const kSceneNames[] = {
    "LanguageSelect", "LoadSound", "BeforeTitle", "Persistent", "Title", "GameDeal", "GameMain", "GameCamp",
    "GameEnding", "GameStaffRoll", "WorldMap", "FriendEntry", "AllCleared", "GrandEnding",
};

// Searches depth first. An inactive object rules out its whole subtree, and children waiting for
// destruction are skipped; the caller makes that second check for the object it passes in.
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
  // Holds the names that are put together here. The returned pointer stays good only until the
  // next such name is built on the same thread, so a caller that keeps it must copy the text.
  static thread_local std::string name;
  // Numbers below 10 are padded: 17 gives "Ending03" and 25 gives "Ending11". The second run
  // starts at 20, so 29 gives "Ending20" and 43 gives "Ending34".
  if (i >= 14 && i <= 28) {
    name = "Ending" + std::string(i - 14 < 10 ? "0" : "") + std::to_string(i - 14);
  } else if (i >= 29 && i <= 43) {
    name = "Ending" + std::to_string(20 + i - 29);
  } else if (i == 44) {
    name = "GameMusic";
  } else {
    // Besides 45, a negative value or one past the list also ends up here.
    name = "ExitGame";
  }
  return name.c_str();
}

// Replaces the whole record, so the modal root and the remembered answer of the previous world go
// with it.
void Util::Bind(engine::World* world) { UtilBound() = UtilBoundWorld{world}; }

engine::World* Util::World() { return UtilBound().world; }

void Util::ChangeScene(Scenes iScene) {
  if (engine::World* w = World()) w->scenes().Load(static_cast<int>(iScene));
}

void Util::ChangeScene(const std::string& iScene) {
  if (engine::World* w = World()) w->scenes().Load(iScene);
}

PublicData* Util::Pd() { return PublicData::Inst(); }

// Null while there is no PublicData, so callers have to check, as IsCompanion does.
SaveData* Util::Save() { return PublicData::Inst() ? &PublicData::Inst()->MutableSaveData() : nullptr; }

engine::GameObject* Util::GetUIRoot() {
  engine::World* w = World();
  return w ? w->FindWithTag("UIRoot") : nullptr;
}
engine::GameObject* Util::GetInfoRoot() {
  engine::World* w = World();
  return w ? w->FindWithTag("InfoRoot") : nullptr;
}

engine::GameObject* Util::GetModalRoot() {
  UtilBoundWorld& bound = UtilBound();
  if (bound.world == nullptr) return nullptr;
  engine::GameObject* root = bound.modal_root.Get();
  if (root == nullptr || root->destroy_pending()) {
    root = bound.world->FindWithTag("ModalRoot");
    // When no root is found an empty handle is stored, which makes the next call search again.
    bound.modal_root = root ? root->handle() : engine::Handle<engine::GameObject>{};
  }
  return root;
}

bool Util::IsModal() {
  UtilBoundWorld& bound = UtilBound();
  if (bound.world == nullptr) return false;
  const uint64_t version = bound.world->tree_version();
  // The remembered answer holds only if the tree version moves with everything HasBinderBelow
  // reads: activity, components, children and pending destruction.
  if (version == bound.modal_version) return bound.modal_answer;
  bool modal = false;
  if (engine::GameObject* root = GetModalRoot()) {
    // Starts at the children, so a Binder on the modal root itself does not count.
    for (const engine::GameObject* child : root->children()) {
      if (!child->destroy_pending() && HasBinderBelow(*child)) {
        modal = true;
        break;
      }
    }
  }
  bound.modal_version = version;
  bound.modal_answer = modal;
  return modal;
}

bool Util::IsCamp(const MstMountainEntity* iMst, int iRound) {
  // Without the round test, a camp field holding 0 would make round 0 a camp.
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

// "B10" matches only while the save's player is the Friend; with any other player, or no save at
// all, "A10" does.
bool Util::IsFuji(const std::string& iMountainLabel) { return iMountainLabel == (IsCompanion() ? "B10" : "A10"); }
bool Util::IsStella(const std::string& iMountainLabel) { return iMountainLabel == (IsCompanion() ? "B14" : "A14"); }

bool Util::IsEnableEncounterBgm(const std::string& iMountainLabel) {
  return iMountainLabel != "A10" && iMountainLabel != "A14" && iMountainLabel != "B10" && iMountainLabel != "B14";
}

AutoGearType Util::GetAutoGear(const MstCardEntity& iCard) {
  // The order decides when several fields are set: a card with both Roader and Charm above 0 is a
  // Roader.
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

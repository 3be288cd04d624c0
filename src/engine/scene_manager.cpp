/*
 * Keeps the list of registered scenes and the set of loaded ones, and turns load and unload
 * requests into building and destroying world objects. Requests wait in a queue until ApplyPending
 * carries them out in the order they were made; LoadNow skips the queue when no frame is running.
 * Both ways end in DoLoad and DoUnload, which update the loaded list and the active id before they
 * tell the observers. Factories, observers and destroy hooks can call back in here, so data is
 * copied or looked up again by id around those calls.
 */
#include "engine/scene_manager.h"

#include <algorithm>

#include "engine/engine_log.h"
#include "engine/world.h"

namespace alpenglow::engine {

SceneManager::SceneManager(World& world) : world_(world) {}

int SceneManager::Register(std::string name, std::string path, Factory factory) {
  list_.push_back(Entry{std::move(name), std::move(path), std::move(factory)});
  return static_cast<int>(list_.size() - 1);
}

void SceneManager::RegisterAt(int index, std::string name, std::string path, Factory factory) {
  if (index < 0) return;
  // Registering at 5 in an empty list gives six slots, with 0 to 4 empty. A slot already filled is
  // overwritten.
  if (static_cast<size_t>(index) >= list_.size()) list_.resize(static_cast<size_t>(index) + 1);
  list_[static_cast<size_t>(index)] = Entry{std::move(name), std::move(path), std::move(factory)};
}

int SceneManager::IndexOf(std::string_view name_or_path) const {
  // Scenes may be registered with an empty path, so an empty query would otherwise match one of
  // them.
  if (name_or_path.empty()) return -1;
  for (size_t i = 0; i < list_.size(); ++i) {
    if (list_[i] && (list_[i]->name == name_or_path || list_[i]->path == name_or_path)) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::Load(int list_index, LoadMode mode) {
  if (list_index < 0 || static_cast<size_t>(list_index) >= list_.size() || !list_[static_cast<size_t>(list_index)]) {
    Log::Error("scene " + std::to_string(list_index) + " is not in the scene list");
    return false;
  }
  // Only the index is stored; name, path and factory are read from the list when the request is
  // carried out.
  pending_.push_back({Request::Kind::Load, list_index, mode, {}});
  return true;
}

bool SceneManager::Load(std::string_view name_or_path, LoadMode mode) {
  int index = IndexOf(name_or_path);
  if (index < 0) {
    Log::Error("scene '" + std::string(name_or_path) + "' is not in the scene list");
    return false;
  }
  return Load(index, mode);
}

bool SceneManager::Unload(std::string_view name_or_path) {
  // Checks what is loaded now: a scene whose load is still queued is refused.
  if (!FindLoaded(name_or_path)) {
    Log::Warning("scene '" + std::string(name_or_path) + "' is not loaded; nothing to unload");
    return false;
  }
  pending_.push_back({Request::Kind::Unload, -1, LoadMode::Single, std::string(name_or_path)});
  return true;
}

bool SceneManager::LoadNow(std::string_view name_or_path, LoadMode mode) {
  if (world_.in_frame()) {
    // Destroying objects in the middle of an update would pull them from under the caller.
    Log::Warning("LoadNow during a frame; the load waits for the end of the frame");
    return Load(name_or_path, mode);
  }
  int index = IndexOf(name_or_path);
  if (index < 0) {
    Log::Error("scene '" + std::string(name_or_path) + "' is not in the scene list");
    return false;
  }
  DoLoad(index, mode);
  // A single-mode load has just destroyed the old scenes' objects, so the flush has to follow
  // DoLoad.
  world_.FlushDestroyed();
  return true;
}

// Ids start at 1, so an active id of 0 matches nothing. The pointer leads into loaded_ and must
// not be kept across a load or unload.
const SceneInfo* SceneManager::active() const {
  for (const SceneInfo& s : loaded_) {
    if (s.id == active_id_) return &s;
  }
  return nullptr;
}

std::vector<const SceneInfo*> SceneManager::loaded() const {
  std::vector<const SceneInfo*> out;
  for (const SceneInfo& s : loaded_) out.push_back(&s);
  return out;
}

bool SceneManager::Matches(const SceneInfo& s, std::string_view name_or_path) {
  return !name_or_path.empty() && (s.name == name_or_path || s.path == name_or_path);
}

bool SceneManager::IsLoaded(std::string_view name_or_path) const { return FindLoaded(name_or_path) != nullptr; }

const SceneInfo* SceneManager::FindLoaded(std::string_view name_or_path) const {
  for (const SceneInfo& s : loaded_) {
    if (Matches(s, name_or_path)) return &s;
  }
  return nullptr;
}

int SceneManager::target_scene_id() const {
  // The scene being built comes first, so that an additive load's roots go to it and not to the
  // scene that is active.
  if (building_id_ != 0) return building_id_;
  if (active_id_ != 0) return active_id_;
  // Before any scene loads, loose objects count as persistent.
  return 0;
}

int SceneManager::AddObserver(Observer observer) {
  int token = next_observer_++;
  observers_.emplace_back(token, std::move(observer));
  return token;
}

void SceneManager::RemoveObserver(int token) {
  std::erase_if(observers_, [token](const auto& p) { return p.first == token; });
}

void SceneManager::Notify(const SceneEvent& event) {
  // Observers may add or remove observers while being called. One removed during an event still
  // receives that event; one added first hears the next.
  auto copy = observers_;
  for (auto& [token, fn] : copy) {
    if (fn) fn(event);
  }
}

void SceneManager::ApplyPending() {
  // Asked at the end of every frame; most have nothing to load.
  if (pending_.empty()) return;
  // Scene factories may request further loads; those run in a later frame.
  auto requests = std::move(pending_);
  // Must be empty before the loop, because factories and observers push new requests into it.
  pending_.clear();
  for (const Request& r : requests) {
    if (r.kind == Request::Kind::Load) {
      DoLoad(r.list_index, r.mode);
    } else if (const SceneInfo* s = FindLoaded(r.unload_name)) {
      // The name was looked up again just now: a scene that an earlier request in this batch
      // unloaded is skipped silently.
      DoUnload(s->id);
    }
  }
}

// Sends no Unloaded events. The id and token counters run on, so old values are not handed out
// again.
void SceneManager::Clear() {
  loaded_.clear();
  pending_.clear();
  observers_.clear();
  active_id_ = 0;
  building_id_ = 0;
}

void SceneManager::DoUnload(int scene_id) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [scene_id](const SceneInfo& s) { return s.id == scene_id; });
  if (it == loaded_.end()) return;
  // The event needs the scene's data after its entry has been erased.
  SceneInfo gone = *it;
  world_.DestroyScene(scene_id);
  // The scene's objects' OnDestroy hooks may have changed the list; look it up again.
  std::erase_if(loaded_, [scene_id](const SceneInfo& s) { return s.id == scene_id; });
  // Falls back to the most recently added scene that remains: with 1, 2 and 3 loaded and 3 active,
  // unloading 3 makes 2 active.
  if (active_id_ == scene_id) active_id_ = loaded_.empty() ? 0 : loaded_.back().id;
  Notify({SceneEvent::Kind::Unloaded, LoadMode::Single, &gone});
}

void SceneManager::DoLoad(int list_index, LoadMode mode) {
  const Entry& entry = *list_[static_cast<size_t>(list_index)];
  if (mode == LoadMode::Single) {
    // DoUnload erases from loaded_, so the ids are collected before the first call.
    std::vector<int> ids;
    for (const SceneInfo& s : loaded_) ids.push_back(s.id);
    for (int id : ids) DoUnload(id);
    // Roots left over from before any scene (id 0 stays: that is the persistent pseudo-scene).
  }
  SceneInfo info{next_id_++, list_index, entry.name, entry.path};
  // Listed before the factory runs, so the factory can already find its own scene.
  loaded_.push_back(info);
  if (mode == LoadMode::Single) {
    active_id_ = info.id;
    world_.ResetSceneClock();
  } else if (active_id_ == 0) {
    active_id_ = info.id;
  }
  // Saved because a factory running outside a frame can call LoadNow; once the inner scene is
  // built, new roots go to the outer one again.
  int previous_building = building_id_;
  building_id_ = info.id;
  // Copy: the factory may register scenes and reallocate the list.
  Factory factory = entry.factory;
  if (factory) factory(world_, info);
  building_id_ = previous_building;
  int id = info.id;
  // A nested single-mode load may have unloaded this scene already; no Loaded event is sent then.
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [id](const SceneInfo& s) { return s.id == id; });
  if (it != loaded_.end()) {
    SceneInfo copy = *it;  // observers may load or unload scenes
    Notify({SceneEvent::Kind::Loaded, mode, &copy});
  }
}

}  // namespace alpenglow::engine

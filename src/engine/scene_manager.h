#pragma once
// The game's list of scenes and the loading of them. A scene is a factory that builds its
// objects in the world; loads requested during a frame take effect after that frame.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow::engine {

class World;

enum class LoadMode {
  Single,    // every loaded scene is unloaded (persistent objects stay), then this one loads
  Additive,  // this scene loads next to the ones already loaded
};

struct SceneInfo {
  int id = 0;           // unique per load; 0 is the persistent pseudo-scene
  int list_index = -1;  // position in the scene list
  std::string name;
  std::string path;
};

struct SceneEvent {
  enum class Kind { Loaded, Unloaded };
  Kind kind = Kind::Loaded;
  LoadMode mode = LoadMode::Single;
  const SceneInfo* scene = nullptr;
};

class SceneManager {
 public:
  // Builds the objects of a freshly loaded scene; roots created meanwhile belong to it.
  using Factory = std::function<void(World& world, const SceneInfo& scene)>;
  using Observer = std::function<void(const SceneEvent& event)>;

  explicit SceneManager(World& world);

  // Appends a scene to the list; its list position is returned. `path` may be empty.
  int Register(std::string name, std::string path, Factory factory);
  // Places a scene at a given list position (gaps are empty entries that cannot be loaded).
  void RegisterAt(int index, std::string name, std::string path, Factory factory);
  int list_size() const { return static_cast<int>(list_.size()); }
  // Position of a scene given by name or path; -1 when unknown.
  int IndexOf(std::string_view name_or_path) const;

  // Requests a load that happens at the end of the current frame. Unknown scenes log an
  // error and return false; nothing changes then.
  bool Load(int list_index, LoadMode mode = LoadMode::Single);
  bool Load(std::string_view name_or_path, LoadMode mode = LoadMode::Single);
  // Requests the unload of a loaded scene (its root objects are destroyed) at the end of the frame.
  bool Unload(std::string_view name_or_path);
  // Loads at once, outside a frame (start-up and tests).
  bool LoadNow(std::string_view name_or_path, LoadMode mode = LoadMode::Single);

  bool has_pending() const { return !pending_.empty(); }
  // The scene of the last single-mode load; nullptr before the first one.
  const SceneInfo* active() const;
  std::vector<const SceneInfo*> loaded() const;
  bool IsLoaded(std::string_view name_or_path) const;
  const SceneInfo* FindLoaded(std::string_view name_or_path) const;
  // The scene that new root objects go to (the one being built, else the active one).
  int target_scene_id() const;

  int AddObserver(Observer observer);
  void RemoveObserver(int token);

  // Carries out the requested loads and unloads; the world calls this at the end of a frame.
  void ApplyPending();
  // Forgets the loaded scenes, the requests and the observers, keeping the list (World::Clear,
  // after it destroyed every object).
  void Clear();

 private:
  struct Entry {
    std::string name;
    std::string path;
    Factory factory;
  };
  struct Request {
    enum class Kind { Load, Unload } kind;
    int list_index = -1;
    LoadMode mode = LoadMode::Single;
    std::string unload_name;
  };

  void DoLoad(int list_index, LoadMode mode);
  void DoUnload(int scene_id);
  void Notify(const SceneEvent& event);
  static bool Matches(const SceneInfo& s, std::string_view name_or_path);

  World& world_;
  std::vector<std::optional<Entry>> list_;
  std::vector<SceneInfo> loaded_;
  int active_id_ = 0;
  int building_id_ = 0;
  int next_id_ = 1;
  std::vector<Request> pending_;
  std::vector<std::pair<int, Observer>> observers_;
  int next_observer_ = 1;
};

}  // namespace alpenglow::engine

#pragma once
// The world: every live object, the loaded scenes, routines, timers, tweens, the clock and the
// input state. One frame is RunFrame (update steps), drawing, then EndFrame (end-of-frame
// callbacks, deferred destroys, scene changes). Nothing here needs a window or a device.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/game_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/routine_runner.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/timer_queue.h"
#include "engine/tween_runner.h"

namespace alpenglow::engine {

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // A new active object under `parent`, or a root of the scene being built / the active scene.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its children at the end of the frame. Until then they are
  // "destroy pending": they get no more updates, and their routines and timers stop.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyChildren(GameObject* object);
  // The object's whole tree survives single-mode scene changes from now on.
  void MarkPersistent(GameObject* object);
  // Back to the world as it was made, its scene list kept: every object destroyed (persistent
  // ones too, each with its OnDestroy), every routine, timer, tween and end-of-frame action
  // dropped, no scene loaded, the clock, its pace, the input and the layers as new. Outside a frame only.
  // The simulator plays climb after climb in one world this way instead of building it again.
  void Clear();

  // Lookups walk the tree in order and skip inactive objects unless asked.
  GameObject* FindWithTag(std::string_view tag, bool include_inactive = false) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool include_inactive = false) const;
  // By name, or by a path of names from a root ("UIRoot/Panel/Title").
  GameObject* Find(std::string_view name_or_path, bool include_inactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool include_inactive = false) const {
    T* found = nullptr;
    ForEachObject(include_inactive, [&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
    });
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> out;
    ForEachObject(include_inactive, [&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
  }
  // Root objects of one scene (by id), or of every scene when scene_id is negative.
  std::vector<GameObject*> RootObjects(int scene_id = -1) const;
  // Calls fn for every object in tree order (roots in creation order, parents before children).
  // The order is taken first, so fn may create or reparent objects; fn may call this again.
  template <typename Fn>
  void ForEachObject(bool include_inactive, Fn&& fn) const {
    ScratchObjects order(*this);
    CollectObjects(include_inactive, order.list);
    for (GameObject* o : order.list) {
      if (o->token_->alive) fn(*o);
    }
  }
  // The topmost active hit target whose rectangle holds the point, or null.
  GameObject* HitTest(Vec2 point) const;
  size_t object_count() const { return objects_.size(); }
  // Grows whenever the tree, an active or enabled flag, a component's start or a root's draw
  // order changes: what is worked out from the tree holds while it stays the same.
  uint64_t tree_version() const { return tree_version_; }

  // Frame.
  void RunFrame(float frame_delta);
  // Game steps per step of the clock: 2 runs the world at double speed (each step twice, so the
  // same steps happen in the same order, in half the frames). 1 is the normal pace.
  void SetPace(int steps) { pace_ = steps < 1 ? 1 : steps; }
  int pace() const { return pace_; }
  void Draw(Renderer& renderer);
  void EndFrame();
  // RunFrame and EndFrame without drawing (tests).
  void Tick(float frame_delta) {
    RunFrame(frame_delta);
    EndFrame();
  }
  // Runs once after the current frame has been drawn.
  void AtEndOfFrame(std::function<void()> action);
  bool in_frame() const { return in_frame_; }

  RoutineHandle StartRoutine(GameObject* owner, Routine routine) { return routines_.Start(owner, std::move(routine)); }
  RoutineHandle StartRoutine(GameObject* owner, StepRoutine step) { return routines_.Start(owner, std::move(step)); }
  TimerHandle After(GameObject* owner, float seconds, std::function<void()> action) {
    return timers_.After(owner, seconds, std::move(action));
  }

  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  RoutineRunner& routines() { return routines_; }
  TimerQueue& timers() { return timers_; }
  TweenRunner& tweens() { return tweens_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  const GameTime& time() const { return time_; }
  Services& services() { return services_; }
  const Services& services() const { return services_; }
  // The game's services this world's objects reach: the context current when it was made
  // (it must outlive the world).
  GameContext& context() const { return *context_; }

  // No pointer ever reaches this world: every window is answered through its Choices/Choose (the
  // simulator). Windows then build none of the widgets only a pointer would use. Clear keeps it.
  void SetChoicesOnly(bool on) { choices_only_ = on; }
  bool choices_only() const { return choices_only_; }

  // Named layers ("Ground"); "Default" is 0, new names get the next free number.
  int LayerIndex(std::string_view name);
  std::string LayerName(int index) const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  // A list of objects lent from a pool for the length of one walk (walks may nest).
  struct ScratchObjects {
    explicit ScratchObjects(const World& w);
    ~ScratchObjects();
    ScratchObjects(const ScratchObjects&) = delete;
    ScratchObjects& operator=(const ScratchObjects&) = delete;
    const World& world;
    std::vector<GameObject*>& list;
  };
  // The objects of the tree in order, skipping destroyed ones and (unless asked) inactive subtrees.
  void CollectObjects(bool include_inactive, std::vector<GameObject*>& out) const;
  // The step's components of every active object in tree order (enabled, awake, not destroyed),
  // those not started yet and those started.
  void CollectStepComponents(std::vector<Component*>& unstarted, std::vector<Component*>& started) const;
  // The same lists, walked again only after the tree changed (a steady frame walks nothing).
  const std::vector<Component*>& StepComponents(bool started);
  // Anything the walks look at changed: the tree's shape or order, an active, enabled, awake,
  // started or destroyed flag, a component added, a root's draw order.
  void TreeChanged() { ++tree_version_; }

  void Step(float delta, float frame_delta, int step_index);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void FlushDestroyed();
  void DestroyScene(int scene_id);
  void ResetSceneClock() { time_.time_since_scene_load = 0.0; }
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);
  std::vector<GameObject*> DrawOrder() const;
  void CollectDrawOrder(std::vector<GameObject*>& order) const;
  // DrawOrder kept until the tree changes, for the hit tests of every button's update.
  const std::vector<GameObject*>& CachedDrawOrder() const;

  std::unordered_map<uint64_t, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  uint64_t next_id_ = 1;
  std::vector<Handle<GameObject>> destroy_queue_;
  std::vector<Handle<Component>> component_destroy_queue_;
  std::vector<std::function<void()>> end_of_frame_;
  std::vector<std::string> layers_{"Default"};
  // Reused every frame, so a frame in which nothing is created allocates nothing.
  mutable std::deque<std::vector<GameObject*>> scratch_objects_;
  mutable size_t scratch_in_use_ = 0;
  mutable std::vector<GameObject*> walk_stack_;
  uint64_t tree_version_ = 1;
  uint64_t step_lists_version_ = 0;
  std::vector<Component*> step_unstarted_;
  std::vector<Component*> step_started_;
#ifndef NDEBUG
  std::vector<Component*> check_unstarted_;
  std::vector<Component*> check_started_;
#endif
  mutable uint64_t draw_order_version_ = 0;
  mutable std::vector<GameObject*> draw_order_;
  std::vector<std::function<void()>> end_of_frame_running_;
  bool in_frame_ = false;
  int pace_ = 1;
  bool shutting_down_ = false;
  bool choices_only_ = false;

  GameContext* context_;
  GameTime time_;
  InputState input_;
  Services services_;
  RoutineRunner routines_;
  TimerQueue timers_;
  TweenRunner tweens_;
  SceneManager scenes_;
};

}  // namespace alpenglow::engine

#pragma once
// A behaviour attached to a game object. Hooks run on the main thread in this order:
// Awake (when first active), OnEnable, Start (before its first update step), Update and
// LateUpdate (every step while active and enabled), OnDisable, OnDestroy.
#include <functional>
#include <memory>

#include "engine/handle.h"

namespace alpenglow::engine {

class GameObject;
class World;
class InputState;
struct GameTime;
struct DrawContext;
class Routine;
class RoutineHandle;
class TimerHandle;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& object() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool destroy_pending() const { return destroy_pending_; }

  template <typename T>
  Handle<T> HandleAs() {
    return Handle<T>(static_cast<T*>(this), token_);
  }

  // Draws this component; called once a frame in tree order while active and enabled.
  virtual void Draw(DrawContext& /*context*/) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Shortcuts into the world this component lives in.
  const GameTime& time() const;
  const InputState& input() const;
  // A routine or timer owned by this component's object: it ends when the object is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  TimerHandle After(float seconds, std::function<void()> action);

 private:
  friend class GameObject;
  friend class World;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_sent_ = false;  // OnEnable has run without a matching OnDisable
  bool destroy_pending_ = false;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace alpenglow::engine

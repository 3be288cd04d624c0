#pragma once
// Makes and plays the tweens of a world. Shortcuts cover the usual moves, scales, fades,
// punches and jumps of objects; every shortcut is bound to the object it changes.
//
//   world.tweens().MoveTo(panel, {960, 400}, 0.5f).SetEase(Ease::OutExpo).OnComplete([] { ... });
//   Tween& seq = world.tweens().Sequence(&toast);
//   seq.AppendInterval(1.0f).Append(world.tweens().FadeTo(toast, 1.0f, 0.25f));
#include <functional>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/tween.h"

namespace alpenglow::engine {

class TweenRunner {
 public:
  // A tween over `duration` seconds; `begin` runs when it starts (after any delay), `apply` with
  // the eased progress every step. With an owner, the tween ends when the owner is destroyed.
  Tween& Create(GameObject* owner, float duration, Tween::Begin begin, Tween::Apply apply);
  Tween& Sequence(GameObject* owner = nullptr);
  // Runs `action` after `seconds` (a tween with nothing to change).
  Tween& Delay(GameObject* owner, float seconds, std::function<void()> action);
  // A plain number from `from` to `to`, handed to `set` every step.
  Tween& Float(GameObject* owner, float from, float to, float duration, std::function<void(float)> set);

  Tween& MoveTo(GameObject& object, Vec2 to, float duration);  // local position
  Tween& MoveBy(GameObject& object, Vec2 by, float duration);
  Tween& ScaleTo(GameObject& object, Vec2 to, float duration);
  Tween& ScaleTo(GameObject& object, float to, float duration) { return ScaleTo(object, Vec2{to, to}, duration); }
  Tween& RotateTo(GameObject& object, float degrees, float duration);
  Tween& FadeTo(GameObject& object, float alpha, float duration);  // group alpha
  // Shakes the scale around its start value by up to `punch`, `vibrato` swings over the
  // duration; `elasticity` 0..1 is how far it swings back past the start. Ends at the start value.
  Tween& PunchScale(GameObject& object, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  // Moves to `to` in `jumps` hops of height `power` (upwards on screen).
  Tween& Jump(GameObject& object, Vec2 to, float power, int jumps, float duration);

  // Plays every tween by `delta` seconds. Tweens made since the last step first show their
  // start state (progress 0) and advance from the next step on.
  void Step(float delta);
  // Ends every tween owned by `owner` (with `complete`, at its end value and with callbacks).
  void KillAll(const GameObject* owner, bool complete = false);
  // Ends every tween where it stands, without callbacks.
  void Clear();
  size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    std::shared_ptr<Tween> tween;
    Handle<GameObject> owner;
    bool has_owner = false;
    bool fresh = true;
  };
  Tween& Add(std::shared_ptr<Tween> tween, GameObject* owner);
  std::vector<Entry> entries_;
};

}  // namespace alpenglow::engine

/*
 * Creates tweens, owns them while they play and advances them once per Step. The factory methods
 * build a leaf from a begin callback that captures the start value and an apply callback that
 * writes the blended one, then register it through Add. Step moves each registered tween forward,
 * ends those whose owner is gone and erases finished entries afterwards. A tween adopted by a
 * sequence leaves the list too, and from then on its parent drives it.
 */
#include "engine/tween_runner.h"

#include <cmath>
#include <numbers>

namespace alpenglow::engine {
namespace {

// An object already marked for destruction counts as gone, so its tweens stop before it is
// actually removed.
bool Alive(const Handle<GameObject>& h) {
  GameObject* o = h.Get();
  return o != nullptr && !o->destroy_pending();
}

// Reads a value of the target when the tween starts, then blends it toward the end value.
template <typename T>
Tween& ValueTween(TweenRunner& runner, GameObject& object, float duration, std::function<T(GameObject&)> get,
                  std::function<T(T start)> end, std::function<void(GameObject&, T)> set) {
  // The begin and apply callbacks are separate closures, so they share the start and target
  // through heap values that live as long as either closure does.
  auto start = std::make_shared<T>();
  auto target = std::make_shared<T>();
  Handle<GameObject> h = object.handle();
  return runner.Create(
      &object, duration,
      [h, start, target, get, end] {
        if (GameObject* o = h.Get()) {
          *start = get(*o);
          *target = end(*start);
        }
      },
      [h, start, target, set](float p) {
        // Step checks the owner of the outer tween alone. A child in a sequence can therefore
        // outlive its object, and the handle check turns the write into a no-op.
        if (GameObject* o = h.Get()) set(*o, *start + (*target - *start) * p);
      });
}

}  // namespace

Tween& TweenRunner::Add(std::shared_ptr<Tween> tween, GameObject* owner) {
  Entry e;
  e.tween = std::move(tween);
  if (owner) {
    e.owner = owner->handle();
    e.has_owner = true;
  }
  entries_.push_back(std::move(e));
  // The reference stays good while something owns the tween. The entry is erased in the Step that
  // finds it finished, so longer-lived users should hold a TweenHandle.
  return *entries_.back().tween;
}

Tween& TweenRunner::Create(GameObject* owner, float duration, Tween::Begin begin, Tween::Apply apply) {
  auto t = std::shared_ptr<Tween>(new Tween());
  // A negative duration becomes 0, which completes the first time the tween is evaluated past its
  // delay.
  t->duration_ = std::max(0.0f, duration);
  t->begin_ = std::move(begin);
  t->apply_ = std::move(apply);
  return Add(std::move(t), owner);
}

Tween& TweenRunner::Sequence(GameObject* owner) {
  auto t = std::shared_ptr<Tween>(new Tween());
  t->is_sequence_ = true;
  return Add(std::move(t), owner);
}

Tween& TweenRunner::Delay(GameObject* owner, float seconds, std::function<void()> action) {
  // The wait is the duration of a tween that changes nothing, and the action is its completion
  // callback, so killing the tween without completing it drops the action.
  return Create(owner, seconds, nullptr, nullptr).OnComplete(std::move(action));
}

Tween& TweenRunner::Float(GameObject* owner, float from, float to, float duration, std::function<void(float)> set) {
  // Both ends are fixed at creation, unlike the object tweens: from 10 to 20 at p = 0.25 passes
  // 12.5 to set.
  return Create(owner, duration, nullptr, [from, to, set](float p) {
    if (set) set(from + (to - from) * p);
  });
}

Tween& TweenRunner::MoveTo(GameObject& object, Vec2 to, float duration) {
  return ValueTween<Vec2>(
      *this, object, duration, [](GameObject& o) { return o.local_position(); }, [to](Vec2) { return to; },
      [](GameObject& o, Vec2 v) { o.SetLocalPosition(v); });
}

// The target is worked out when the tween begins, so two moves by 10 played one after the other
// from 0 end at 20.
Tween& TweenRunner::MoveBy(GameObject& object, Vec2 by, float duration) {
  return ValueTween<Vec2>(
      *this, object, duration, [](GameObject& o) { return o.local_position(); }, [by](Vec2 s) { return s + by; },
      [](GameObject& o, Vec2 v) { o.SetLocalPosition(v); });
}

Tween& TweenRunner::ScaleTo(GameObject& object, Vec2 to, float duration) {
  return ValueTween<Vec2>(
      *this, object, duration, [](GameObject& o) { return o.local_scale(); }, [to](Vec2) { return to; },
      [](GameObject& o, Vec2 v) { o.SetLocalScale(v); });
}

Tween& TweenRunner::RotateTo(GameObject& object, float degrees, float duration) {
  return ValueTween<float>(
      *this, object, duration, [](GameObject& o) { return o.rotation(); }, [degrees](float) { return degrees; },
      [](GameObject& o, float v) { o.SetRotation(v); });
}

Tween& TweenRunner::FadeTo(GameObject& object, float alpha, float duration) {
  return ValueTween<float>(
      *this, object, duration, [](GameObject& o) { return o.alpha(); }, [alpha](float) { return alpha; },
      [](GameObject& o, float v) { o.SetAlpha(v); });
}

// Swings the scale around its starting value with fading strength. Linear easing replaces the
// default OutQuad so the swings are evenly spaced in time.
Tween& TweenRunner::PunchScale(GameObject& object, Vec2 punch, float duration, int vibrato, float elasticity) {
  auto start = std::make_shared<Vec2>();
  Handle<GameObject> h = object.handle();
  float swings = static_cast<float>(std::max(1, vibrato));
  // 0 removes the backward swings and 1 leaves them at full strength.
  float back = std::clamp(elasticity, 0.0f, 1.0f);
  return Create(
             &object, duration,
             [h, start] {
               if (GameObject* o = h.Get()) *start = o->local_scale();
             },
             [h, start, punch, swings, back](float p) {
               GameObject* o = h.Get();
               if (!o) return;
               // A decaying sine: outward swings at full height, backward ones scaled by elasticity.
               float wave = std::sin(p * swings * std::numbers::pi_v<float>);
               if (wave < 0.0f) wave *= back;
               // With 4 swings, p = 0.125 sits on the first peak: wave 1 times 0.875, so a punch
               // of 0.2 adds 0.175. From p = 1 on the offset is exactly 0 and the starting scale
               // is restored.
               float k = p >= 1.0f ? 0.0f : wave * (1.0f - p);
               o->SetLocalScale(*start + punch * k);
             })
      .SetEase(Ease::Linear);
}

Tween& TweenRunner::Jump(GameObject& object, Vec2 to, float power, int jumps, float duration) {
  auto start = std::make_shared<Vec2>();
  Handle<GameObject> h = object.handle();
  float hops = static_cast<float>(std::max(1, jumps));
  return Create(
      &object, duration,
      [h, start] {
        if (GameObject* o = h.Get()) *start = o->local_position();
      },
      [h, start, to, power, hops](float p) {
        GameObject* o = h.Get();
        if (!o) return;
        // The absolute value turns each half wave into a hop: with 2 hops the peaks fall at p =
        // 0.25 and 0.75. At the end the lift is forced to 0, so rounding in the sine cannot leave
        // the object off its target.
        float lift = p >= 1.0f ? 0.0f : std::fabs(std::sin(p * hops * std::numbers::pi_v<float>)) * power;
        Vec2 pos = Lerp(*start, to, p);
        // Lift is subtracted because y points down.
        o->SetLocalPosition({pos.x, pos.y - lift});
      });
}

void TweenRunner::Step(float delta) {
  // Tweens made by callbacks during this pass start in the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copy the pointer: callbacks may add entries and move the vector.
    std::shared_ptr<Tween> t = entries_[i].tween;
    // Adopted tweens are skipped here because their sequence evaluates them; advancing them as
    // well would play them twice.
    if (t->adopted_ || t->completed_ || t->killed_) continue;
    if (entries_[i].has_owner && !Alive(entries_[i].owner)) {
      // Ends the tween without evaluating it, so its completion callback does not run.
      t->killed_ = true;
      continue;
    }
    // While fresh is set, the tween is evaluated without advancing, so an undelayed one reads its
    // start value before time begins to count.
    float advance = entries_[i].fresh ? 0.0f : delta;
    // Written before EvaluateAt, whose callbacks can grow the list.
    entries_[i].fresh = false;
    t->EvaluateAt(t->elapsed_ + advance);
  }
  // Removal waits until the loop is over so the indexes stay put. Adopted tweens survive it
  // because their sequence holds a shared pointer to them.
  std::erase_if(entries_, [](const Entry& e) {
    return e.tween->adopted_ || e.tween->completed_ || e.tween->killed_;
  });
}

void TweenRunner::Clear() {
  // Marking them killed makes outstanding handles read as inactive; no completion callbacks run.
  for (const Entry& e : entries_) e.tween->killed_ = true;
  entries_.clear();
}

void TweenRunner::KillAll(const GameObject* owner, bool complete) {
  // Copy first: completing may run callbacks that make tweens.
  std::vector<std::shared_ptr<Tween>> victims;
  for (const Entry& e : entries_) {
    // Entries made without an owner do not match, even when owner is null.
    if (e.has_owner && e.owner.Get() == owner) victims.push_back(e.tween);
  }
  // Kill only sets flags on the tween; the entries themselves are erased by the next Step.
  for (auto& t : victims) t->Kill(complete);
}

}  // namespace alpenglow::engine

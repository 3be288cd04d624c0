/*
 * Turns attack records and damage into the hazard's animation states and effects, and keeps it
 * gliding at an offset from the climber. ReadyAnim starts an effect that AttackAnim later stops;
 * between the two only a handle is kept, since effects remove themselves. Once a hit clears the
 * hazard it goes on animating but stays where it is.
 */
#include "presentation/stage_hazard.h"

#include <algorithm>

#include "data/climb_enums.h"
#include "data/game_const.h"
#include "engine/game_object.h"
#include "presentation/effect_system.h"
#include "presentation/stage_effect.h"
#include "presentation/stage_projection.h"

namespace alpenglow::presentation {

StageHazard::StageHazard(EnemyAttack::Type type)
    : type_(type), family_(FamilyOf(type)), animator_(HazardClips(), "IdleReady") {}

void StageHazard::SetType(EnemyAttack::Type type) {
  type_ = type;
  family_ = FamilyOf(type);
}

void StageHazard::ReadyAnim(const MstEnemyAtkEntity* kind) {
  Play(kind && !kind->ReadyMotion.empty() ? std::string_view(kind->ReadyMotion) : std::string_view("Ready"),
       GameConst::CrossFadeTime);
  if (engine::GameObject* old = ready_effect_.Get()) {
    // Zero seconds makes the old effect due for removal at once, so two ready effects do not pile
    // up.
    if (auto* e = old->GetComponent<StageEffect>()) e->StopEmission(0.0f);
  }
  ready_effect_ = {};
  if (kind && !kind->ReadyEffect.empty() && EffectSystem::IsReady()) {
    if (engine::GameObject* o = EffectSystem::Create(std::string(EffectSystem::EffectPath) + kind->ReadyEffect, Center())) {
      ready_effect_ = o->handle();
    }
  }
}

void StageHazard::AttackAnim(const MstEnemyAtkEntity* kind, int atk, const std::function<float()>& r01) {
  if (engine::GameObject* glow = ready_effect_.Get()) {
    // Ten seconds leaves room for the 1.5 s fade, unless the effect's own life ends sooner.
    if (auto* e = glow->GetComponent<StageEffect>()) e->StopEmission(10.0f);
  }
  ready_effect_ = {};
  // Without a random source each draw is 0, which gives "Attack", or "Attack3" for a fierce
  // hazard.
  auto draw = [&] { return r01 ? r01() : 0.0f; };
  const char* state = draw() < 0.5f ? "Attack" : "Attack2";
  using T = EnemyAttack::Type;
  bool fierce = type_ == T::Gust || type_ == T::Blast || type_ == T::Hypoxia || type_ == T::Blizzard ||
                type_ == T::Squall || type_ == T::Crag || type_ == T::Mist || atk > 14;
  // The second draw is made only for fierce attacks, so they use one more random number. With even
  // draws half of them become "Attack3" and a quarter each keep the other two states.
  if (fierce && draw() < 0.5f) state = "Attack3";
  Play(state, GameConst::CrossFadeTimeQuick);
  if (kind && !kind->AtkEffect.empty() && EffectSystem::IsReady()) {
    EffectSystem::Create(std::string(EffectSystem::EffectPath) + kind->AtkEffect, Center());
  }
}

// Clearing outranks the amount. Otherwise up to 9 is low, 10 to 19 is the middle state and 20 or
// more is high.
const char* StageHazard::DamageState(int damage, bool cleared) {
  if (cleared) return "Vanish";
  if (damage <= 9) return "DamageLow";
  if (damage >= 20) return "DamageHigh";
  return "Damage";
}

void StageHazard::DamageAnim(int damage, bool cleared) {
  cleared_ = cleared;
  Play(DamageState(damage, cleared), GameConst::CrossFadeTimeQuick);
}

void StageHazard::Update(float dt, Vec3 climber, const std::function<float(float)>& ground) {
  animator_.Update(dt);
  if (cleared_) return;
  float goal = climber.x + PlayerOffsetX;
  // Covers a share of the remaining distance each frame; the clamp makes a long frame land on the
  // goal instead of passing it. The ground height is read afterwards, at the new x.
  position_.x += (goal - position_.x) * std::clamp(Interpolate * dt, 0.0f, 1.0f);
  position_.z = climber.z + 0.15f;
  if (ground) position_.y = ground(position_.x);
}

void StageHazard::Draw(engine::Renderer& r, const StageProjection& view, engine::Color light, float time) const {
  HazardPlacement at;
  at.base = view.ToScreen(position_);
  at.pixels_per_unit = view.Scale(position_.z);
  at.size = Size;
  at.time = time;
  at.light = light;
  PaintHazard(r, family_, animator_.CurrentPose(), at);
}

}  // namespace alpenglow::presentation

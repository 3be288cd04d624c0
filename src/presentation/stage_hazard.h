#pragma once
// The round's hazard standing on the stage ahead of the climber: it follows the climber at a
// distance, plays its named states (start, idle, ready, attacks, damages, vanish) and shows its
// ready glow and strike effects.
#include <functional>
#include <string_view>

#include "data/enum_decls.h"
#include "data/records.h"
#include "engine/handle.h"
#include "presentation/figure_animator.h"
#include "presentation/hazard_painter.h"
#include "presentation/vec3.h"

namespace alpenglow::engine {
class GameObject;
class Renderer;
}  // namespace alpenglow::engine

namespace alpenglow::presentation {

struct StageProjection;

class StageHazard {
 public:
  explicit StageHazard(EnemyAttack::Type type);

  float PlayerOffsetX = 3.3f;  // stands this far ahead of the climber
  float Interpolate = 1.2f;    // following rate per second
  float Size = 1.6f;

  void SetType(EnemyAttack::Type type);
  EnemyAttack::Type type() const { return type_; }
  HazardFamily family() const { return family_; }
  FigureAnimator& animator() { return animator_; }
  const FigureAnimator& animator() const { return animator_; }

  void Play(std::string_view state, float blend = 0.15f) { animator_.CrossFadeInFixedTime(state, blend); }
  // The hazard kind's ready motion with its glow at the hazard's centre.
  void ReadyAnim(const MstEnemyAtkEntity* kind);
  // "Attack" or "Attack2" (a third, stronger one for the fierce kinds), the strike effect;
  // the ready glow stops and goes after 10 s. `r01` is a uniform draw in [0, 1).
  void AttackAnim(const MstEnemyAtkEntity* kind, int atk, const std::function<float()>& r01);
  // The mountain's damage look: DamageLow (≤ 9), Damage, DamageHigh (≥ 20), or Vanish at the end.
  void DamageAnim(int damage, bool cleared);
  static const char* DamageState(int damage, bool cleared);

  void ForceMove(Vec3 p) { position_ = p; }
  Vec3 position() const { return position_; }
  Vec3 Center() const { return position_ + Vec3{0.0f, Size * 0.45f, 0.0f}; }
  bool cleared() const { return cleared_; }

  void Update(float dt, Vec3 climber, const std::function<float(float)>& ground);
  void Draw(engine::Renderer& r, const StageProjection& view, engine::Color light, float time) const;

 private:
  EnemyAttack::Type type_;
  HazardFamily family_;
  FigureAnimator animator_;
  Vec3 position_;
  bool cleared_ = false;
  engine::Handle<engine::GameObject> ready_effect_;
};

}  // namespace alpenglow::presentation

#pragma once
// The row of auto gears that follow the climber, one per stage (`Inst()` is the first alive).
// The row keeps the built machines oldest first and gives each its place; machines that were
// released leave the row at once and finish their leaving animation on their own.
#include <array>
#include <memory>
#include <vector>

#include "core/game_context.h"
#include "data/gear_enums.h"
#include "engine/keyed_curve.h"
#include "presentation/auto_gear.h"

namespace alpenglow::presentation {

class AutoGearManager {
 public:
  // The walkers' first place behind the climber by their number (1, 2, 3, 4, 5 or more): clear
  // of the stone bucket (they stand deeper, so the picture draws them nearer the climber than
  // their place: at -1.1 the first stood hidden behind the bucket), a little nearer for a longer
  // row so it stays in the picture. Left of the climber's panel the ground falls away below it.
  static constexpr std::array<float, 5> OFFSET_X_BASE{-1.45f, -1.4f, -1.35f, -1.3f, -1.25f};
  static constexpr float OFFSET_X = -0.5f;  // between two places of the row
  // Flying machines float this high over the climber's feet: our climber stands one unit tall,
  // so this keeps them just over her head (two would put them up among the forecast icons).
  static constexpr float OFFSET_Y = 1.3f;
  // Flying machines keep places of their own, nearest the climber (just behind her head, over
  // the bucket): at the walkers' places a third machine of the row floated behind the climber's
  // panel, which stands at that height on the left of the picture.
  static constexpr float FLY_OFFSET_X = -0.55f;

  AutoGearManager();
  ~AutoGearManager();
  AutoGearManager(const AutoGearManager&) = delete;
  AutoGearManager& operator=(const AutoGearManager&) = delete;
  static AutoGearManager* Inst() { return ContextClaim<AutoGearManager>::Current(); }

  // The bobbing of flying machines over time (loops every CurveOffsetY's last key).
  engine::KeyedCurve CurveOffsetY;

  // The row: Add appends and renumbers, Remove takes one out and renumbers, Clear empties it.
  void Add(AutoGear& gear);
  void Remove(AutoGear& gear);
  void Clear();
  // The place of the index-th walking machine of the row (oldest first).
  float GetOffsetX(int index) const;
  // The place of the flyIndex-th flying machine of the row (oldest first).
  float GetFlyOffsetX(int flyIndex) const { return FLY_OFFSET_X + OFFSET_X * static_cast<float>(flyIndex); }
  float GetOffsetY(float t) const;
  const std::vector<AutoGear*>& gears() const { return _gears; }
  int size() const { return static_cast<int>(_gears.size()); }

  // What the stage does with the row.
  void SetHooks(AutoGear::Hooks hooks) { hooks_ = std::move(hooks); }
  // A new machine of a kind at the climber, in the row (the record gives its look and gait).
  AutoGear& Build(AutoGearType type, const MstAutoGearEntity* mst, Vec3 climber, bool silent = false);
  // The oldest leaves the row and plays its leaving animation (unless silent, with its effect).
  void ReleaseOldest(bool silent);
  // Every machine goes at once, without animation, effect or sound (a won round).
  void DeleteAll();
  // Every machine in the row shows the turn effect.
  void TurnEffects();
  // Every machine in the row turns round and runs.
  void MoveBack();
  // Machines alive, leaving ones included.
  int alive() const { return static_cast<int>(models_.size()); }

  void Update(float dt, Vec3 climber, bool modal);
  void Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const;

 private:
  void Renumber();

  std::vector<AutoGear*> _gears;
  int walkers_ = 0;  // the row's walking machines (their places depend on how many)
  std::vector<std::unique_ptr<AutoGear>> models_;
  AutoGear::Hooks hooks_;
  ContextClaim<AutoGearManager> claim_{*this};  // last: claimed once the rest is made
};

}  // namespace alpenglow::presentation

/*
 * Keeps two lists: models_ owns the machines alive, while _gears points at those still holding a
 * place. Build enters a machine in both, ReleaseOldest takes it out of the row and starts its
 * leaving, and Update drops it from models_ once that ends. Renumber runs after each Add or
 * Remove, so the places close up.
 */
#include "presentation/auto_gear_manager.h"

#include <algorithm>
#include <cmath>

namespace alpenglow::presentation {

AutoGearManager::AutoGearManager()
    : CurveOffsetY(engine::KeyedCurve::Smooth({{0.0f, 0.0f}, {0.8f, 0.08f}, {1.6f, 0.0f}, {2.4f, -0.08f}, {3.2f, 0.0f}})) {}

AutoGearManager::~AutoGearManager() {}

void AutoGearManager::Renumber() {
  int flying = 0, walking = 0;
  for (size_t i = 0; i < _gears.size(); ++i) {
    _gears[i]->Index = static_cast<int>(i);
    _gears[i]->FlyIndex = _gears[i]->flies() ? flying++ : 0;
    _gears[i]->WalkIndex = _gears[i]->flies() ? 0 : walking++;
  }
  walkers_ = walking;
}

void AutoGearManager::Add(AutoGear& gear) {
  _gears.push_back(&gear);
  Renumber();
}

void AutoGearManager::Remove(AutoGear& gear) {
  _gears.erase(std::remove(_gears.begin(), _gears.end(), &gear), _gears.end());
  Renumber();
}

void AutoGearManager::Clear() { _gears.clear(); }

// With three walkers the second one stands at -1.35 - 0.5 = -1.85; rows longer than five share the
// last base.
float AutoGearManager::GetOffsetX(int index) const {
  const int last = static_cast<int>(OFFSET_X_BASE.size()) - 1;
  const int at = std::clamp(walkers_ - 1, 0, last);
  return OFFSET_X_BASE[static_cast<size_t>(at)] + OFFSET_X * static_cast<float>(index);
}

// A time of 4.0 wraps to 0.8 on the 3.2 second curve, giving 1.3 + 0.08 = 1.38.
float AutoGearManager::GetOffsetY(float t) const {
  const float period = CurveOffsetY.LastTime();
  return OFFSET_Y + CurveOffsetY.Evaluate(period > 0.0f ? std::fmod(t, period) : t);
}

AutoGear& AutoGearManager::Build(AutoGearType type, const MstAutoGearEntity* mst, Vec3 climber, bool silent) {
  // The hooks are copied in, so SetHooks reaches machines built after it.
  models_.push_back(std::make_unique<AutoGear>(type, mst, hooks_));
  AutoGear& g = *models_.back();
  g.IsSilent = silent;
  Add(g);
  g.SetUp(climber);
  return g;
}

void AutoGearManager::ReleaseOldest(bool silent) {
  if (_gears.empty()) return;
  AutoGear& g = *_gears.front();
  Remove(g);
  g.Close(silent);
}

void AutoGearManager::DeleteAll() {
  // The row's pointers go before the machines they point at.
  Clear();
  models_.clear();
}

void AutoGearManager::TurnEffects() {
  for (AutoGear* g : _gears) g->Effect(AutoGear::EffectType::Turn);
}

void AutoGearManager::MoveBack() {
  for (AutoGear* g : _gears) g->MoveBack();
}

void AutoGearManager::Update(float dt, Vec3 climber, bool modal) {
  // While modal, leaving machines freeze too.
  if (modal) return;
  for (auto& g : models_) g->Update(dt, climber, *this);
  // Machines whose leaving animation is over are gone (none of them is in the row any more).
  std::erase_if(models_, [](const std::unique_ptr<AutoGear>& g) { return g->state() == AutoGear::State::CloseEnd; });
}

void AutoGearManager::Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const {
  for (const auto& g : models_) g->Draw(r, view, light);
}

}  // namespace alpenglow::presentation

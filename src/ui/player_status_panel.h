#pragma once
// The climber's panel: life, attack, defence, battery and money, the row of owned gears, the
// row of buffs and conditions, and the guard display of the card being played. It reads the
// live state every frame; the drivers call the refresh operations after they change the rows.
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"
#include "ui/player_status_panel_model.h"

namespace alpenglow {

class PlayerStatus;
class UIGear;
class UIPlayerStatusModifier;
class UIMoverHop;
class UIMoverSimple;

class UIPlayerStatus : public engine::Component {
 public:
  static constexpr int kIcons = 80;
  static constexpr engine::Vec2 kSize{380.0f, 250.0f};
  static UIPlayerStatus* inst();
  // The panel with its top-left corner at `position`; the gear row starts at `gearsAt` (its
  // right end) and grows leftwards.
  static UIPlayerStatus& Create(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 gearsAt);

  void UpdateGears();
  void UpdateStatusModifier();
  void ResetGearActivate();
  void UpdateGuard();
  // The guard display with these numbers (UpdateGuard takes them from the decided card).
  void ShowGuard(int iGuard, int iAttack);
  // An attack card was played from `iFrom`: the guard display hops from there to its place,
  // then gives its small flourish.
  void HopGuardFrom(engine::Vec2 iFrom);
  engine::GameObject* guard_root() const { return guard_root_; }
  UIMoverHop* guard_hop() const { return hop_; }
  UIMoverSimple* guard_flourish() const { return simple_; }
  void ClearGuard(bool iIsFullGuard);
  void ForceUpdateHP();

  // The climber shown; default: the run state's. `campAddMHP` is the camp's pending bonus.
  void SetStatus(PlayerStatus* iStatus) { status_ = iStatus; }
  void SetCampAddMHP(int v) { camp_add_mhp_ = v; }

  // Life and money ease toward their values at this rate (per second). Faster than the slow
  // 0.5 that a first layout had: at 0.5 a hit of 10 still reads 6 off a second later, so the
  // number beside the cards lags what the next card is judged against for most of a turn.
  float InterPolate = 6.0f;
  float StatusModifierOffsetX = 55.0f;
  float GearsOffsetX = -64.0f;
  int IconsPerRow = 6;  // rows wrap so a long list stays on screen

  const std::string& life_text() const { return life_text_; }
  float shown_hp() const { return _showHP; }
  float shown_money() const { return _showMoney; }
  const std::vector<UIGear*>& gears() const { return _Gears; }
  const std::vector<UIPlayerStatusModifier*>& modifiers() const { return mStatusModifiers; }
  bool guard_shown() const { return guard_alpha_ > 0.0f; }
  float guard_alpha() const { return guard_alpha_; }
  float guard_scale() const { return guard_scale_; }
  // Where the guard display stands at rest.
  static constexpr engine::Rect kGuardRect{1480.0f, 560.0f, 200.0f, 110.0f};

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  PlayerStatus* Status() const;

  PlayerStatus* status_ = nullptr;
  engine::GameObject* gears_root_ = nullptr;
  engine::GameObject* guard_root_ = nullptr;
  UIMoverHop* hop_ = nullptr;
  UIMoverSimple* simple_ = nullptr;
  engine::GameObject* modifier_root_ = nullptr;
  std::vector<UIGear*> _Gears;
  std::vector<UIPlayerStatusModifier*> mStatusModifiers;
  ModifierFlushTracker flush_;
  int _lastHP = 0, _lastMHP = 0, _lastMoney = 0;
  float _showHP = 0, _showMHP = 0, _showMoney = 0;
  int camp_add_mhp_ = 0;
  std::string life_text_, attack_text_, def_text_, money_text_, battery_text_;
  int guard_value_ = 0, guard_attack_ = 0;
  float guard_alpha_ = 0.0f;
  float guard_scale_ = 1.0f;
  engine::TweenHandle _tweenerGuardScale, _tweenerGuardAlpha;
  float hp_punch_ = -1.0f;
  float money_punch_ = -1.0f;
  bool mIsInitialized = false;
  bool shown_from_status_ = false;
};

// The guard display's size while a held guard swells (t 0..1 of the swell).
float GuardPunchScale(float t);

// The battery cells beside the player panel; cells flash as they charge.
class UIBattery : public engine::Component {
 public:
  static UIBattery* Inst();
  static UIBattery& Create(engine::GameObject& parent, engine::Vec2 position, int iMaxNum = 10);
  void SetStatus(PlayerStatus* iStatus) { status_ = iStatus; }
  const BatteryCells& cells() const { return cells_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerStatus* status_ = nullptr;
  BatteryCells cells_{10};
  std::vector<float> flash_;
};

}  // namespace alpenglow

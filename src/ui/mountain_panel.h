#pragma once
// The mountain's side of the battle screen: the remaining-height bar and number, the branch
// marker, the hard-route bar, the forecast of three hazards and the mountain's conditions; and
// the climb's height and station display (`UIHeight`), shown in battle, deal and camp.
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/keyed_curve.h"
#include "ui/mountain_panel_model.h"
#include "ui/text_ref.h"
#include "ui/touch_input_tap.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow {

class Enemy;
class PlayerStatus;
struct ClimbContext;
struct MstEnemyDeckEntity;
class UIPlayerStatusModifier;

class UIEnemyAttack : public engine::Component {
 public:
  static constexpr float kSize = 120.0f;
  void SetVisible(bool b);
  void SetType(const MstEnemyDeckEntity* iDeck, int iAttackNum, bool iIsHide, int iEx);
  void Slide(engine::Vec2 from, engine::Vec2 to);
  const ForecastFace& face() const { return face_; }
  bool visible() const { return _visible; }
  float opacity() const { return opacity_; }
  bool driven = false;  // set by the panel while a hazard exists

  float AttackInterpolateRate = 0.8f;
  engine::Vec2 VisiblePosRange{500.0f, 550.0f};
  engine::KeyedCurve MoveCurve = engine::KeyedCurve::Smooth({{0, 0}, {1, 1}});

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  ForecastFace face_;
  int mAttackNum = 0;
  bool has_face_ = false;
  bool _visible = true;
  float opacity_ = 1.0f;
  float mElapsed = 0.0f;
  float punch_ = -1.0f;
  engine::Vec2 mFrom, mTo;
  UITapDetector tap_;
  int touch_id_ = 0;
};

class UIEnemyStatus : public engine::Component {
 public:
  static UIEnemyStatus* Inst();
  static constexpr engine::Vec2 kSize{900.0f, 300.0f};
  static UIEnemyStatus& Create(engine::GameObject& parent, engine::Vec2 position);

  void ShowStart();
  void FadeOut();
  void StartAttack();
  void RotateAttack();
  void SetBranch(bool b);
  void SetBranchHP(bool b);
  void UpdateStatusModifier();
  UIEnemyAttack* GetTopAtk() const { return mUIAttacks.empty() ? nullptr : mUIAttacks[0]; }
  // A full guard: the next hazard's icon is thrown off.
  void Parry();

  // Where the hazard and the climber come from; default: the run state's climb.
  void SetSource(Enemy* iEnemy, PlayerStatus* iPlayer) {
    enemy_ = iEnemy;
    player_ = iPlayer;
  }

  float DamageInterpolateRate = 0.8f;
  engine::Vec2 AttackIconBasePos{-230.0f, 0.0f};
  engine::Vec2 AttackIconOffset{430.0f, 20.0f};
  float StatusModifierOffsetX = 55.0f;

  const std::vector<UIEnemyAttack*>& attacks() const { return mUIAttacks; }
  const std::string& hp_text() const { return hp_text_; }
  float shown_bar() const { return mShowBarHP; }
  bool damaging() const { return damaging_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Enemy* Hazards() const;
  PlayerStatus* Player() const;

  Enemy* enemy_ = nullptr;
  PlayerStatus* player_ = nullptr;
  std::vector<UIEnemyAttack*> mUIAttacks;
  std::vector<UIPlayerStatusModifier*> mStatusModifiers;
  engine::GameObject* attack_root_ = nullptr;
  float _showWait = 1.0f;
  bool _showed = false;
  float _elapsed = 0.0f;
  float mShowBarHP = 0.0f;
  float mShowBarHPBranch = 0.0f;
  bool branch_marker_ = false;
  bool branch_bar_ = false;
  bool damaging_ = false;
  std::string hp_text_;
  bool mIsInitialized = false;
};

class UIHeight : public engine::Component {
 public:
  static UIHeight* Inst();
  static UIHeight& Create(engine::GameObject& parent, engine::Vec2 position);
  void ForceUpdate();
  void UpdateCampIcon();

  // The climb shown; default: the run state's.
  void SetSource(ClimbContext* iClimb, int* iDoubleBossPhase) {
    climb_ = iClimb;
    phase_ = iDoubleBossPhase;
  }
  float InterpolateTime = 0.8f;
  const std::string& height_text() const { return height_text_; }
  const std::string& round_text() const { return round_text_; }
  // "" at level 0; looked up when read, so it follows a language switch.
  std::string challenge_text() const { return challenge_text_.Get(); }
  bool camp_icon() const { return camp_icon_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr float kStationPulseSeconds = 2.4f;
  void DrawStationMarker(engine::Renderer& g, engine::Vec2 at, float a) const;
  ClimbContext* Climb() const;

  ClimbContext* climb_ = nullptr;
  int* phase_ = nullptr;
  int _lastRound = -1;
  float m_show_height = 0, m_height_from = 0, m_interpolate_elapsed = 1;
  int m_height_to = 0;
  bool camp_icon_ = false;
  TextRef challenge_text_;
  std::string height_text_, round_text_;
  float _elapsed = 0.0f;
  bool started_ = false;
};

}  // namespace alpenglow

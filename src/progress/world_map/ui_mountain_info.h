#pragma once
// The information window of the mountain chosen on the world map: its name, difficulty marks,
// height, description, the round track with the camp rounds marked, up to eight of its hazards
// (highest first; those not met yet show as unknown), and the buttons to climb it or to go back.
// It fades and slides in from the right; for the last mountains ("A14", "B14", at the map's
// right edge) it stands on the left, mirrored.
//
// Choices without a pointer: "Decide" and "Close". Objects scripts can tap: "MountainDecide",
// "MountainClose".
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "data/records.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "flow/deal_camp_choices.h"

namespace alpenglow {

class UIButton;

class UIMountainInfo : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{700.0f, 860.0f};
  static constexpr float kMirroredX = -768.0f;
  static constexpr int kRounds = 10;

  // A window under iParent, filled for iMountain.
  static UIMountainInfo& Create(engine::GameObject& iParent, const MstMountainEntity& iMountain);
  static bool IsCamp(const MstMountainEntity& m, int iRound);

  void Set(const MstMountainEntity& m);
  void Decide();
  void Close();

  const MstMountainEntity* Mountain() const { return Mountain_; }
  const std::string& Name() const { return Name_; }
  const std::string& SubInfo() const { return SubInfo_; }
  const std::string& Info() const { return Info_; }
  const std::string& Difficulty() const { return Difficulty_; }
  const std::string& Height() const { return Height_; }
  // The icons in order: what each shows (NotFound for a hazard not met yet).
  const std::vector<EnemyAttack::Type>& Hazards() const { return hazards_; }
  // One per round from 0: whether it is a camp round.
  const std::vector<bool>& Rests() const { return rests_; }
  bool mirrored() const { return mirrored_; }
  // 0..1 over the opening fade.
  float opening() const;
  bool closing() const { return closing_; }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  float _inOffsetX = 160.0f;
  float FadeTime = 0.25f;

 protected:
  void Start() override;
  void Update() override;

 private:
  const MstMountainEntity* Mountain_ = nullptr;
  std::string Name_, SubInfo_, Info_, Difficulty_, Height_;
  std::vector<EnemyAttack::Type> hazards_;
  std::vector<bool> rests_;
  bool mirrored_ = false;
  bool closing_ = false;
  float elapsed_ = 0.0f;
  engine::Vec2 rest_position_;
  engine::Handle<UIButton> decide_;
  engine::Handle<UIButton> close_;
};

}  // namespace alpenglow

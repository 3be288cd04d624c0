#pragma once
// Elements that explain themselves on a tap: a sender carries a help term, a gear, an auto gear,
// a hazard or texts of its own; the companion's button also calls the companion on a second tap
// within three seconds.
#include <functional>
#include <string>
#include <vector>

#include "data/help_enums.h"
#include "engine/component.h"
#include "ui/hover_help_layout.h"
#include "ui/touch_input_tap.h"

namespace alpenglow {

struct MstGearEntity;
struct MstAutoGearEntity;
struct MstEnemyAtkEntity;

class HoverHelpSender : public engine::Component {
 public:
  void Set(const std::string& iTitle, const std::string& iInfo);
  void Set(const MstEnemyAtkEntity* iAtk, int iEnemyEx1);
  void Set(const MstGearEntity* iGear);
  void Set(const MstAutoGearEntity* iAutoGear);
  void Clear();
  // What a tap does (also for keys and scripts).
  virtual void OnTap();

  std::string SentHelpLabel;  // a HoverHelp.TextType name
  engine::GameObject* OffsetTarget = nullptr;
  HoverHelpOffsetType OffsetType = HoverHelpOffsetType::Mouse;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  int touch_id_ = 0;

 private:
  const MstGearEntity* _Gear = nullptr;
  const MstAutoGearEntity* _AutoGear = nullptr;
  const MstEnemyAtkEntity* _EnemyAtk = nullptr;
  int _EnemyAtkEx1 = 0;
  std::vector<std::string> mTitles, mInfos;
  UITapDetector tap_;
};

// The climber's own panel: it explains who climbs (the main climber or the companion).
class HoverHelpSenderPlayer : public HoverHelpSender {
 public:
  // Whose panel it is; unset: the run state's climber.
  std::function<bool()> IsFriendClimber;
  // "PlayerName" or "FriendName".
  static const char* LabelFor(bool iIsFriendClimber) { return iIsFriendClimber ? "FriendName" : "PlayerName"; }

 protected:
  void Start() override;
};

// The button that calls the companion: the help tells how many calls remain.
class HoverHelpSenderFriend : public HoverHelpSender {
 public:
  static constexpr float CLICK_ELAPSED_CLEAR = 3.0f;
  static HoverHelpSenderFriend* Inst();

  void OnTap() override;
  // The call itself (the battle's companion call); the climber gives the counts.
  std::function<void()> CallFriend;
  bool IsFriendClimber = false;
  int HandChangeMax = 1;
  int RestHandChange = 1;

  bool clicked() const { return mIsClicked; }
  bool double_clicked() const { return IsDoubleClicked; }
  HelpTextType LastHelp() const { return last_help_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool mIsClicked = false;
  bool IsDoubleClicked = false;
  float _clickElapsed = 0.0f;
  HelpTextType last_help_ = HelpTextType::None;
};

// Which help the companion's button shows.
HelpTextType FriendButtonHelp(bool iIsFriendClimber, int iHandChangeMax, int iRestHandChange);

}  // namespace alpenglow

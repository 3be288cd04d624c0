#pragma once
// The world map's challenge level picker: the level played next (Current) goes up to the highest
// level opened (Max) or down to 0. Its texts: "Challenge_Level" with the level, the level's name
// from the help entry "Challenge_<level>", and the hover help label "Challenge_<level>" of every
// help sender that explains the level.
//
// Choices without a pointer: "Up" (`ChallengeUp`) and "Down" (`ChallengeDown`), each enabled
// when it would change the level.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "flow/deal_camp_choices.h"

namespace alpenglow {

namespace engine {
class World;
class GameObject;
}  // namespace engine
class UIButton;

class UIChallenge : public engine::Component {
 public:
  static UIChallenge* Inst();
  // A picker with its two buttons under iParent (the interface root when null).
  static UIChallenge* Create(engine::World& iWorld, engine::GameObject* iParent = nullptr);
  // The hover help label explaining the current level ("Challenge_<Current>").
  static std::string HoverHelpLabel();

  void Refresh();
  void ChallengeUp();
  void ChallengeDown();
  bool CanUp() const;
  bool CanDown() const;

  // What the world map does after every refresh (its group display).
  void SetOnRefresh(std::function<void()> iOnRefresh) { mOnRefresh = std::move(iOnRefresh); }

  // The texts of the level played next, in the current language (looked up when read).
  std::string ChallengeText() const;
  std::string ChallengeName() const;
  const std::string& HelpLabel() const { return mHelpLabel; }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Change(int iDelta);

  std::string mHelpLabel;
  std::function<void()> mOnRefresh;
  engine::Handle<UIButton> ButtonUp;
  engine::Handle<UIButton> ButtonDown;
};

// The picker's up and down buttons: a tap plays "PickCard" and grows the button to TweenScale
// times its size over TweenDuration; when the pointer leaves, it shrinks back.
class UIChallengeButton : public engine::Component {
 public:
  void OnTap();
  void OnPointerExit();
  float TweenScale = 1.25f;
  float TweenDuration = 0.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vec2 mBaseScale{1.0f, 1.0f};
  bool mGrown = false;
};

}  // namespace alpenglow

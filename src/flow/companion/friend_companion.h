#pragma once
// The companion who walks with the main climber: it follows the climber (walks, runs, skips),
// stops at its distance, talks when called, cheers at a win and gives up at a loss. This is the
// behaviour without the model: the model, its animator and the ground follow `x` and `anim()`.
// The climber's place and speed come from the climber model (`SetClimber`); without one the
// climber stands at 0.
#include <string>

#include "core/random.h"
#include "engine/component.h"

namespace alpenglow {

class CFriend : public engine::Component {
 public:
  enum class MoveType { None = 0, Walk = 1, Skip = 2, Run = 3, Back = 4, BackRun = 5, Talk = 6 };

  static constexpr float kSkipTime = 2.5f;
  static constexpr float kLastWinSkipTime = 5.0f;
  static constexpr float kTalkTime = 2.0f;
  static constexpr float kGiveUpWait = 1.5f;

  // Tuning (scene values may differ).
  float PlayerOffsetX = -0.5f;
  float MoveStartX = -1.0f;
  float RunStartX = -2.0f;
  float LookOffsetY = 1.5f;
  float ModeFixedTime = 0.25f;
  float StepEffectMin = 0.4f;
  float StepEffectMax = 0.6f;
  float MoveFrictionStop = 0.95f;
  float MoveFriction = 0.9f;
  bool EnableForceLanding = false;
  bool EnableForceOffset = false;

  struct Climber {
    float x = 0.0f;
    float vel = 0.0f;
    bool pinch = false;
  };
  void SetClimber(Climber iClimber) { mClimber = iClimber; }

  void Setup();
  // Places the companion ahead of the climber standing at iTargetX.
  void ForceMove(float iTargetX, bool iWithMotion);
  void Move(MoveType iMove, bool iForce);
  void Stop();
  float GetFriction() const;
  void ForceLanding(bool iForce);

  void NeedSkip();
  void LastWin();
  void Talk();
  void Clear() { mCleared = true; }
  void GiveUp();
  void CallAnime(const std::string& iName) { Play(iName, 0.075f); }
  void ThanksAnime() { CallAnime("Firmly"); }
  void AleAnime() { CallAnime("Item"); }
  void FriendAnime() { CallAnime("Clear"); }
  void ClearAnime();
  void CreateGearAnime();
  bool IsPlayedClearAnime() const { return mClearAnimPlayed; }

  // One frame of iDelta seconds (the engine's update calls it).
  void Step(float iDelta);

  MoveType moveType() const { return mMoveType; }
  float x() const { return mX; }
  float velocity() const { return mVelX; }
  bool needSkip() const { return _needSkip; }
  float skipTime() const { return _skipTime; }
  bool talking() const { return mWait > 0.0f; }
  bool giveUpPlayed() const { return mGiveUpAnimPlayed; }
  // The last animation started and its cross-fade time.
  const std::string& anim() const { return mAnim; }
  // Where the head looks: "Ahead", "Climber" or "Self".
  const char* look() const { return mLook; }
  int animCount() const { return mAnimCount; }

 protected:
  void Update() override;

 private:
  void Play(const std::string& iName, float iFade);
  void PlayIdle(float iFade);
  float TargetSpeed() const;

  Climber mClimber;
  bool mSetup = false;
  float mX = 0.0f;
  float mVelX = 0.0f;
  float m_mode_elapsed = 0.0f;
  float mWait = 0.0f;
  bool mCleared = false;
  bool mClearAnimPlayed = false;
  float mAnimChangeWait = 0.0f;
  bool mGiveUp = false;
  bool mGiveUpAnimPlayed = false;
  float mEffectCounter = 0.0f;
  bool _needSkip = false;
  float _skipTime = 0.0f;
  MoveType mMoveType = MoveType::None;
  std::string mAnim;
  int mAnimCount = 0;
  const char* mLook = "Climber";
  // Footsteps are looks only: they draw from a source of their own, not the rules' one.
  Random mSteps{0xf007};
};

}  // namespace alpenglow

#pragma once
// The score window of the result screen: the climb's numbers, a summit line or one of the
// "GameOver_<n>" lines, the best score and the card statistics of the best climb saved, and on
// a cleared Fuji mountain the next challenge level. After WaitTime the player's press first
// ends the window's animation and then closes it. It carries no Binder: the result sequence
// keeps running while it is open.
//
// Choices without a pointer: none while it waits, "Skip" while its animation runs, then "Next";
// both are `Press()`, what a press of the pointer does.
//
// On screen (window mode only): the mountain, the score lines counting up one after another, the
// best-score mark and the closing line, and the way on "ResultNext" once the wait is over. A press
// of the pointer anywhere, Enter or Space is the press; a held button presses once.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "flow/deal_camp_choices.h"
#include "flow/result/result_score.h"

namespace alpenglow {

class GameResult : public engine::Component {
 public:
  // Places the window under the interface root and runs it.
  static GameResult* Create(const CScoreCalculater& iScore);
  explicit GameResult(const CScoreCalculater& iScore) : mScore(iScore) {}

  // Fills the texts and saves the score (and, for a best score, the card statistics).
  void Run();
  // The Fuji rule of the challenge levels; once per window.
  void OpenChallenge();
  // A press: ends the animation, or closes the window once it has ended. Nothing while waiting.
  void Press();

  bool IsDone = false;
  // Height, card, gear, stone, clear, challenge, total, message.
  std::array<std::string, 8> GameOverInfo;
  bool ClearLineShown = true;
  bool ChallengeLineShown = true;
  float WaitTime = 0.5f;
  float EffectTime = 1.5f;
  // Length of the window's "Result" animation.
  float ResultAnimLength = 2.0f;

  const CScoreCalculater& Score() const { return mScore; }
  bool IsBestScore() const { return mIsBest; }
  // The level the Fuji rule opened, 0 for none.
  int OpenedChallenge() const { return mOpenedChallenge; }
  int MessageIndex() const { return mMessageIndex; }
  bool Waiting() const { return _waitTime > 0.0f; }
  // Seconds of the "Result" animation played (the score lines count up over it).
  float AnimTime() const { return mAnimTime; }
  bool AnimationEnded() const { return mAnimTime >= ResultAnimLength; }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  CScoreCalculater mScore;
  float _waitTime = 0.0f;
  bool _challenge_opened = false;
  float mAnimTime = 0.0f;
  bool mIsBest = false;
  int mOpenedChallenge = 0;
  int mMessageIndex = -1;
  bool mHintShown = false;
  engine::Handle<engine::GameObject> mHint;
};

}  // namespace alpenglow

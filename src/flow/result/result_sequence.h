#pragma once
// The result screen that ends every climb: the score window, then the experience window (the
// total score is the experience), then one unlock window per level reached, lowest first.
// The best score, levels, unlocks and challenge level are written into the save record as they
// happen; writing the save file is left to the next save.
//
// Entry point for the battle (loss) and the ending (summit):
//   ResultSequence* r = ResultSequence::Create();   // scores the climb NOW
//   ... every frame: if (r->IsDone()) { destroy r's object; change the scene; }
// On a loss call Create when the loss begins: after the climber's GameOver and before the
// piles are put back together and before the round's stone pool is paid out, so the lost
// round's stones do not count (the piles count the same either way, penalty cards included).
// On a summit call it once the run state's IsAllCleared is set.
//
// Choices without a pointer: `Choices()` / `Choose(name)` pass through to the window open now
// (GameResult: "Skip"/"Next"; UILevelUp: "Next", "Deck"/"DeckClosed"; UIUnlock: "Close"); an
// empty list means the screen is waiting by itself (keep running frames).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "flow/deal_camp_choices.h"
#include "flow/result/result_score.h"

namespace alpenglow {

class GameResult;
class UILevelUp;
class UIUnlock;

class ResultSequence : public engine::Component {
 public:
  enum class State { None = 0, Result = 1, LevelUp = 2, Unlock = 3, Done = 4 };

  // A new result screen under the interface root of the current scene, scoring the run
  // state's climb at this moment.
  static ResultSequence* Create();
  // The same with a score computed by the caller.
  static ResultSequence* Create(const CScoreCalculater& iScore);
  // The result screen running now, or null.
  static ResultSequence* Current();

  explicit ResultSequence(const CScoreCalculater& iScore) : mScore(iScore) {}

  void Setup() { mState = State::None; }
  bool IsDone() const { return mState == State::Done; }
  State state() const { return mState; }
  const CScoreCalculater& Score() const { return mScore; }
  int LevelFrom() const { return mLevelFrom; }
  int LevelTo() const { return mLevelTo; }
  GameResult* ResultWindow() const { return mResult.Get(); }
  UILevelUp* LevelUpWindow() const { return mLevelUp.Get(); }
  UIUnlock* UnlockWindow() const { return mUnlock.Get(); }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OpenUnlock();

  State mState = State::None;
  CScoreCalculater mScore;
  int mLevelFrom = 0;
  int mLevelTo = 0;
  engine::Handle<GameResult> mResult;
  engine::Handle<UILevelUp> mLevelUp;
  engine::Handle<UIUnlock> mUnlock;
};

}  // namespace alpenglow

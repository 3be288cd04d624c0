#pragma once
// The summit: the mountain's ending scene fades in from white, its music plays once, and after
// a while (or at once when the player holds the pointer or a decide key) the climb's result
// screen opens. When the result is done the picture fades out to white and the game leads on:
// the staff roll after the main summit at challenge level 0, the all-clear screen the first time
// every mountain of the climber's set is cleared, else the world map.
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class FadeSystem;
class PublicData;
class ResultSequence;
struct SaveData;

class EndingSequence : public engine::Component {
 public:
  static constexpr float kFadeTime = 5.0f;
  static constexpr float kResultTime = 10.0f;
  static constexpr float kResultTimeFuji = 11.0f;
  static constexpr float kResultTimeStella = 7.0f;
  static constexpr float kFadeOutTime = 2.0f;

  // Made by its scene with the run state, which outlives the scene.
  explicit EndingSequence(PublicData& iPd);

  static EndingSequence* inst();

  // True when every mountain of the climber's set ("A" for 0, "B" for 1) is in the save's
  // cleared list.
  static bool IsAllCleared(const SaveData& iSave, int iType);

  float Elapsed() const { return mElapsed; }
  float ResultTime() const { return mResultTime; }
  bool ResultStarted() const { return mIsResultRunned; }
  ResultSequence* Result() const { return mResult.Get(); }
  bool Fading() const { return mIsFading; }

  // Where the ending leads once its fade-out ends (applied then; public for tests).
  static void EndOfEnding(PublicData& ioPd);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartResult();

  PublicData* mPd;
  float mElapsed = 0.0f;
  float mResultTime = kResultTime;
  bool mIsPlayedBGM = false;
  bool mIsResultRunned = false;
  bool mCanSkipToResult = true;
  bool mIsFading = false;
  engine::Handle<ResultSequence> mResult;
  engine::Handle<FadeSystem> mFade;
};

// Registers the builders of the ending scenes ("Ending00".."Ending34"), the staff roll, the
// all-clear screen, the grand ending and the companion's arrival.
void InstallEndingScenes();

}  // namespace alpenglow

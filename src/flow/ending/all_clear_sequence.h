#pragma once
// The all-clear screen, the first time every mountain of a climber's set is cleared: fades in
// from white, waits (or ends early when the player holds the pointer), fades out to white and
// leads to the world map. The picture is the climber's own (`BG_A` main, `BG_B` companion).
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class FadeSystem;
class PublicData;

class AllClearSequence : public engine::Component {
 public:
  enum class State { FadeIn = 0, Wait = 1, FadeOut = 2 };
  static constexpr float kFadeTime = 2.0f;
  static constexpr float kWaitTime = 8.0f;

  // Made by its scene with the run state, which outlives the scene.
  explicit AllClearSequence(PublicData& iPd);

  static AllClearSequence* inst();

  State state() const { return _state; }
  float Elapsed() const { return _elapsed; }
  // Which picture shows: the main climber's (A) or the companion's (B).
  bool ShowsA() const { return _showA; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartFadeOut();

  PublicData* mPd;
  State _state = State::FadeIn;
  float _elapsed = 0.0f;
  bool _showA = true;
  // A hold that moved the screen on must be let go before it moves it on again.
  bool _heldAtWait = false;
  bool _left = false;
  engine::Handle<FadeSystem> _fadeSystem;
};

}  // namespace alpenglow

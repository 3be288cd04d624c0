#pragma once
// The grand ending after the staff roll: a quiet picture of home with its music, fading in from
// white; a press fades it out, marks the climber's main summit as cleared (`FujiCleared_A` or
// `FujiCleared_B`), saves at once and leads to the title (or the world map while a challenge
// level is active).
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class FadeSystem;
class PublicData;

class GrandEndingSequence : public engine::Component {
 public:
  enum class Mode { FadeIn = 0, KeyWait = 1, FadeOut = 2 };
  static constexpr float kBGMFadeInTime = 8.0f;
  static constexpr float kFadeInTime = 3.0f;
  static constexpr float kFadeOutTime = 3.0f;

  // Made by its scene with the run state, which outlives the scene.
  explicit GrandEndingSequence(PublicData& iPd);

  static GrandEndingSequence* inst();

  Mode mode() const { return _mode; }
  // The scene groups shown: the main climber's two, or the companion's one.
  bool PlayerSetShown() const { return _playerSets; }
  bool FriendSetShown() const { return !_playerSets; }
  float Elapsed() const { return _elapsed; }
  // False when the save could not be written (the player is told; the way on stays open).
  bool Saved() const { return _saved; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish();

  PublicData* mPd;
  Mode _mode = Mode::FadeIn;
  bool _playerSets = true;
  bool _saved = true;
  bool _finished = false;
  float _elapsed = 0.0f;
  engine::Handle<FadeSystem> _fade;
};

}  // namespace alpenglow

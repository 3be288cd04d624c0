#pragma once
// The companion's arrival, shown once after the main climber's first main summit: the companion
// steps out ("Release") in a white fade-in with the rest music; a press closes it with a bubble
// wipe, marks it shown (`FriendShowed`, saved with the next save) and opens the world map.
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class FadeSystem;
class PublicData;

class FriendEntrySequence : public engine::Component {
 public:
  enum class Mode { FadeIn = 0, KeyWait = 1, FadeOut = 2 };
  static constexpr float kFadeInTime = 2.0f;
  static constexpr float kFadeOutTime = 1.5f;

  // Made by its scene with the run state, which outlives the scene.
  explicit FriendEntrySequence(PublicData& iPd);

  static FriendEntrySequence* inst();

  Mode mode() const { return _mode; }
  float Elapsed() const { return _elapsed; }
  // The state the companion's figure plays ("Release" from the start).
  const char* Animation() const { return "Release"; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PublicData* mPd;
  Mode _mode = Mode::FadeIn;
  bool mIsPlayedBGM = false;
  float _elapsed = 0.0f;
  engine::Handle<FadeSystem> mFadeSystem;
};

}  // namespace alpenglow

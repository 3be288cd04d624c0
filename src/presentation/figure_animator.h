#pragma once
// Plays the named clips of a clip set with cross-fades: the old state keeps running while its
// weight falls to zero over the transition. Unknown state names are logged and ignored.
#include <map>
#include <string>

#include "presentation/animator.h"
#include "presentation/figure_clips.h"

namespace alpenglow::presentation {

class FigureAnimator : public Animator {
 public:
  explicit FigureAnimator(const ClipSet& clips, std::string initial = "IdleReady");

  void CrossFade(std::string_view state, float normalized_transition) override;
  void CrossFadeInFixedTime(std::string_view state, float seconds) override;
  float CurrentClipLength() const override;
  bool CurrentLoops() const override;
  float CurrentNormalizedTime() const override;
  void SetBool(std::string_view flag, bool value) override;
  bool GetBool(std::string_view flag) const override;

  // Starts a state at a point of its clip (0..1) with no blend.
  void Play(std::string_view state, float normalized_start = 0.0f);
  void Update(float dt);
  Pose CurrentPose() const;

  const std::string& state() const { return state_; }
  bool Has(std::string_view state) const { return clips_.find(state) != clips_.end(); }
  // Length of a named clip, 0 when there is none.
  float ClipLength(std::string_view state) const;
  bool blending() const { return fade_total_ > 0.0f && fade_left_ > 0.0f; }

 private:
  const Clip* Find(std::string_view state) const;
  Pose PoseOf(const std::string& state, float time) const;
  void Begin(std::string_view state, float seconds);

  const ClipSet& clips_;
  std::string state_;
  float time_ = 0.0f;
  std::string previous_;
  float previous_time_ = 0.0f;
  float fade_total_ = 0.0f;
  float fade_left_ = 0.0f;
  std::map<std::string, bool, std::less<>> flags_;
};

}  // namespace alpenglow::presentation

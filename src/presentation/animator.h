#pragma once
// What the animation director needs of a character: named states with cross-fades, the length
// of the current clip and flags. The figures implement it; tests record calls through it.
#include <string>
#include <string_view>

namespace alpenglow::presentation {

class Animator {
 public:
  virtual ~Animator() = default;
  // Blend to a state over a fraction of the current state's length.
  virtual void CrossFade(std::string_view state, float normalized_transition) = 0;
  // Blend to a state over fixed seconds.
  virtual void CrossFadeInFixedTime(std::string_view state, float seconds) = 0;
  // Seconds of the current clip on the base layer; 0 without one.
  virtual float CurrentClipLength() const = 0;
  virtual bool CurrentLoops() const = 0;
  // Time in the current state divided by its length (looping states keep counting).
  virtual float CurrentNormalizedTime() const = 0;
  virtual void SetBool(std::string_view flag, bool value) = 0;
  virtual bool GetBool(std::string_view flag) const = 0;
};

// The companion's reactions that the director passes on.
class CompanionReactions {
 public:
  virtual ~CompanionReactions() = default;
  virtual void FriendAnime() = 0;
  virtual void ThanksAnime() = 0;
  virtual void AleAnime() = 0;
  virtual void Clear() = 0;
  virtual void GiveUp() = 0;
  virtual void CreateGearAnime() = 0;
};

}  // namespace alpenglow::presentation

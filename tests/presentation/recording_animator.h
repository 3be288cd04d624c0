/*
 * Test doubles that stand in for the animator and companion interfaces. Calls that change
 * something are appended to public vectors in call order, for a test to compare afterwards. What
 * the animator reports about its clip comes from plain fields that the test sets first, so time
 * does not advance by itself.
 */
#pragma once
// An animator and a companion that write down what they were asked to do.
#include <string>
#include <vector>

#include "presentation/animator.h"

namespace alpenglow::presentation::testing {

struct Fade {
  std::string state;
  float transition;
  // Tells which call made the entry: false for CrossFade, true for CrossFadeInFixedTime. The same
  // transition number therefore compares unequal between the two.
  bool fixed;
  bool operator==(const Fade&) const = default;
};

class RecordingAnimator : public Animator {
 public:
  float clip_length = 2.0f;
  bool loops = true;
  float normalized_time = 0.0f;
  std::vector<Fade> fades;
  // Keeps the whole history, repeats included, and is also the store that GetBool reads.
  std::vector<std::pair<std::string, bool>> flags;

  void CrossFade(std::string_view state, float t) override { fades.push_back({std::string(state), t, false}); }
  void CrossFadeInFixedTime(std::string_view state, float s) override { fades.push_back({std::string(state), s, true}); }
  float CurrentClipLength() const override { return clip_length; }
  bool CurrentLoops() const override { return loops; }
  float CurrentNormalizedTime() const override { return normalized_time; }
  void SetBool(std::string_view flag, bool value) override { flags.emplace_back(std::string(flag), value); }
  bool GetBool(std::string_view flag) const override {
    // Searches from the newest entry so that the last write wins: after true and then false for
    // one flag, the answer is false.
    for (auto it = flags.rbegin(); it != flags.rend(); ++it) {
      if (it->first == flag) return it->second;
    }
    return false;
  }
};

class RecordingCompanion : public CompanionReactions {
 public:
  std::vector<std::string> calls;
  void FriendAnime() override { calls.push_back("FriendAnime"); }
  void ThanksAnime() override { calls.push_back("ThanksAnime"); }
  void AleAnime() override { calls.push_back("AleAnime"); }
  void Clear() override { calls.push_back("Clear"); }
  void GiveUp() override { calls.push_back("GiveUp"); }
  void CreateGearAnime() override { calls.push_back("CreateGearAnime"); }
};

}  // namespace alpenglow::presentation::testing

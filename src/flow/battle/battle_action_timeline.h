#pragma once
// The action's three-second timeline: the mountain's attack animation at once, the climber's
// motion at 1.25 s, the card's resolution on the frame after the motion, the win camera at
// 2.25 s and the decision on the next mode at 3.0 s. Every event fires exactly once, in this
// order, on the first frame whose elapsed time has crossed its threshold, whatever the frame
// lengths: a long frame that crosses several thresholds fires all of them in order. (Matching
// each step against the frame's elapsed time alone would skip the motion on a long frame and
// resolve the card twice, or not at all.)
#include <array>
#include <cstdint>

namespace alpenglow {

class ActionTimeline {
 public:
  enum class Event : uint8_t { AttackAnim = 0, ClimberMotion = 1, Resolve = 2, WinCamera = 3, Decide = 4 };
  static constexpr int kEventCount = 5;
  static constexpr float kMotionAt = 1.25f;
  static constexpr float kWinCameraAt = 2.25f;
  static constexpr float kDecideAt = 3.0f;

  struct Due {
    std::array<Event, kEventCount> events{};
    int count = 0;
  };

  void Reset() { *this = ActionTimeline{}; }
  // The events due at elapsed time iElapsed, in order; each is handed out once.
  Due Advance(float iElapsed);
  bool Fired(Event e) const { return (mFired >> static_cast<int>(e)) & 1u; }
  int FiredCount() const;
  // Seconds from iElapsed until the next event can fire (0 when one is due now, or the
  // resolution waits for the next frame; negative once everything has fired).
  float SecondsToNext(float iElapsed) const;

 private:
  void Fire(Event e, Due& due);
  uint32_t mFired = 0;
  int mFrame = 0;
  int mMotionFrame = -1;
};

}  // namespace alpenglow

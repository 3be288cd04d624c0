#pragma once
// Plays a replay's choices back into a running climb: each frame, when the place of the next
// recorded choice is open and ready (the battle waiting for its command, the reward window, the
// deal…), the choice is carried out through the same calls the widgets use, and the next one
// waits. Presses that change nothing in the rules (tutorial pages, the deal's talk, the result
// screen's windows) are answered as they come. The game's `--replay` and `alpenglow-sim --replay`
// both use it; the climb must have been started from the replay (ApplyReplayStart, then the
// climb reset and the departure).
#include <string>

#include "progress/replay/replay.h"

namespace alpenglow {

class ReplayPlayer {
 public:
  explicit ReplayPlayer(Replay iReplay) : mReplay(std::move(iReplay)) {}

  // Carries out what can be carried out now; true when something was.
  bool Answer();
  // The next choice is a give-up at a point of the battle: time must pass frame by frame (no
  // skipped idle time), or the action could run past that point within one long frame.
  bool HoldsTime() const;
  // Choices carried out so far, and all of them.
  size_t played() const { return mNext; }
  size_t total() const { return mReplay.choices.size(); }
  const Replay& replay() const { return mReplay; }

 private:
  bool Play(const ReplayChoice& c);
  bool AnswerPresses();

  Replay mReplay;
  size_t mNext = 0;
};

// How a played-back climb ended against the recorded end, in one line:
//   "lost at round 3, height 1480, score 620: as recorded"
//   "cleared at round 9, height 3776, score 1200: recorded lost at round 3, height 1480, score 620"
// `same` tells whether result, round, height and score all agree (and every choice was played).
std::string DescribeReplayEnd(const ReplayEnd& iPlayed, const Replay& iRecorded, size_t iChoicesPlayed, bool& same);

}  // namespace alpenglow

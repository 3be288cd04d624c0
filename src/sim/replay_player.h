#pragma once
// Plays a replay's choices back into a running climb: each frame, when the place of the next
// recorded choice is open and ready (the battle waiting for its command, the reward window, the
// deal…), the choice is carried out through the same calls the widgets use, and the next one
// waits. Presses that change nothing in the rules (tutorial pages, the deal's talk, the result
// screen's windows) are answered as they come. The game's `--replay` and `alpenglow-sim --replay`
// both use it; the climb must have been started from the replay (ApplyReplayStart, then the
// climb reset and the departure).
//
// A replay that no longer matches the game (another version, an edited file) would leave the
// game waiting for ever: once the game has offered the player something for kStuckFrames frames
// in a row without the next recorded choice being among it, the playback stops as "stuck"; with
// every recorded choice played and the game still waiting, it stops as "ended early".
#include <string>
#include <vector>

#include "progress/replay/replay.h"

namespace alpenglow {

enum class ReplayStopKind { None, Stuck, EndedEarly };

// Where and why a playback stopped before its climb ended.
struct ReplayStop {
  ReplayStopKind kind = ReplayStopKind::None;
  size_t index = 0;  // the choice that could not be given (from 0); all of them when ended early
  size_t total = 0;
  ReplayChoice expected;              // stuck: the recorded choice
  std::vector<ReplayChoice> offered;  // what the game waited for instead
  std::string scene;
  int round = 0;
};

// "stuck at choice 13 of 40 (battle Card:7): the game offered battle Card:0 Card:1 Friend, in
// GameMain at round 3", or "ended early: all 40 choices played, the game still waits for …".
std::string DescribeReplayStop(const ReplayStop& iStop);

class ReplayPlayer {
 public:
  // Frames the game may wait on the player before the playback counts as stuck. A healthy
  // replay gives its choice as soon as the place is ready (a frame or two); frames spent in
  // animations, fades and the enemy's turn are not counted, so the figure holds at any speed.
  static constexpr int kStuckFrames = 300;

  explicit ReplayPlayer(Replay iReplay) : mReplay(std::move(iReplay)) {}

  // Carries out what can be carried out now; true when something was. Nothing once stopped.
  bool Answer();
  // The next choice is a give-up at a point of the battle: time must pass frame by frame (no
  // skipped idle time), or the action could run past that point within one long frame.
  bool HoldsTime() const;
  // Choices carried out so far, and all of them.
  size_t played() const { return mNext; }
  size_t total() const { return mReplay.choices.size(); }
  const Replay& replay() const { return mReplay; }
  // The playback stopped before the climb ended (stuck, or ended early), and where.
  bool stopped() const { return mStop.kind != ReplayStopKind::None; }
  const ReplayStop& stop() const { return mStop; }
  // The most frames the game waited on the player before a recorded choice could be given.
  int longest_wait() const { return mLongestWait; }
  // What the game offers the player right now, place by place (the give-up excepted: the
  // settings offer it all through a battle).
  static std::vector<ReplayChoice> Offered();

 private:
  bool Play(const ReplayChoice& c);
  bool AnswerPresses();
  void Stop(std::vector<ReplayChoice> iOffered);

  Replay mReplay;
  size_t mNext = 0;
  int mWaited = 0;  // frames in a row the game has offered something the replay did not give
  int mLongestWait = 0;
  ReplayStop mStop;
};

// A recorded end in words: "lost at round 3, height 1480, score 620".
std::string ReplayEndText(const ReplayEnd& iEnd);

// How a played-back climb ended against the recorded end, in one line:
//   "lost at round 3, height 1480, score 620: as recorded"
//   "cleared at round 9, height 3776, score 1200: recorded lost at round 3, height 1480, score 620"
// `same` tells whether result, round, height and score all agree (and every choice was played).
std::string DescribeReplayEnd(const ReplayEnd& iPlayed, const Replay& iRecorded, size_t iChoicesPlayed, bool& same);

}  // namespace alpenglow

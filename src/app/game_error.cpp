// A frame that throws ends the game: a fault in the rules or a driver leaves the scenes in no
// state to go on from. What happened goes to the log and to standard error, and the climb in
// progress, if any, keeps its replay beside the log, so a report carries what reproduces it.
#include <cstdio>

#include "app/game.h"
#include "core/log.h"
#include "progress/climb_replay.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "sim/replay_player.h"

namespace alpenglow {

void Game::StopOnError(const std::string& what) {
  stopped_by_ = what.empty() ? "an exception" : what;
  Log::Error("The game stopped on an error: " + stopped_by_);
  PublicData* pd = PublicData::Inst();
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (replay_ && replay_frames_after_end_ < 0 && pd != nullptr && rec.recording()) {
    // A replay that meets the error it recorded has played as recorded.
    rec.Finish({ReplayEndKind::Error, pd->Round(), pd->Height(), 0, stopped_by_});
    bool same = false;
    const std::string line = DescribeReplayEnd(rec.last().end, replay_->replay(), replay_->played(), same);
    std::printf("replay: %s\n", line.c_str());
    std::fflush(stdout);
    replay_differs_ = !same;
    replay_frames_after_end_ = 0;
  } else if (pd != nullptr) {
    error_replay_ = WriteErrorReplay(*pd, stopped_by_, rec.folder());
  }
  std::fprintf(stderr, "alpenglow: the game stopped on an error: %s\n", stopped_by_.c_str());
  if (!error_replay_.empty()) std::fprintf(stderr, "alpenglow: the climb's replay: %s\n", error_replay_.c_str());
}

}  // namespace alpenglow

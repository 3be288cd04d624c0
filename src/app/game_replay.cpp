// `alpenglow --replay FILE`: the recorded climb played again, in a window or headless. The
// climb starts as it started then (the save, climber, challenge level, mountain and seed of the
// file), the file's choices are carried out as their windows open, and once the climb is scored
// the game says how it ended against the recorded end and stops a few seconds later. Nothing is
// saved and no new replay is written.
#include <cstdio>

#include "app/game.h"
#include "app/replay_stop_notice.h"
#include "core/log.h"
#include "data/db.h"
#include "data/lang.h"
#include "engine/app.h"
#include "engine/world.h"
#include "progress/climb_replay.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "progress/world_map/ui_climb_history.h"
#include "progress/world_map/world_map_departure.h"
#include "progress/world_map/world_map_sequence.h"
#include "shell/util.h"
#include "sim/replay_player.h"

namespace alpenglow {

bool Game::StartReplay(std::string& error) {
  ReplayReadResult read = ReadReplayFile(options_.replay_file);
  if (!read) {
    error = "--replay: " + read.error;
    return false;
  }
  const Replay& r = *read.replay;
  PublicData* pd = run_;
  if (const std::string problem = ReplayStartProblem(r); !problem.empty()) {
    error = "--replay: " + problem;
    return false;
  }
  ClimbRecorder& rec = ClimbRecorder::Inst();
  const std::string mismatch = ReplayMismatch(r, rec.version(), rec.data_digest());
  if (!mismatch.empty()) {
    // It may still play the same; the end tells.
    std::fprintf(stderr, "alpenglow: the replay was %s: it may play differently\n", mismatch.c_str());
    Log::Warning("Replay " + options_.replay_file + " was " + mismatch);
  }
  pd->TitleReset();
  ApplyReplayStart(*pd, r);
  if (!options_.lang.empty()) Lang::Now = options_.lang == "en" ? Lang::Type::En : Lang::Type::Jp;
  Util::Scenes scene = world_map::DepartFor(*pd, r.mountain);
  if (ApplyReplayShortcut(*pd, r)) scene = Util::Scenes::GameMain;
  Log::Info("Replay of " + options_.replay_file + ": " + r.mountain + " with seed " + std::to_string(r.seed) +
            ", " + std::to_string(r.choices.size()) + " choices");
  replay_ = std::make_unique<ReplayPlayer>(r);
  app_->world().scenes().LoadNow(Util::SceneName(scene));
  return true;
}

bool Game::WatchReplay(const std::string& iPath, std::string& error) {
  if (replay_) {
    error = "a replay is already playing";
    return false;
  }
  ReplayReadResult read = ReadReplayFile(iPath);
  PublicData* pd = run_;
  if (!read) {
    error = read.error;
    return false;
  }
  const Replay& r = *read.replay;
  if (const std::string problem = ReplayStartProblem(r); !problem.empty()) {
    error = problem;
    return false;
  }
  ClimbRecorder& rec = ClimbRecorder::Inst();
  const std::string mismatch = ReplayMismatch(r, rec.version(), rec.data_digest());
  if (!mismatch.empty()) Log::Warning("Replay " + iPath + " was " + mismatch);
  // The player's save, language and recording stay as they are underneath.
  watch_save_ = pd->GetSaveData();
  watch_folder_ = rec.folder();
  rec.SetFolder("");
  pd->HoldSaves(true);
  const Lang::Type lang = Lang::Now;
  ApplyReplayStart(*pd, r);
  Lang::Now = lang;
  Util::Scenes scene = world_map::DepartFor(*pd, r.mountain);
  if (ApplyReplayShortcut(*pd, r)) scene = Util::Scenes::GameMain;
  Log::Info("Watching the replay " + iPath);
  replay_ = std::make_unique<ReplayPlayer>(r);
  replay_frames_after_end_ = -1;
  Util::ChangeScene(scene);
  return true;
}

void Game::EndWatch() {
  if (watch_save_) {
    run_->MutableSaveData() = *watch_save_;
    run_->HoldSaves(false);
    run_->SetClimbSeed(options_.seed);
  }
  ClimbRecorder::Inst().SetFolder(watch_folder_);
  watch_save_.reset();
  replay_.reset();
  replay_frames_after_end_ = -1;
  replay_hold_frames_ = kReplayFramesAfterEnd;
  replay_differs_ = false;
  replay_stopped_ = false;
  Log::Info("Replay watched; back to the climb history");
  Util::ChangeScene(Util::Scenes::WorldMap);
  reopen_history_ = true;
}

void Game::ReopenHistory() {
  // The map takes the player's choices from its Select state on; the window opens there, as its
  // button would open it.
  const WorldMapSequence* map = WorldMapSequence::inst();
  if (map == nullptr || map->state() != WorldMapSequence::State::Select) return;
  reopen_history_ = false;
  if (engine::GameObject* root = Util::GetModalRoot()) UIClimbHistory::Create(*root, PublicData::DataFolder());
}

void Game::StopReplay() {
  const ReplayStop& stop = replay_->stop();
  const std::string line = DescribeReplayStop(stop);
  std::printf("replay: %s\n", line.c_str());
  std::fflush(stdout);
  Log::Error("Replay stopped: " + line);
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (rec.recording()) rec.Finish({ReplayEndKind::Stuck, run_->Round(), run_->Height(), 0, line});
  replay_stopped_ = true;
  replay_frames_after_end_ = 0;
  replay_hold_frames_ = kReplayFramesAfterStop;
  UIReplayStopNotice::Create(app_->world(), stop);
}

void Game::StepReplay() {
  // Once ended, the result screen stays as it is until the game stops (or, watched from the
  // history, until the map opens again).
  if (replay_frames_after_end_ >= 0) {
    if (++replay_frames_after_end_ >= replay_hold_frames_ && watch_save_) EndWatch();
    return;
  }
  replay_->Answer();
  if (replay_->stopped()) {
    StopReplay();
    return;
  }
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (rec.recording()) return;
  // The climb was scored: its end against the recorded one.
  bool same = false;
  const std::string line = DescribeReplayEnd(rec.last().end, replay_->replay(), replay_->played(), same);
  std::printf("replay: %s\n", line.c_str());
  std::fflush(stdout);
  // The wait tells how far a healthy replay stays from counting as stuck.
  Log::Info("Replay ended: " + line + " (waited at most " + std::to_string(replay_->longest_wait()) +
            " frames for a choice)");
  replay_differs_ = !same;
  replay_frames_after_end_ = 0;
}

}  // namespace alpenglow

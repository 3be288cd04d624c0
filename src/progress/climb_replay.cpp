#include "progress/climb_replay.h"

#include "core/log.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"

namespace alpenglow {

void StartClimbRecording(const PublicData& iRun) {
  const SaveData& save = iRun.GetSaveData();
  Replay r;
  r.climber = save.PlayerType;
  r.mountain = iRun.MountainLabel();
  r.challenge = std::max(0, static_cast<int>(save.ChallengeCurrent()));
  r.seed = iRun.ClimbSeed();
  r.save = save;
  ClimbRecorder::Inst().Begin(std::move(r));
}

std::string FinishClimbRecording(const PublicData& iRun, ReplayEndKind iKind, int iScore, const std::string& iNote) {
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (!rec.recording()) return "";
  const ReplayEnd end{iKind, iRun.Round(), iRun.Height(), iScore, iNote};
  if (rec.folder().empty()) {
    rec.Finish(end);
    return "";
  }
  std::string error;
  const std::string path = rec.FinishAndWrite(end, error);
  if (path.empty()) {
    Log::Warning("Replay of the climb not written: " + error);
  } else {
    Log::Info("Replay of the climb: " + path);
  }
  return path;
}

std::string WriteErrorReplay(const PublicData& iRun, const std::string& iWhat, const std::string& iFolder) {
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (!rec.recording()) return "";
  const Replay r = rec.Finish({ReplayEndKind::Error, iRun.Round(), iRun.Height(), 0, iWhat});
  if (iFolder.empty()) return "";
  std::string error;
  const std::string path = WriteReplayFile(iFolder, r, ClimbRecorder::kReplaysKept, error);
  if (path.empty()) {
    Log::Error("The replay of the climb that stopped was not written: " + error);
  } else {
    Log::Error("The climb stopped on an error; its replay: " + path);
  }
  return path;
}

void ApplyReplayStart(PublicData& ioRun, const Replay& iReplay) {
  SaveData& save = ioRun.MutableSaveData();
  save = iReplay.save;
  save.LanguageSelected = true;
  save.PlayerType = iReplay.climber;
  save.player_difficulty[iReplay.climber].Current = static_cast<ChallengeLevels>(iReplay.challenge);
  ioRun.SetMountainLabel(iReplay.mountain);
  ioRun.SetClimbSeed(iReplay.seed);
}

}  // namespace alpenglow

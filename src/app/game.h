#pragma once
// The whole game on the engine: the data asset, the persistent objects, the scene list and the
// first scene, plus what the command line asks for (script, tracing, stopping, screenshot).
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/game_script.h"
#include "core/game_context.h"
#include "progress/save_data.h"

namespace alpenglow {

namespace engine {
class App;
}
class DevPanels;
class PublicData;
class ReplayPlayer;

class Game {
 public:
  explicit Game(GameOptions options);
  ~Game();

  // Loads the data and opens the platform; false (with `error`) when the game cannot start.
  bool Start(std::string& error);
  // One frame with the script and the stop rules; false once the game should end.
  bool Frame();
  // Frames until the end; the exit code.
  int Run();

  engine::App& app() { return *app_; }
  const std::string& scene_trace() const { return trace_; }
  // What stopped the game, when an error did ("" otherwise), and the replay it wrote.
  const std::string& stopped_by() const { return stopped_by_; }
  const std::string& error_replay() const { return error_replay_; }
  const GameScript& script() const { return script_; }
  // A replay chosen in the climb history is playing (until the map opens again after it).
  bool watching() const { return watch_save_.has_value(); }

 private:
  bool StartClimb(std::string& error);
  // --replay: the recorded climb started as it was, its choices played each frame, its end told.
  bool StartReplay(std::string& error);
  void StepReplay();
  // The replay no longer matches the game (stuck, ended early): said, shown, the end held.
  void StopReplay();
  // After a watched replay: the climb history again, once the map is ready for it.
  void ReopenHistory();
  // A replay watched from the climb history: played on the run state with the player's save put
  // aside (saves held, no replay or history written), then the save back and the world map.
  bool WatchReplay(const std::string& iPath, std::string& error);
  void EndWatch();
  bool ShouldStop();
  // An exception out of a frame stops the game: the player is told, and a climb in progress
  // writes its replay beside the log (a replay played back compares its end instead).
  void StopOnError(const std::string& what);

  // First: the game's services outlive everything that reaches them.
  GameContext context_;
  GameOptions options_;
  std::unique_ptr<engine::App> app_;
  // The run state, made with the persistent objects of app_'s world (null until Start has made
  // it); it goes with that world.
  PublicData* run_ = nullptr;
  std::unique_ptr<DevPanels> dev_;  // the developer window (F12), developer builds in a window
  GameScript script_;
  std::string trace_;
  bool until_reached_ = false;
  int frames_after_until_ = 0;
  bool failed_ = false;
  bool started_log_ = false;  // the start was logged: the quit is too
  static constexpr int kReplayFramesAfterEnd = 240;
  static constexpr int kReplayFramesAfterStop = 420;  // the notice stays long enough to read
  // The exit code of a replay that no longer matches the game.
  static constexpr int kExitReplayStopped = 4;
  std::unique_ptr<ReplayPlayer> replay_;
  int replay_frames_after_end_ = -1;  // counting once the replayed climb has ended
  int replay_hold_frames_ = kReplayFramesAfterEnd;
  bool replay_differs_ = false;
  bool replay_stopped_ = false;
  bool reopen_history_ = false;
  std::string replay_folder_;
  std::optional<SaveData> watch_save_;  // the player's save while a replay is watched
  std::string watch_folder_;
  std::string stopped_by_;
  std::string error_replay_;  // the run state's save folder while a replay plays
};

// The folder the game keeps its save and log in for these options (created when missing).
std::string ResolveDataFolder(const GameOptions& options);
// A folder as a file:// URL ending in "/" (characters outside letters, digits and "/-_.~" escaped).
std::string FileUrl(const std::string& folder);

}  // namespace alpenglow

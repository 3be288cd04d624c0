#pragma once
// A headless world of its own with the run state and the climb's scenes, for playing climbs
// without the game around them (the simulator, the benchmark, tests). The deal, battle and camp
// scenes are the game's own; the world map and the endings are empty scenes that only tell
// where a climb went, unless the world is made `WithMap`: then the world map and the endings are
// the game's own too (a campaign goes on from climb to climb), and only the scenes a player
// watches without choosing (title, staff roll, all-clear, the companion's arrival) stay empty. The master data must be installed before (DB::Install).
//
// One at a time per process: Util's world and the master data are process-wide. The run state
// and the other services live in the world's own context, made fresh with it.
#include <memory>
#include <string>

#include "core/game_context.h"
#include "engine/world.h"

namespace alpenglow {

class PublicData;

class SimWorld {
 public:
  // iDataFolder: where the run state's save store looks (no save file there: a fresh save).
  enum class Scenes { ClimbOnly, WithMap };
  explicit SimWorld(const std::string& iDataFolder, Scenes iScenes = Scenes::ClimbOnly);
  ~SimWorld();
  SimWorld(const SimWorld&) = delete;
  SimWorld& operator=(const SimWorld&) = delete;

  engine::World& world() { return *world_; }
  PublicData& pd();
  // One frame of iDelta seconds (update steps of at most 0.1 s, then the end of the frame).
  void Frame(float iDelta) { world_->Tick(iDelta); }
  // The active scene's name ("" before the first load).
  const std::string& Scene() const;
  // The same scene by its place in the scene list (a Util::Scenes value; -1 before the first
  // load): what a check once a frame compares.
  int SceneIndex() const;
  // Loads a scene now (outside a frame).
  bool LoadNow(const std::string& iName);
  // Every object destroyed, the run state too (World::Clear), and every service of the context.
  void Clear();
  // The world as the constructor leaves it, for the next climb: cleared, and a fresh run state
  // made. The scene list stays: building it is most of what making a world anew costs.
  void Restart(const std::string& iDataFolder);

 private:
  void Bind(const std::string& iDataFolder);
  void AddRunState();

  GameContext context_;  // before the world: it outlives the world's objects
  std::unique_ptr<engine::World> world_;
};

}  // namespace alpenglow

/*
 * Assembles the music room scene and registers its builder. InstallMusicRoomScene has to run
 * before the scene is opened; BuildMusicScene then creates the stage, effects, player, interface
 * and driver in that order, each later part using what came before.
 */
#include "sound/music_room/music_room_scene.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "progress/world_map/world_map_sequence.h"
#include "shell/scene_registry.h"
#include "shell/util.h"
#include "sound/music_room/music_room_effects.h"
#include "sound/music_room/music_room_view.h"
#include "sound/music_room/music_sequence.h"
#include "sound/music_room/ui_music_player.h"
#include "sound/music_room/ui_music_room.h"

namespace alpenglow {
namespace {

void BuildStage(engine::World& w) {
  engine::App* app = engine::App::Current();
  // The stage is only scenery, so it is left out without an app or in headless runs.
  if (app == nullptr || app->headless()) return;
  presentation::Stage& stage = w.CreateObject("Stage").AddComponent<presentation::Stage>();
  stage.SetModalCheck([] { return Util::IsModal(); });
  // The camp of the last mountain climbed, else the first one's.
  const PublicData* pd = PublicData::Inst();
  const std::string mountain = pd != nullptr && !pd->MountainLabel().empty() ? pd->MountainLabel() : "A00";
  // A label the stage does not accept falls back to "A00", as an empty one does.
  if (!stage.SetPlace(mountain, 4)) stage.SetPlace("A00", 4);
  stage.SetupCharacters(false, true);
  stage.environment().camp_fire = true;
  stage.PlaceAtStart();
}

void BuildMusicScene(engine::World& w, const engine::SceneInfo&) {
  // BuildMusicRoomView builds nothing without a UI root, so the roots come first.
  BuildSceneRoots(w);
  BuildStage(w);
  engine::GameObject& effects = w.CreateObject("MusicRoomEffects");
  effects.SetDrawOrder(800);
  MusicRoomEffects& fx = effects.AddComponent<MusicRoomEffects>();
  engine::GameObject& player_object = w.CreateObject("UIMusicPlayerDriver");
  UIMusicPlayer& player = player_object.AddComponent<UIMusicPlayer>();
  // The player gets a plain pointer, so the effects component must exist already.
  player.SetEffects(&fx);
  BuildMusicRoomView(w, player);
  // The driver draws the white fade-in above everything of the scene.
  engine::GameObject& driver = w.CreateObject("MusicSequence");
  driver.SetDrawOrder(90000);
  driver.AddComponent<MusicSequence>();
}

}  // namespace

void InstallMusicRoomScene() {
  SetSceneBuilder(Util::Scenes::GameMusic, BuildMusicScene);
  WorldMapSequence::SetMusicRoomAvailable(true);
  // The world map gets a callback and needs no knowledge of the music room's classes.
  WorldMapSequence::SetMusicRoomEntry([] { UIMusicRoom::CallSceneToMusicRoom(); });
}

}  // namespace alpenglow

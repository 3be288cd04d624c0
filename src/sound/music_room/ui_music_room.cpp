/*
 * Takes the player between the world map and the music room, with a confirm dialog before each
 * trip. Both directions end in ExitWipe, which fades the sound and whitens the picture over the
 * same time before it changes the scene.
 */
#include "sound/music_room/ui_music_room.h"

#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "shell/fade_system.h"
#include "sound/music_room/music_sequence.h"
#include "sound/sound_manager.h"
#include "ui/confirm_dialog.h"
#include "ui/hover_help_system.h"

namespace alpenglow {

void UIMusicRoom::CallSceneToMusicRoom() {
  engine::World* w = Util::World();
  const engine::SceneInfo* scene = w != nullptr ? w->scenes().active() : nullptr;
  if (scene == nullptr || scene->name != Util::SceneName(Util::Scenes::WorldMap)) return;
  if (UIConfirmDialog* d = UIConfirmDialog::Create("ConfirmMusicRoom", "Ok", "Wait")) {
    d->CallBackYes = [] { ExitWipe(Util::Scenes::GameMusic); };
  }
}

void UIMusicRoom::ExitWipe(Util::Scenes iExitScene) {
  engine::World* w = Util::World();
  if (w == nullptr) return;
  SoundManager::Inst().StopBgm(kWipeTime);
  SoundManager::Inst().StopEnv(kWipeTime);
  FadeSystem* fs = FadeSystem::Create(*w, FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  // The pause is a timer tied to the fade's own object and begins only when the fade is done, so
  // the scene changes about 1.125 s after the call.
  fs->FadeOut(kWipeTime, [w, iExitScene, fade = &fs->object()] {
    w->timers().After(fade, kAfterWipe, [iExitScene] {
      if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
      Util::ChangeScene(iExitScene);
    });
  });
}

void UIMusicRoom::AskExit() {
  if (UIConfirmDialog* d = UIConfirmDialog::Create("ConfirmMusicRoomExit", "Ok", "Wait")) {
    d->CallBackYes = [] {
      // The player must be frozen before the wipe silences the music, or it could take the silence
      // for the track's end and start another one.
      if (MusicSequence* s = MusicSequence::inst()) s->Exit();
      ExitWipe(Util::Scenes::WorldMap);
    };
  }
}

}  // namespace alpenglow

/*
 * Connects the sound manager and the bank registry to the running world. Awake empties the
 * registry, attaches the world's audio and then registers the shipped banks, while OnDestroy
 * detaches the audio and empties the registry again. In between, LateUpdate passes each frame's
 * time to the manager.
 */
#include "sound/sound_driver.h"

#include <cstdio>
#include <filesystem>

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "sound/bgm_player.h"
#include "sound/sound_files.h"
#include "sound/sound_manager.h"

namespace alpenglow {

SoundManagerDriver& SoundManagerDriver::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("SoundManager");
  world.MarkPersistent(&o);
  return o.AddComponent<SoundManagerDriver>();
}

void SoundManagerDriver::RegisterShippedBanks() {
  const std::string& dir = SoundFiles::Get().shipped_dir;
  for (const char* bank : {"effects.bank", "ambience.bank"}) {
    const std::string path = dir + "/" + bank;
    std::error_code ec;
    // An empty folder is tested first, since the path would otherwise point at the root. The error
    // code makes a failed lookup count as missing instead of throwing, and one missing bank does
    // not keep the other from being registered.
    if (dir.empty() || !std::filesystem::exists(path, ec)) {
      // A build made without sound: the game is silent and says so once.
      Log::Info(std::string("sound: no ") + bank + " in " + (dir.empty() ? "(no folder)" : dir) + "; no effects");
      continue;
    }
    BGMPlayer::Inst().Register(bank, path);
  }
}

void SoundManagerDriver::Awake() {
  BGMPlayer::Inst().Clear();
  SoundManager::Inst().Attach(world().services().audio);
  RegisterShippedBanks();
  // Scene changes on the output's own clock: a recording of the mix is cut into scenes by them.
  scene_observer_ = world().scenes().AddObserver([](const engine::SceneEvent& e) {
    if (e.kind != engine::SceneEvent::Kind::Loaded || e.scene == nullptr) return;
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", SoundManager::Inst().audio().OutputSeconds());
    Log::Debug("sound: scene " + e.scene->name + " at " + at + " s of output");
  });
}

void SoundManagerDriver::LateUpdate() {
  SoundManager& sm = SoundManager::Inst();
  // The saved volume is applied once, ahead of the manager's first update; doing it every frame
  // would overwrite any volume set later.
  if (!volume_applied_) {
    volume_applied_ = true;
    if (PublicData* pd = PublicData::Inst()) sm.SetMasterVolume(pd->GetSaveData().config_setting.MasterVolume);
  }
  sm.Update(time().delta);
}

void SoundManagerDriver::OnDestroy() {
  // Zero stands for no observer, so the id is reset once it has been removed.
  if (scene_observer_ != 0) world().scenes().RemoveObserver(scene_observer_);
  scene_observer_ = 0;
  SoundManager::Inst().Attach(nullptr);
  BGMPlayer::Inst().Clear();
}

}  // namespace alpenglow

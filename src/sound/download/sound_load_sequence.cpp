/*
 * Drives the start-up scene as a small state machine: mount, optional load window, scene change.
 * Start launches the mount pass in the shared loader, Update steps it and later watches the
 * window's IsDone, and OnDestroy stops a mount still under way.
 */
#include "sound/download/sound_load_sequence.h"

#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "shell/util.h"
#include "sound/download/load_external_music_data.h"
#include "sound/download/ui_load_sound_window.h"

namespace alpenglow {
SoundLoadSequence* SoundLoadSequence::inst() { return engine::LiveView<SoundLoadSequence>(); }

void SoundLoadSequence::Start() {
  LoadExternalMusicData::Inst().Reset();
  LoadExternalMusicData::Inst().MountExternalBGM();
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void SoundLoadSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
  // The mount belongs to this scene.
  if (_state == State::WaitMount) LoadExternalMusicData::Inst().Stop();
}

void SoundLoadSequence::Update() {
  LoadExternalMusicData& loader = LoadExternalMusicData::Inst();
  switch (_state) {
    case State::WaitMount:
      loader.Step();
      if (!loader.IsMountEnd()) return;
      if (loader.IsLoaded()) {
        _state = State::Exit;
      } else {
        // Without a window the handle stays empty, and the Load state then goes straight on to
        // Exit.
        if (UILoadSoundWindow* w = UILoadSoundWindow::Create(UILoadSoundWindow::Mode::BeforeTitle)) {
          _window = w->HandleAs<UILoadSoundWindow>();
        }
        _state = State::Load;
      }
      return;
    case State::Load: {
      UILoadSoundWindow* w = _window.Get();
      if (w != nullptr && !w->IsDone) return;
      // In BeforeTitle mode the window does not destroy itself, so it is removed here.
      if (w != nullptr) world().Destroy(&w->object());
      _window = {};
      _state = State::Exit;
      return;
    }
    case State::Exit:
      // Update can run again before the scene is gone; the flag keeps the change to one request.
      if (!exited_) {
        exited_ = true;
        Util::ChangeScene(Util::Scenes::BeforeTitle);
      }
      return;
  }
}

}  // namespace alpenglow

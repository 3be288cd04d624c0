#include "sound/sound_load_sequence.h"

#include "shell/util.h"

namespace alpenglow {

LoadExternalMusicData& LoadExternalMusicData::Inst() {
  static LoadExternalMusicData inst;
  return inst;
}

void LoadExternalMusicData::Reset() {
  mount_end_ = false;
  IsError = false;
}

void LoadExternalMusicData::MountExternalBGM() {
  mount_end_ = false;
  MountedCount = 0;
  // No banks are listed yet, so there is nothing to register.
  mount_end_ = true;
}

void SoundLoadSequence::Start() {
  LoadExternalMusicData::Inst().Reset();
  LoadExternalMusicData::Inst().MountExternalBGM();
}

void SoundLoadSequence::Update() {
  if (Util::IsModal()) return;
  switch (state_) {
    case State::WaitMount:
      if (!LoadExternalMusicData::Inst().IsMountEnd()) return;
      // With banks missing the load window would open here; with none listed we go on.
      state_ = State::Exit;
      [[fallthrough]];
    case State::Load:
    case State::Exit:
      if (state_ == State::Exit && !exited_) {
        exited_ = true;
        Util::ChangeScene(Util::Scenes::BeforeTitle);
      }
      break;
  }
}

}  // namespace alpenglow

/*
 * Plays the music room's tracks and decides what follows when one ends. The selected record is
 * held as _index and _mst, while shown_ is the entry visible in the list; selecting restarts
 * playback only when the two indices differed. Update either counts down a delayed start or
 * watches the running track, never both in one frame. Starting, stopping and stepping all cancel a
 * waiting start first, so NextBGM sets its own countdown last.
 */
#include "sound/music_room/ui_music_player.h"

#include <cstdio>

#include "core/log.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "data/db.h"
#include "sound/music_room/music_room_effects.h"
#include "sound/sound_manager.h"

namespace alpenglow {

UIMusicPlayer* UIMusicPlayer::Inst() { return engine::LiveView<UIMusicPlayer>(); }

std::string UIMusicPlayer::EntryText(int i, const std::string& name) {
  char number[16];
  // Record 0 becomes " 1.  name" and record 9 becomes "10.  name".
  std::snprintf(number, sizeof number, "%2d", i + 1);
  return std::string(number) + ".  " + name;
}

const std::vector<MstMusicRoomEntity>* UIMusicPlayer::Records() const {
  const MstCard* data = DB::Data();
  return data != nullptr ? &data->MusicRoom : nullptr;
}

void UIMusicPlayer::Start() {
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  entries_.clear();
  if (const auto* records = Records()) {
    for (size_t i = 0; i < records->size(); ++i) entries_.push_back(EntryText(static_cast<int>(i), (*records)[i].GetDispName()));
  }
  TextNowPlaying.clear();
  // shown_ is still -1 on a fresh player, which counts as a pick, but nothing is playing yet, so
  // this only selects the first track.
  OnMusicSelected(0);
  UpdatePlayIcon();
  ImageLoop = static_cast<int>(_loop);
}

void UIMusicPlayer::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

void UIMusicPlayer::OnMusicSelected(int iIndex) {
  const auto* records = Records();
  if (records == nullptr || records->empty()) return;
  const int n = static_cast<int>(records->size());
  // The remainder of a negative number is negative in C++, so n is added before the second one:
  // with 5 tracks, -1 becomes 4 and 5 becomes 0.
  const int i = ((iIndex % n) + n) % n;
  // The list showing another entry than the selected one: the player picked it there.
  const bool picked = shown_ != _index;
  // The index may move only after the comparison above, which needs the old one. With track 2
  // playing, picking entry 4 has already set shown_ to 4 and so restarts playback; PrevBGM and
  // NextBGM leave shown_ at 2 and do their own starting.
  _index = i;
  _mst = &(*records)[static_cast<size_t>(i)];
  shown_ = i;
  if (picked && _playing) {
    StopBGM(0.0f);
    PlayBGM();
  }
}

void UIMusicPlayer::OnListPicked(int iResult) {
  CancelNext();
  // After a negative pick no record is selected, so PlayBGM does nothing and Update skips its
  // end-of-track check.
  _mst = nullptr;
  if (iResult < 0) return;
  shown_ = iResult;
  OnMusicSelected(iResult);
}

void UIMusicPlayer::PlayBGM() {
  if (_mst == nullptr) return;
  CancelNext();
  _position = 0;
  // Counting from zero again gives the new track its own 3 s before silence is taken for its end.
  _playElapsed = 0.0f;
  _playing = true;
  SoundManager& sm = SoundManager::Inst();
  sm.PlayBgm(_mst->SoundLabel, 0.0f, false);
  sm.PlayEnv(_mst->Env, 0.25f);
  UpdatePlayingText();
  UpdatePlayIcon();
  UpdateEffect();
}

void UIMusicPlayer::StopBGM(float iTime) {
  CancelNext();
  _playing = false;
  SoundManager::Inst().StopBgmForSoundTest(iTime);
  UpdatePlayIcon();
}

void UIMusicPlayer::PrevBGM() {
  CancelNext();
  OnMusicSelected(_index - 1);
  if (_playing) PlayBGM();
}

void UIMusicPlayer::NextBGM(bool iForce) {
  // Read before the calls below clear both values. A forced next during the countdown therefore
  // still counts as playing and starts at once.
  const bool was_playing = _playing || next_pending();
  CancelNext();
  if (!iForce) StopBGM(kNextDelay);
  OnMusicSelected(_index + 1);
  if (!was_playing) return;
  if (iForce) {
    PlayBGM();
  } else {
    // Set after StopBGM, which would cancel it. The next track is already selected while _playing
    // stays false until the countdown ends.
    next_in_ = kNextDelay;
  }
}

void UIMusicPlayer::SwitchLoopBGM() {
  _loop = static_cast<LoopType>((static_cast<int>(_loop) + 1) % 3);
  ImageLoop = static_cast<int>(_loop);
}

void UIMusicPlayer::UpdatePlayingText() { TextNowPlaying = _mst != nullptr ? _mst->GetNashName() : std::string(); }

void UIMusicPlayer::UpdatePlayIcon() {
  ImagePlay = _playing ? 0 : 1;
  ImageStop = _playing ? 1 : 0;
}

void UIMusicPlayer::UpdateEffect() {
  if (effects_ != nullptr && _mst != nullptr) effects_->Play(*_mst);
}

void UIMusicPlayer::Update() {
  const float dt = time().delta;
  if (next_in_ >= 0.0f) {
    next_in_ -= dt;
    if (next_in_ < 0.0f) {
      next_in_ = -1.0f;
      PlayBGM();
    }
    return;
  }
  if (!_playing || _exit || _mst == nullptr) return;
  SoundManager& sm = SoundManager::Inst();
  _playElapsed += dt;
  const bool ended = _playElapsed >= kEndCheckAfter && !sm.BGMIsPlayingForSoundTest();
  if (ended) Log::Debug("再生終了による停止判断");
  _position = sm.GetBgmSamplesForSoundTest();
  const bool passed = static_cast<float>(_position) > static_cast<float>(_mst->Samples);
  if (!ended && !passed) return;
  switch (_loop) {
    case LoopType::One:
      if (ended) {
        StopBGM(0.0f);
        PlayBGM();
      }
      break;
    case LoopType::All:
      NextBGM(false);
      break;
    case LoopType::None: {
      const auto* records = Records();
      // With 5 records, index 4 is the last and fades out over 1 s.
      if (records != nullptr && _index == static_cast<int>(records->size()) - 1) {
        StopBGM(1.0f);
      } else {
        NextBGM(false);
      }
      break;
    }
  }
}

}  // namespace alpenglow

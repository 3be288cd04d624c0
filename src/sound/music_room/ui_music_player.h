#pragma once
// The music room's player: the list of tracks ("{0,2}.  {1}"), play, stop, previous, next and
// the repeat mode, the now-playing line and each track's effects. A track that ends by itself or
// passes its `Samples` moves on by the repeat mode: `One` plays it again (only when it ended by
// itself: a track that loops by itself plays on), `All` goes to the next after a 3 s fade-out
// and wraps around, `None` does the same but stops after the last track.
//
// A "next" that waits out its 3 s fade is dropped when the player stops, plays or picks another
// track in the meantime, so it never starts a track over the player's choice.
#include <string>
#include <vector>

#include "engine/component.h"

namespace alpenglow {

struct MstMusicRoomEntity;
class MusicRoomEffects;

class UIMusicPlayer : public engine::Component {
 public:
  enum class LoopType { None = 0, All = 1, One = 2 };
  static constexpr float kNextDelay = 3.0f;
  static constexpr float kStopFade = 0.5f;
  // A track counts as ended by itself once this long after its start the music is silent.
  static constexpr float kEndCheckAfter = 3.0f;

  static UIMusicPlayer* Inst();
  // The list entry of record `i` (from 0): the number right-aligned in two places.
  static std::string EntryText(int i, const std::string& name);

  void PlayBGM();
  void StopBGM(float iTime);
  void StopBgmForce() { StopBGM(0.0f); }
  void PrevBGM();
  void NextBGM(bool iForce);
  void NextBgmForce() { NextBGM(true); }
  void SwitchLoopBGM();
  // Selects track i (wrapping around the list); a track picked while one plays plays at once.
  void OnMusicSelected(int iIndex);
  // The list's change event: the player picked entry `iResult` (negative: none).
  void OnListPicked(int iResult);
  void UpdatePlayingText();
  void UpdatePlayIcon();
  void UpdateEffect();
  // Freezes the end-of-track rules while the scene fades out.
  void Exit() { _exit = true; }
  bool exited() const { return _exit; }

  int index() const { return _index; }
  int shown_entry() const { return shown_; }
  const MstMusicRoomEntity* selected() const { return _mst; }
  bool playing() const { return _playing; }
  LoopType loop() const { return _loop; }
  bool next_pending() const { return next_in_ >= 0.0f; }
  const std::string& now_playing() const { return TextNowPlaying; }
  const std::vector<std::string>& entries() const { return entries_; }
  int play_sprite() const { return ImagePlay; }
  int stop_sprite() const { return ImageStop; }
  int loop_sprite() const { return ImageLoop; }
  long long position() const { return _position; }
  void SetEffects(MusicRoomEffects* effects) { effects_ = effects; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const std::vector<MstMusicRoomEntity>* Records() const;
  void CancelNext() { next_in_ = -1.0f; }

  std::vector<std::string> entries_;
  std::string TextNowPlaying;
  int ImagePlay = 1, ImageStop = 0, ImageLoop = 0;
  int _index = 0;
  int shown_ = -1;  // the entry the list shows
  const MstMusicRoomEntity* _mst = nullptr;
  bool _playing = false;
  long long _position = 0;
  LoopType _loop = LoopType::None;
  float _playElapsed = 0.0f;
  float next_in_ = -1.0f;  // seconds to a delayed play; negative: none
  bool _exit = false;
  MusicRoomEffects* effects_ = nullptr;
};

}  // namespace alpenglow

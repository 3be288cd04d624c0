#pragma once
// The one way the game makes sound: music (BGM), an environment loop (Env) and effects (Se),
// each a cue asked for by name from the registered banks. The manager scales every channel by
// one master volume from the settings, fades music and environment, reports how far the music
// has played so a climb can resume it, throttles bursts of effects (5 a frame, 2 of one cue a
// frame and per 0.25 s window) and records every music cue started in the save.
//
// Channel levels are kept relative to the master volume (a channel's volume is master × level),
// so a fade starts from where the channel is and a new master volume keeps every channel's own
// level. It plays on the game's audio once the persistent `SoundManagerDriver` attaches it, and on
// a silent device of its own before that (tools, tests without a world).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace alpenglow {

class SoundManager {
 public:
  enum class FadeType { In = 0, Out = 1 };
  static constexpr int kBgm = 0, kEnv = 1, kSe = engine::Audio::kEffectSource;

  static SoundManager& Inst();

  // The audio the manager plays on (null: its own silent one). Stops everything first.
  void Attach(engine::Audio* iAudio);
  engine::Audio& audio() { return *audio_; }

  float MasterVolume() const { return master_; }
  // The last music cue started by PlayBgm (kept when the music stops; the music room clears it).
  const std::string& PlayingBgm() const { return playing_bgm_; }

  // Fade seconds; `position` is where to start, in milliseconds.
  void PlayBgm(const std::string& iCueName, float iFadeTime = 0.0f, bool iLoop = true, int position = 0);
  // The position of the music at the call, in milliseconds (0 when it is not playing).
  float StopBgm(float iFadeTime = 1.0f);
  void PlayEnv(const std::string& iCueName, float iVolume = 1.0f);
  void StopEnv(float iFadeTime = 1.0f);
  void PlaySe(const std::string& iCueName);
  void SetMasterVolume(float iVolume);
  // The music channel's volume now (master × its level).
  float BgmVolume() const;
  float EnvVolume() const;
  // Where the music is in its cue, in milliseconds (0 unless it plays); a looping cue's position
  // comes back into its loop, so it is always a valid start time.
  float GetBgmPosition();
  // Samples the music has played since its start (its start time included); never wraps.
  int64_t GetBgmSamplesForSoundTest();
  // StopBgm, then forgets the cue's name so the same track can start again at once.
  void StopBgmForSoundTest(float iTime);
  bool BGMIsPlayingForSoundTest();

  // The per-frame step: starts the queued effects and steps the fades.
  void Update(float iDeltaTime);

  int SeLimit = 5;
  int SameSetLimit = 2;
  float SeDelayResetTime = 0.25f;
  bool dMuteBGM = false;
  bool dMuteSe = false;
  bool dMuteEnv = false;

  // Every request in order, e.g. "bgm:Rest", "bgm:Clear once", "se:DecideCard" (tests read it).
  const std::vector<std::string>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }
  // What was last asked for on the music and environment channels (tests).
  const std::string& CurrentBgm() const { return playing_bgm_; }
  const std::string& CurrentEnv() const { return env_cue_; }
  // Effects started so far, in order (tests of the throttle).
  const std::vector<std::string>& StartedEffects() const { return started_se_; }
  bool BgmFadingOut() const;

 private:
  struct Fade;
  using FadeHandle = std::shared_ptr<Fade>;

  friend class GameContext;  // one per context, made there
  SoundManager();
  void Note(std::string entry);
  void ApplyVolume(int source);
  float& Level(int source);
  // Starts a fade of one channel's level; the first step runs at once.
  FadeHandle FadeVolume(int source, FadeType type, float duration, std::function<void()> onComplete);
  static void Cancel(FadeHandle& handle);
  bool Step(Fade& fade, float delta);
  bool BgmIsPlaying();

  std::unique_ptr<engine::Audio> own_audio_;
  engine::Audio* audio_ = nullptr;
  float master_ = 0.8f;
  float bgm_level_ = 1.0f;
  float env_level_ = 1.0f;
  float se_level_ = 1.0f;
  std::string playing_bgm_;
  std::string env_cue_;
  long long env_serial_ = 0;  // which environment sound is playing
  std::vector<std::string> list_se;
  std::vector<std::string> list_se_delay;
  float _elapsed_delay = 0.0f;
  float last_delta_ = 0.0f;
  FadeHandle m_disposable_fader_bgm;
  FadeHandle m_disposable_fader_env;
  FadeHandle _fade_in;
  std::vector<FadeHandle> fades_;
  long long frame_ = 0;  // counts the per-frame steps
  std::vector<std::string> history_;
  std::vector<std::string> started_se_;
};

}  // namespace alpenglow

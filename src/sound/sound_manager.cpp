/*
 * Plays music, an environment loop and effects on one audio object, keeping a level per channel
 * that is multiplied by the master volume. Music and environment requests act at once, while
 * effects wait in list_se until the next Update starts them. Each timed volume change is a Fade
 * shared by fades_, which Update steps, and a handle through which a later request cancels it.
 * Requests to play or stop are noted in history_ before a mute flag, a limit or a repeat can drop
 * them. Without a regular Update, effects stay queued and fades never get past their first step.
 */
#include "sound/sound_manager.h"

#include <algorithm>
#include <cstdio>

#include "core/game_context.h"
#include "core/log.h"
#include "engine/silent_audio_device.h"
#include "progress/public_data.h"

namespace alpenglow {

// One change of a channel's level, running in a straight line over `duration` seconds. Step and
// Update both test `over`, so setting it is enough to end the fade without its callback.
struct SoundManager::Fade {
  int source = 0;
  FadeType type = FadeType::In;
  float duration = 0.0f;
  float elapsed = 0.0f;
  float from = 0.0f;  // the channel's level when the fade began
  float to = 1.0f;
  std::function<void()> onComplete;
  bool over = false;  // completed or cancelled
  long long born = 0;  // the manager's frame it began in
};

namespace {

std::string Seconds(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", t);
  return buf;
}

// Runs before the next push, so a log peaks at 4097 entries, loses its oldest 2048 and goes on
// from 2049.
void Trim(std::vector<std::string>& v) {
  if (v.size() > 4096) v.erase(v.begin(), v.begin() + 2048);
}

}  // namespace

SoundManager& SoundManager::Inst() { return GameContext::Current().Get<SoundManager>(); }

SoundManager::SoundManager()
    : own_audio_(std::make_unique<engine::Audio>(std::make_unique<engine::SilentAudioDevice>())),
      audio_(own_audio_.get()) {}

void SoundManager::Attach(engine::Audio* iAudio) {
  // A handle left uncancelled would keep BgmFadingOut true for a fade that is no longer stepped.
  for (FadeHandle* h : {&m_disposable_fader_bgm, &m_disposable_fader_env, &_fade_in}) Cancel(*h);
  fades_.clear();
  // Comes before the switch, so that it reaches the audio being left.
  audio_->StopAll();
  audio_ = iAudio != nullptr ? iAudio : own_audio_.get();
  list_se.clear();
  list_se_delay.clear();
  _elapsed_delay = 0.0f;
  playing_bgm_.clear();
  env_cue_.clear();
  for (int s : {kBgm, kEnv, kSe}) ApplyVolume(s);
}

void SoundManager::Note(std::string entry) {
  Trim(history_);
  history_.push_back(std::move(entry));
}

float& SoundManager::Level(int source) { return source == kBgm ? bgm_level_ : source == kEnv ? env_level_ : se_level_; }

void SoundManager::ApplyVolume(int source) { audio_->SetVolume(source, master_ * Level(source)); }

// The fade itself stays in fades_ until the next Update drops it; until then `over` keeps Step
// from touching the volume or calling onComplete.
void SoundManager::Cancel(FadeHandle& handle) {
  if (handle) handle->over = true;
  handle.reset();
}

bool SoundManager::Step(Fade& f, float delta) {
  if (f.over) return false;
  // Testing first also keeps a zero duration out of the division below. With a duration of 1 and
  // deltas of 0.5 the level moves in steps one and two, and the callback runs in step three.
  if (f.elapsed >= f.duration) {
    // The completion comes one step after the last change of volume.
    f.over = true;
    if (f.onComplete) f.onComplete();
    return false;
  }
  f.elapsed += delta;
  const float t = std::clamp(f.elapsed / f.duration, 0.0f, 1.0f);
  Level(f.source) = f.from + (f.to - f.from) * t;
  ApplyVolume(f.source);
  return true;
}

SoundManager::FadeHandle SoundManager::FadeVolume(int source, FadeType type, float duration,
                                                  std::function<void()> onComplete) {
  auto f = std::make_shared<Fade>();
  f->source = source;
  f->type = type;
  f->duration = duration;
  // From where the channel is now: a fade never jumps to the master level first.
  f->from = Level(source);
  f->to = type == FadeType::In ? 1.0f : 0.0f;
  f->onComplete = std::move(onComplete);
  f->born = frame_;
  fades_.push_back(f);
  // Uses the delta of the latest Update, because this call can come from outside one.
  Step(*f, last_delta_);
  return f;
}

bool SoundManager::BgmFadingOut() const { return m_disposable_fader_bgm && !m_disposable_fader_bgm->over; }

bool SoundManager::BgmIsPlaying() {
  return audio_->Status(kBgm) == engine::PlaybackStatus::Playing && !BgmFadingOut();
}

void SoundManager::PlayBgm(const std::string& iCueName, float iFadeTime, bool iLoop, int position) {
  Note("bgm:" + iCueName + (iLoop ? "" : " once"));
  // The same music goes on; music that was stopped, or is stopping, starts again.
  if (iCueName == playing_bgm_ && BgmIsPlaying()) {
    Log::Debug("BGM 重複再生なのでスキップ " + iCueName);
    return;
  }
  // A muted request leaves the current music and playing_bgm_ as they are.
  if (dMuteBGM) return;
  Cancel(_fade_in);
  // A fade-out left alive would stop the new music when it completes.
  Cancel(m_disposable_fader_bgm);
  audio_->Stop(kBgm);
  if (iFadeTime > 0.0f) {
    // FadeVolume starts from the current level, so this must be 0 beforehand. Its first step then
    // raises the level before Play: a 2 s fade after a 0.5 s frame begins at 0.25, a volume of 0.2
    // under a master of 0.8.
    bgm_level_ = 0.0f;
    ApplyVolume(kBgm);
    _fade_in = FadeVolume(kBgm, FadeType::In, iFadeTime, nullptr);
  } else {
    bgm_level_ = 1.0f;
  }
  if (audio_->HasCue(iCueName)) {
    audio_->Play(kBgm, iCueName, master_ * bgm_level_, std::max(0, position), iLoop);
    Log::Debug("sound: bgm " + iCueName + " at " + Seconds(audio_->OutputSeconds()) + " s of output");
  } else {
    Log::Debug("sound: no music cue " + iCueName + " in the banks");
  }
  playing_bgm_ = iCueName;
  if (PublicData* pd = PublicData::Inst()) pd->MutableSaveData().PlayedBgm(iCueName);
}

float SoundManager::StopBgm(float iFadeTime) {
  Note("stopbgm:" + std::to_string(iFadeTime));
  Cancel(_fade_in);
  Cancel(m_disposable_fader_bgm);
  // Read before the music stops, because GetBgmPosition gives 0 once it is not playing.
  const float position = GetBgmPosition();
  if (audio_->Status(kBgm) != engine::PlaybackStatus::Playing) return position;
  if (iFadeTime > 0.0f) {
    m_disposable_fader_bgm = FadeVolume(kBgm, FadeType::Out, iFadeTime, [this] { audio_->Stop(kBgm); });
  } else {
    audio_->Stop(kBgm);
  }
  return position;
}

void SoundManager::StopBgmForSoundTest(float iTime) {
  StopBgm(iTime);
  playing_bgm_.clear();
}

void SoundManager::PlayEnv(const std::string& iCueName, float iVolume) {
  Note("env:" + iCueName + " " + std::to_string(iVolume));
  // A fade-out of the sound before must not reach this one.
  Cancel(m_disposable_fader_env);
  audio_->Stop(kEnv);
  env_cue_.clear();
  // Raised even for a muted or empty request, so an older StopEnv callback no longer matches. An
  // empty name therefore just stops the sound.
  ++env_serial_;
  if (dMuteEnv || iCueName.empty()) return;
  env_level_ = std::clamp(iVolume, 0.0f, 1.0f);
  if (audio_->HasCue(iCueName)) {
    audio_->Play(kEnv, iCueName, master_ * env_level_, 0, true);
    Log::Debug("sound: env " + iCueName + " at " + Seconds(audio_->OutputSeconds()) + " s of output");
  } else {
    Log::Debug("sound: no environment cue " + iCueName + " in the banks");
  }
  env_cue_ = iCueName;
}

void SoundManager::StopEnv(float iFadeTime) {
  Note("stopenv:" + std::to_string(iFadeTime));
  if (iFadeTime > 0.0f) {
    Cancel(m_disposable_fader_env);
    // Only the sound that was playing stops; one started meanwhile plays on.
    const long long serial = env_serial_;
    m_disposable_fader_env = FadeVolume(kEnv, FadeType::Out, iFadeTime, [this, serial] {
      if (env_serial_ != serial) return;
      audio_->Stop(kEnv);
      env_cue_.clear();
    });
    return;
  }
  if (m_disposable_fader_env) {
    // PlayEnv sets the level anew, so this 0 does not carry over to the next sound.
    env_level_ = 0.0f;
    ApplyVolume(kEnv);
    Cancel(m_disposable_fader_env);
  }
  audio_->Stop(kEnv);
  env_cue_.clear();
}

void SoundManager::PlaySe(const std::string& iCueName) {
  Note("se:" + iCueName);
  if (dMuteSe) return;
  if (iCueName.empty()) {
    Log::Warning("A sound effect was asked for without a name");
    return;
  }
  if (static_cast<int>(list_se.size()) >= SeLimit) return;
  if (std::count(list_se.begin(), list_se.end(), iCueName) >= SameSetLimit) return;
  // Update empties list_se each time but list_se_delay only when the window ends, so with the
  // default limit a third request for one cue is refused even after the first two have started.
  if (std::count(list_se_delay.begin(), list_se_delay.end(), iCueName) >= SameSetLimit) return;
  list_se.push_back(iCueName);
  list_se_delay.push_back(iCueName);
}

void SoundManager::SetMasterVolume(float iVolume) {
  master_ = std::clamp(iVolume, 0.0f, 1.0f);
  // Every channel keeps its own level under the new master.
  for (int s : {kBgm, kEnv, kSe}) ApplyVolume(s);
}

float SoundManager::BgmVolume() const { return master_ * bgm_level_; }
float SoundManager::EnvVolume() const { return master_ * env_level_; }

float SoundManager::GetBgmPosition() {
  if (audio_->Status(kBgm) != engine::PlaybackStatus::Playing) return 0.0f;
  const int rate = audio_->SamplingRate(kBgm);
  // For example, position 72000 at a rate of 48000 gives 1500 ms.
  return rate > 0 ? static_cast<float>(static_cast<double>(audio_->Position(kBgm)) / rate * 1000.0) : 0.0f;
}

int64_t SoundManager::GetBgmSamplesForSoundTest() {
  if (audio_->Status(kBgm) != engine::PlaybackStatus::Playing) return 0;
  return audio_->SamplesPlayed(kBgm);
}

bool SoundManager::BGMIsPlayingForSoundTest() { return audio_->Status(kBgm) == engine::PlaybackStatus::Playing; }

void SoundManager::Update(float iDeltaTime) {
  // Stored first, so a fade begun by a completion below takes its first step with this frame's
  // delta.
  last_delta_ = iDeltaTime;
  if (!list_se.empty()) {
    se_level_ = 1.0f;
    ApplyVolume(kSe);
  }
  for (const std::string& name : list_se) {
    if (!audio_->HasCue(name)) {
      Log::Debug("sound: no effect cue " + name + " in the banks");
      continue;
    }
    audio_->Play(kSe, name, master_ * se_level_);
    Trim(started_se_);
    started_se_.push_back(name);
    Log::Debug("sound: se " + name + " at " + Seconds(audio_->OutputSeconds()) + " s of output");
  }
  list_se.clear();
  _elapsed_delay += iDeltaTime;
  if (_elapsed_delay >= SeDelayResetTime) {
    // Subtracting keeps the remainder: 0.30 against a window of 0.25 leaves 0.05 for the next one.
    _elapsed_delay -= SeDelayResetTime;
    list_se_delay.clear();
  }
  // Fades started this frame stepped once when they began; a completion may start another.
  std::vector<FadeHandle> running;
  // Moved out first because a completion can push to fades_ through FadeVolume, which could
  // invalidate a loop running over that vector.
  running.swap(fades_);
  std::vector<FadeHandle> kept;
  for (FadeHandle& f : running) {
    if (f->born != frame_) Step(*f, iDeltaTime);
    if (!f->over) kept.push_back(f);
  }
  for (FadeHandle& f : fades_) {
    if (!f->over) kept.push_back(f);
  }
  fades_.swap(kept);
  ++frame_;
}

}  // namespace alpenglow

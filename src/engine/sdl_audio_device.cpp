/*
 * Plays cues over SDL_mixer by two routes. Prepare turns an effect or PCM cue into bytes in the
 * device's format, and Play starts a channel on a view of those bytes; a streamed cue skips
 * Prepare's work and becomes the mixer's single music stream. Callbacks on the audio thread count
 * mixed frames in atomics, and FramesPlayed turns them back into frames at the cue's own rate.
 * Open must succeed before anything can sound, and bytes are freed only after whatever reads them
 * has been halted.
 */
#include "engine/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/engine_log.h"

namespace alpenglow::engine {
namespace {
SdlAudioDevice* g_device = nullptr;  // the mixer has one device

// Maps 0..1 to the mixer's 0..128 and rounds to nearest: 0.7 gives 89.6 + 0.5, cut to 90. Values
// outside the range are clamped first.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

const uint8_t* SdlAudioDevice::Prepared::data() const { return decoded ? decoded->abuf : bytes.data(); }
size_t SdlAudioDevice::Prepared::size() const { return decoded ? decoded->alen : bytes.size(); }

// A device that never opened leaves at once, since the mixer and g_device may belong to another
// one. Otherwise the order matters: channels and music halt first, then the callback holding
// `this` is removed, then the decoded chunks are freed, and the mixer closes last.
SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  for (int s = 0; s < Audio::kSources; ++s) Stop(s);
  Mix_SetPostMix(nullptr, nullptr);
  for (auto& [name, p] : prepared_) {
    if (p.decoded) Mix_FreeChunk(p.decoded);
  }
  prepared_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_device = nullptr;
}

bool SdlAudioDevice::Open(int rate) {
  if (open_) return true;
  if (g_device) {
    Log::Error("audio: a sound device is open already");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound system: ") + SDL_GetError());
    return false;
  }
  // A missing decoder is only a warning, because PCM cues play without it.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Warning(std::string("audio: no Ogg Vorbis decoder: ") + Mix_GetError());
  }
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("audio: no sound device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The rate asked for is only a wish, so the format really obtained is read back. 16-bit stereo
  // gives 16 / 8 * 2 = 4 bytes a frame.
  Mix_QuerySpec(&freq, &format, &channels);
  rate_ = freq;
  bytes_per_frame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Mix_AllocateChannels(kChannels);
  // Counting can start on the audio thread at once, so the frame size it divides by has to be set
  // before this.
  Mix_SetPostMix(&SdlAudioDevice::CountOutput, this);
  open_ = true;
  g_device = this;
  Log::Info("audio: " + std::to_string(freq) + " Hz, " + std::to_string(channels) + " channels (" +
            (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ")");
  return true;
}

bool SdlAudioDevice::Prepare(const std::string& name, const DeviceCue& cue) {
  if (!open_ || cue.info.streamed) return true;  // streams are opened when they play
  Prepared p;
  if (cue.bytes != nullptr) {
    // An effect: decoded once, now, into the device's format.
    std::vector<uint8_t> ogg;
    if (!(*cue.bytes)(ogg)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
    // The 1 makes the mixer close `rw`, also on failure. The chunk holds its own decoded samples,
    // so `ogg` may go out of scope afterwards.
    p.decoded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!p.decoded) {
      Log::Error("audio: cannot decode cue " + name + ": " + Mix_GetError());
      return false;
    }
  } else if (cue.pcm != nullptr) {
    const PcmBuffer& pcm = *cue.pcm;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.sample_rate, format,
                          static_cast<Uint8>(channels), freq) < 0) {
      Log::Error("audio: cannot convert cue " + name + ": " + SDL_GetError());
      return false;
    }
    const size_t in_bytes = pcm.samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
    // the input. 1000 mono samples (2000 bytes) at half the rate of a 16-bit stereo device grow to
    // about 8000 bytes.
    p.bytes.resize(in_bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(p.bytes.data(), pcm.samples.data(), in_bytes);
    cvt.buf = p.bytes.data();
    cvt.len = static_cast<int>(in_bytes);
    if (cvt.needed) {
      if (SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("audio: cannot convert cue " + name + ": " + SDL_GetError());
        return false;
      }
      // len_cvt is the length really produced; the spare room is cut off so that size() counts
      // only sound.
      p.bytes.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
      p.bytes.resize(in_bytes);
    }
  } else {
    return false;
  }
  // Replaces an older cue of the same name only now that the new one is ready, so a failed Prepare
  // leaves the old one playable. Forget also halts the channels still reading the old bytes.
  Forget(name);
  prepared_[name] = std::move(p);
  return true;
}

void SdlAudioDevice::Forget(const std::string& name) {
  auto it = prepared_.find(name);
  if (it == prepared_.end()) return;
  // Nothing may go on reading the bytes once they are gone.
  for (int c = 0; c < kChannels; ++c) {
    if (channels_[c].cue == name) StopChannel(c);
  }
  if (it->second.decoded) Mix_FreeChunk(it->second.decoded);
  prepared_.erase(it);
}

// Runs on the audio thread for each block a channel mixes. `length` is in bytes: 4096 bytes at 4 a
// frame add 1024 frames.
void SdlAudioDevice::CountEffect(int channel, void*, int length, void* user) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  if (channel >= 0 && channel < kChannels) self->mixed_[channel] += length / self->bytes_per_frame_;
}

// Runs on the audio thread after each mix, whether or not a cue is sounding, so it serves as a
// steady output clock.
void SdlAudioDevice::CountOutput(void* user, uint8_t*, int length) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  self->output_frames_ += length / self->bytes_per_frame_;
}

double SdlAudioDevice::OutputSeconds() const {
  return rate_ > 0 ? static_cast<double>(output_frames_.load()) / rate_ : 0.0;
}

// Music and ambience have one channel each, so a new cue replaces what the source was playing. The
// effect source shares several voices and only loses one when all of them are busy.
bool SdlAudioDevice::Play(int source, const std::string& name, const DeviceCue& cue, long long start_frame, bool loop,
                          float volume) {
  if (!open_ || source < 0 || source >= Audio::kSources) return false;
  if (cue.info.streamed) return PlayMusic(source, cue, start_frame, loop, volume);
  int channel = FirstChannel(source);
  if (source == Audio::kEffectSource) {
    // A free voice, else the one that started first.
    long long oldest = -1;
    for (int c = FirstChannel(source); c <= LastChannel(source); ++c) {
      if (Mix_Playing(c) == 0) {
        channel = c;
        oldest = -1;
        break;
      }
      // Serials grow with each start, so the smallest is the oldest: with 7, 5 and 9 playing, the
      // voice with 5 is taken. -1 means no voice has been looked at yet.
      if (oldest < 0 || channels_[c].serial < oldest) {
        oldest = channels_[c].serial;
        channel = c;
      }
    }
  } else {
    Stop(source);
  }
  return PlayChunk(channel, name, cue, start_frame, loop, volume);
}

bool SdlAudioDevice::PlayChunk(int channel, const std::string& name, const DeviceCue& cue, long long start_frame,
                               bool loop, float volume) {
  auto it = prepared_.find(name);
  if (it == prepared_.end()) return false;
  // Frees the channel's old view before a new one takes its place; from here on a failure leaves
  // the channel silent.
  StopChannel(channel);
  const size_t frames = it->second.size() / static_cast<size_t>(bytes_per_frame_);
  // The start time in device frames; the chunk views the prepared bytes from there.
  const auto device_start = static_cast<size_t>(start_frame * rate_ / std::max(1, cue.info.sample_rate));
  if (device_start >= frames) return false;
  const size_t offset = device_start * static_cast<size_t>(bytes_per_frame_);
  Mix_Chunk* view = Mix_QuickLoad_RAW(const_cast<Uint8*>(it->second.data()) + offset,
                                      static_cast<Uint32>(it->second.size() - offset));
  if (!view) {
    Log::Error(std::string("audio: ") + Mix_GetError());
    return false;
  }
  Channel& ch = channels_[channel];
  ch = {view, name, static_cast<double>(cue.info.sample_rate), next_serial_++};
  // The channel is halted here, so the audio thread cannot add to the old count while it is reset.
  mixed_[channel] = 0;
  Mix_Volume(channel, MixVolume(volume));
  // The mixer drops a channel's effects when it finishes or is halted, so the counter is
  // registered for each play, and before the start so that the first block counts.
  Mix_RegisterEffect(channel, &SdlAudioDevice::CountEffect, nullptr, this);
  // An effect cue's own loop is always the whole cue (the ambience).
  if (Mix_PlayChannel(channel, view, loop || cue.info.loops_by_itself() ? -1 : 0) < 0) {
    Log::Error(std::string("audio: ") + Mix_GetError());
    StopChannel(channel);
    return false;
  }
  return true;
}

// The mixer has one music stream, so starting one ends the current stream even if another source
// owns it. The bytes are loaded into music_ itself because the mixer keeps reading them while it
// plays.
bool SdlAudioDevice::PlayMusic(int source, const DeviceCue& cue, long long start_frame, bool loop, float volume) {
  Stop(source);
  StopMusic();
  if (cue.bytes == nullptr || !(*cue.bytes)(music_.bytes)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(music_.bytes.data(), static_cast<int>(music_.bytes.size()));
  music_.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music_.music) {
    Log::Error(std::string("audio: cannot open the music stream: ") + Mix_GetError());
    music_.bytes.clear();
    return false;
  }
  music_.source = source;
  music_.rate = cue.info.sample_rate;
  music_.start = music_.last = start_frame;
  music_.wraps = 0;
  // How far the position jumps back at each loop: the marked loop section if the cue has one, else
  // the whole cue.
  music_.wrap_length = cue.info.loops_by_itself() ? cue.info.loop_length : cue.info.frames;
  Mix_VolumeMusic(MixVolume(volume));
  // A stream with its own loop points loops by them whatever `loops` says.
  const double at = static_cast<double>(start_frame) / std::max(1, cue.info.sample_rate);
  // The fade call is used for its start position, with a fade of 0 ms. Music counts plays, so 1
  // means once, where a chunk's loop count of 0 means no repeat.
  if (Mix_FadeInMusicPos(music_.music, loop ? -1 : 1, 0, at) != 0) {
    Log::Error(std::string("audio: cannot play the music stream: ") + Mix_GetError());
    StopMusic();
    return false;
  }
  return true;
}

// Halting comes first so that the audio thread is no longer reading the view when it is freed. The
// reset leaves `view` null, which marks the channel as unused.
void SdlAudioDevice::StopChannel(int channel) {
  Channel& ch = channels_[channel];
  Mix_HaltChannel(channel);
  if (ch.view) Mix_FreeChunk(ch.view);  // a quick-loaded view: frees the view only
  ch = {};
}

void SdlAudioDevice::StopMusic() {
  if (music_.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_.music);
  }
  // Only now may the stream's bytes go, after the music reading them is freed. The source returns
  // to -1, which matches no real source.
  music_ = {};
}

void SdlAudioDevice::Stop(int source) {
  if (!open_ || source < 0 || source >= Audio::kSources) return;
  if (music_.source == source) StopMusic();
  for (int c = FirstChannel(source); c <= LastChannel(source); ++c) StopChannel(c);
}

void SdlAudioDevice::SetVolume(int source, float volume) {
  if (!open_ || source < 0 || source >= Audio::kSources) return;
  if (music_.source == source) Mix_VolumeMusic(MixVolume(volume));
  for (int c = FirstChannel(source); c <= LastChannel(source); ++c) Mix_Volume(c, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int source) {
  if (!open_ || source < 0 || source >= Audio::kSources) return false;
  if (music_.source == source) return Mix_PlayingMusic() != 0;
  for (int c = FirstChannel(source); c <= LastChannel(source); ++c) {
    // `view` stays set after a sound ends by itself, so the mixer has to be asked as well.
    if (channels_[c].view && Mix_Playing(c) != 0) return true;
  }
  return false;
}

long long SdlAudioDevice::MusicFrame() const {
  if (!music_.music) return 0;
  const double seconds = Mix_GetMusicPosition(music_.music);
  // The mixer reports a negative position when it cannot tell; the last known frame then stands
  // in.
  return seconds < 0.0 ? music_.last : static_cast<long long>(seconds * music_.rate + 0.5);
}

void SdlAudioDevice::Advance(float) {
  // The stream jumps back at its loop's end; counting the jumps gives a count that goes on.
  if (!music_.music) return;
  const long long now = MusicFrame();
  // Only a step back of more than a quarter second counts as a loop, 11025 frames at 44100 Hz, so
  // small jitter in the position is ignored. Jumps are found by comparing two calls, so this must
  // run at least once per loop.
  if (now + music_.rate / 4 < music_.last) ++music_.wraps;
  music_.last = now;
}

long long SdlAudioDevice::FramesPlayed(int source) {
  if (source < 0 || source >= Audio::kSources || rate_ <= 0) return 0;
  if (music_.source == source) {
    Advance(0.0f);
    // With start 10000, last 30000 and two wraps of 100000, this gives 220000 frames since the
    // start.
    return std::max(0LL, music_.last + music_.wraps * music_.wrap_length - music_.start);
  }
  const Channel* newest = nullptr;
  int at = -1;
  for (int c = FirstChannel(source); c <= LastChannel(source); ++c) {
    if (channels_[c].view && (newest == nullptr || channels_[c].serial > newest->serial)) {
      newest = &channels_[c];
      at = c;
    }
  }
  if (newest == nullptr) return 0;
  // Device frames to cue frames: 44100 mixed at 44100 Hz are 22050 frames of a 22050 Hz cue. Like
  // the music count, it leaves out the start offset.
  return static_cast<long long>(static_cast<double>(mixed_[at].load()) * newest->cue_rate / rate_);
}

}  // namespace alpenglow::engine

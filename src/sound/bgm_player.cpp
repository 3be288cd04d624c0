/*
 * Registers the cues of bank files with the audio engine and records which banks were taken in.
 * Register reads a bank's index, then hands over each cue's format with a callback that fetches
 * the Ogg bytes from the file when the audio calls it. The file therefore has to stay in place
 * after registration.
 */
#include "sound/bgm_player.h"

#include <memory>

#include "core/game_context.h"
#include "core/log.h"
#include "sound/sound_manager.h"

namespace alpenglow {

BGMPlayer& BGMPlayer::Inst() { return GameContext::Current().Get<BGMPlayer>(); }

void BGMPlayer::Clear() {
  banks_.clear();
  counts_.clear();
  // Register takes an empty cueSheet_ as the sign that no bank came before, so the next one counts
  // as the first again.
  cueSheet_.clear();
  cueSheet2_.clear();
}

bool BGMPlayer::Register(const std::string& cueSheetName, const std::string& path) {
  auto bank = std::make_shared<Bank>();
  bank->path = path;
  std::string error;
  if (!SoundBank::ReadFile(path, bank->index, error)) {
    Log::Error("sound: the bank " + cueSheetName + " cannot be registered: " + error);
    return false;
  }
  engine::Audio& audio = SoundManager::Inst().audio();
  size_t registered = 0;
  for (const BankCue& c : bank->index.cues) {
    engine::CueInfo info;
    info.sample_rate = c.sample_rate;
    info.channels = c.channels;
    info.frames = static_cast<long long>(c.samples);
    info.loop_start = static_cast<long long>(c.loop_start);
    info.loop_length = static_cast<long long>(c.loop_length);
    info.streamed = c.kind == CueKind::Stream;
    // The bytes are read from the file when they are needed, checked against the index again.
    const BankCue cue = c;
    // Sharing `bank` keeps its path and index alive for the callback, even after Clear or a new
    // bank of the same name drops the record here.
    engine::CueBytes bytes = [bank, cue](std::vector<uint8_t>& out) {
      std::string read_error;
      if (SoundBank::ReadCueData(bank->path, bank->index, cue, out, read_error)) return true;
      Log::Error("sound: " + read_error);
      return false;
    };
    if (audio.RegisterOggCue(c.name, info, std::move(bytes))) ++registered;
  }
  if (registered < bank->index.cues.size()) {
    Log::Error("sound: the bank " + cueSheetName + " registered " + std::to_string(registered) + " of " +
               std::to_string(bank->index.cues.size()) + " cues");
  }
  Log::Info("sound: registered the bank " + cueSheetName + " (" + std::to_string(registered) + " cues)");
  if (cueSheet_.empty()) {
    cueSheet_ = cueSheetName;
  } else {
    cueSheet2_ = cueSheetName;
  }
  counts_[cueSheetName] = registered;
  banks_[cueSheetName] = bank;
  // One accepted cue is enough for success.
  return registered > 0;
}

}  // namespace alpenglow

/*
 * Keeps one set of sound locations in the current game context, shared by Set and Get.
 */
#include "sound/sound_files.h"

#include "core/game_context.h"

namespace alpenglow {
namespace {
SoundFiles& Files() { return GameContext::Current().Get<SoundFiles>(); }
}  // namespace

void SoundFiles::Set(SoundFiles files) {
  // "music" becomes "music/", while an empty URL stays empty.
  if (!files.music_url.empty() && files.music_url.back() != '/') files.music_url += '/';
  Files() = std::move(files);
}

const SoundFiles& SoundFiles::Get() { return Files(); }

// Without a folder the path is empty, not "/music.list".
std::string SoundFiles::BankListPath() const { return shipped_dir.empty() ? std::string() : shipped_dir + "/music.list"; }

}  // namespace alpenglow

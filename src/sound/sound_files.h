#pragma once
// Where the game's sound comes from: the folder of the shipped banks (effects, ambience) and of
// the music bank list, and the base URL the music banks are downloaded from. The game sets both
// at start-up from its build (a `file://` URL of the build's own bank tree by default) and its
// command line (--music-url), in its context.
#include <string>

namespace alpenglow {

struct SoundFiles {
  std::string shipped_dir;
  std::string music_url;  // ends in "/": the bank's file name is appended

  static void Set(SoundFiles files);
  static const SoundFiles& Get();
  // The music bank list's path in the shipped folder.
  std::string BankListPath() const;
};

}  // namespace alpenglow

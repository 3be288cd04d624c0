#pragma once
// Registers sound banks with the sound manager's audio: every cue of a bank becomes a cue of the
// audio under its own name, read from the bank file when it plays (music) or decoded now
// (effects, ambience). The first bank ever registered is `cueSheet`, every later one
// `cueSheet2` (replacing the one before). A bank that cannot be read registers nothing; its cues
// then play nothing.
#include <map>
#include <memory>
#include <string>

#include "sound/bank/sound_bank.h"

namespace alpenglow {

class BGMPlayer {
 public:
  static BGMPlayer& Inst();

  // Reads the bank at `path` and registers its cues under `cueSheetName`; false (logged)
  // when the bank is unusable.
  bool Register(const std::string& cueSheetName, const std::string& path);
  // Registration happens at once here; the start-up routines still ask, as a player of
  // asynchronous banks would.
  bool IsRegistering() const { return false; }
  bool IsRegistered(const std::string& cueSheetName) const { return banks_.count(cueSheetName) != 0; }
  const std::string& cueSheet() const { return cueSheet_; }
  const std::string& cueSheet2() const { return cueSheet2_; }
  // Banks and how many cues each gave, for the developer window.
  const std::map<std::string, size_t>& Registered() const { return counts_; }
  // Forgets every bank (the audio they were registered with is gone).
  void Clear();

 private:
  struct Bank {
    std::string path;
    SoundBankIndex index;
  };
  std::map<std::string, std::shared_ptr<const Bank>> banks_;
  std::map<std::string, size_t> counts_;
  std::string cueSheet_, cueSheet2_;
};

}  // namespace alpenglow

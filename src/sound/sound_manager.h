#pragma once
// The only way the game makes sound: cues by name. The music banks and the round music rules
// come with the sound work; until then requests are remembered (for tests) and logged.
#include <string>
#include <vector>

namespace alpenglow {

class SoundManager {
 public:
  static SoundManager& Inst();

  void PlayBgm(const std::string& iCue, bool iLoop = true);
  void StopBgm(float iFadeTime = 0.0f);
  void PlayEnv(const std::string& iCue, float iVolume = 1.0f);
  void StopEnv(float iFadeTime = 0.0f);
  void PlaySe(const std::string& iCue);

  const std::string& CurrentBgm() const { return bgm_; }
  const std::string& CurrentEnv() const { return env_; }
  // Every request in order, e.g. "bgm:Rest", "se:DecideCard" (tests read it).
  const std::vector<std::string>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }

 private:
  void Note(std::string entry);
  std::string bgm_;
  std::string env_;
  std::vector<std::string> history_;
};

}  // namespace alpenglow

#include "sound/sound_manager.h"

#include "core/log.h"

namespace alpenglow {

SoundManager& SoundManager::Inst() {
  static SoundManager inst;
  return inst;
}

void SoundManager::Note(std::string entry) {
  Log::Debug("sound " + entry);
  if (history_.size() > 4096) history_.erase(history_.begin(), history_.begin() + 2048);
  history_.push_back(std::move(entry));
}

void SoundManager::PlayBgm(const std::string& iCue, bool iLoop) {
  bgm_ = iCue;
  Note("bgm:" + iCue + (iLoop ? "" : " once"));
}
void SoundManager::StopBgm(float iFadeTime) {
  bgm_.clear();
  Note("stopbgm:" + std::to_string(iFadeTime));
}
void SoundManager::PlayEnv(const std::string& iCue, float iVolume) {
  env_ = iCue;
  Note("env:" + iCue + " " + std::to_string(iVolume));
}
void SoundManager::StopEnv(float iFadeTime) {
  env_.clear();
  Note("stopenv:" + std::to_string(iFadeTime));
}
void SoundManager::PlaySe(const std::string& iCue) { Note("se:" + iCue); }

}  // namespace alpenglow

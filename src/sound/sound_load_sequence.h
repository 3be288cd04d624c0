#pragma once
// The start-up scene between the language choice and the before-title screen: it mounts the
// stored music banks and offers the download of missing ones. The bank list is empty for now,
// so every bank counts as mounted and the scene passes straight on.
#include <string>
#include <vector>

#include "engine/component.h"

namespace alpenglow {

class LoadExternalMusicData {
 public:
  static LoadExternalMusicData& Inst();
  void Reset();
  // Registers the stored banks; with no bank names this ends at once.
  void MountExternalBGM();
  bool IsMountEnd() const { return mount_end_; }
  bool IsLoaded() const { return MountedCount >= static_cast<int>(externalBankFileNames.size()); }

  bool IsError = false;
  int MountedCount = 0;
  std::vector<std::string> externalBankFileNames;

 private:
  bool mount_end_ = false;
};

class SoundLoadSequence : public engine::Component {
 public:
  enum class State { WaitMount = 0, Load = 1, Exit = 2 };
  State state() const { return state_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  State state_ = State::WaitMount;
  bool exited_ = false;
};

}  // namespace alpenglow

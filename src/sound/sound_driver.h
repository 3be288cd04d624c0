#pragma once
// The sound manager's place in the world: a persistent object that gives the manager the
// game's audio and its shipped banks when it wakes, applies the settings' master volume on its
// first frame and runs the manager's per-frame step after every driver has asked for its sounds
// (LateUpdate). When it goes, the manager goes back to its own silent device.
#include "engine/component.h"

namespace alpenglow {

namespace engine {
class World;
}

class SoundManagerDriver : public engine::Component {
 public:
  static SoundManagerDriver& CreatePersistent(engine::World& world);
  // Registers effects.bank and ambience.bank from the shipped folder (SoundFiles).
  static void RegisterShippedBanks();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool volume_applied_ = false;
  int scene_observer_ = 0;
};

}  // namespace alpenglow

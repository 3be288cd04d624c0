#pragma once
// The start-up scene between the language choice and the before-title screen: it mounts the
// stored music banks and, when some are missing, opens the load window that offers the
// download; then it moves on to the before-title screen.
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class UILoadSoundWindow;

class SoundLoadSequence : public engine::Component {
 public:
  enum class State { WaitMount = 0, Load = 1, Exit = 2 };
  State state() const { return _state; }
  static SoundLoadSequence* inst();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  State _state = State::WaitMount;
  engine::Handle<UILoadSoundWindow> _window;
  bool exited_ = false;
};

}  // namespace alpenglow

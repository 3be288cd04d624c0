#pragma once
// Tells the player, once, that the save file could not be read: which file was kept aside and
// whether the game goes on from the backup or from a new record. The dialog lives with the
// persistent objects so a scene change cannot hide it.
#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class UIConfirmDialog;

class SaveNotice : public engine::Component {
 public:
  static engine::GameObject& CreatePersistent(engine::World& world);
  // A notice is waiting to be shown or is on screen.
  static bool IsPending();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Handle<UIConfirmDialog> dialog_;
};

}  // namespace alpenglow

/*
 * Gives a plain area a place in the touch focus, with an empty action because it has nothing to
 * undo.
 */
#include "ui/touch_input_item.h"

#include "ui/hover_help_system.h"
#include "ui/touch_input_system.h"

namespace alpenglow {

void TouchInputItem::Start() { id_ = TouchInputSystem::Inst().Add({}); }

void TouchInputItem::OnDestroy() {
  if (id_ != 0) TouchInputSystem::Inst().Remove(id_);
  // 0 marks it as unregistered, which OnTap checks.
  id_ = 0;
}

void TouchInputItem::Update() {
  if (tap_.Step(object())) OnTap();
}

void TouchInputItem::OnTap() {
  if (IsClearArea) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  }
  if (id_ != 0) TouchInputSystem::Inst().Touch(id_);
}

}  // namespace alpenglow

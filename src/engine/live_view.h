#pragma once
// The one live view of a kind (the battle's sequencer, the stage, the title, a dialog, ...),
// kept in its world's context: a view claims the slot when it wakes and gives it up when it
// goes, and `X::Inst()` reads the current context's. The slot holds a handle, so a view gone
// without giving it up reads as null, never as a dangling pointer.
#include "core/game_context.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"

namespace alpenglow::engine {

template <class T>
struct LiveViewSlot {
  Handle<T> view;
};

// The current context's live T, or null.
template <class T>
T* LiveView() {
  return GameContext::Current().Get<LiveViewSlot<T>>().view.Get();
}

enum class ClaimMode { KeepFirst, Replace };

// `self` becomes its world's live T; with KeepFirst only when no other live T is there.
// True when `self` is the live one afterwards.
template <class T>
bool ClaimLiveView(T& self, ClaimMode mode = ClaimMode::KeepFirst) {
  Handle<T>& slot = self.world().context().template Get<LiveViewSlot<T>>().view;
  if (mode == ClaimMode::Replace || slot.Get() == nullptr) slot = self.template HandleAs<T>();
  return slot.Get() == &self;
}

// Gives the slot up when `self` holds it; true when it did.
template <class T>
bool ReleaseLiveView(T& self) {
  Handle<T>& slot = self.world().context().template Get<LiveViewSlot<T>>().view;
  if (slot.Get() != &self) return false;
  slot = {};
  return true;
}

}  // namespace alpenglow::engine

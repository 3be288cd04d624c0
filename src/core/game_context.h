#pragma once
// What the game's code reaches by name: the run state, the sound, hover help, touch focus, the
// save system and the scene's one-of-a-kind views, one slot per kind. `Game` and the simulator's
// `SimWorld` each own one; a world keeps the context that was current when it was made, and each
// `X::Inst()` is a thin accessor reading the current context. A test that wants fresh services
// makes a context of its own: everything in it goes with it.
//
// Contexts nest: the newest living one is current (they may go in any order). Outside any (a
// test of a single widget) the process's base context answers.
#include <cstddef>
#include <vector>

namespace alpenglow {

class GameContext {
 public:
  GameContext();
  // The services go in the reverse order they were made, while this context is still current
  // (a service's destructor may reach another); then the newest context left is current.
  ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  static GameContext& Current();

  // This context's T, made (value-initialised) on first use. A slot of a pointer or handle type
  // (`Get<Stage*>()`) names the one view of a kind the scene has registered.
  template <class T>
  T& Get() {
    const std::size_t index = SlotIndex<T>();
    if (index < slots_.size() && slots_[index].object != nullptr) return *static_cast<T*>(slots_[index].object);
    T* made = new T();  // its constructor may reach other slots: the list is grown afterwards
    Keep(index, made, [](void* p) { delete static_cast<T*>(p); });
    return *made;
  }
  // T when this context has made one, else null (nothing is made).
  template <class T>
  T* Find() const {
    const std::size_t index = SlotIndex<T>();
    return index < slots_.size() ? static_cast<T*>(slots_[index].object) : nullptr;
  }

 private:
  struct Slot {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  // One number per kind, the same in every context.
  static std::size_t NextSlotIndex();
  template <class T>
  static std::size_t SlotIndex() {
    static const std::size_t index = NextSlotIndex();
    return index;
  }
  void Keep(std::size_t index, void* object, void (*destroy)(void*));

  std::vector<Slot> slots_;
  std::vector<std::size_t> made_order_;
};

}  // namespace alpenglow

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
  // Every service destroyed as the destructor does it; the context stays, empty, where it is.
  void Clear();
  // The process's own context, never current while another lives: what belongs to the process
  // rather than to one game or world (the climb recorder, read after its climb's world is gone).
  static GameContext& Base();
  // The living contexts, oldest first (the base is not among them; the last one is current).
  static const std::vector<GameContext*>& Living();
  // Whether `context` is the base or still lives (a holder that may outlive its context asks).
  static bool IsLiving(const GameContext* context);
  // Moves on whenever a context comes, goes or loses a service: a cache composed across the living
  // contexts compares it to know it still holds.
  static unsigned long long LivingSerial();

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
  // The T of the newest living context that has made one (the current one first, then the older
  // ones, then the base), else null: a setting made around a nested world (a test's override)
  // reaches into it unless the world has made its own.
  template <class T>
  static T* FindAround() {
    const std::size_t index = SlotIndex<T>();
    return static_cast<T*>(FindAround(index));
  }
  // T when this context has made one, else null (nothing is made).
  template <class T>
  T* Find() const {
    return static_cast<T*>(ObjectAt(SlotIndex<T>()));
  }
  // The base's T and then each living context's, oldest first, for those that made one: what
  // is layered across nested contexts (the presentation sets).
  template <class T, class F>
  static void ForEachAround(F&& f) {
    const std::size_t index = SlotIndex<T>();
    if (void* b = Base().ObjectAt(index)) f(*static_cast<T*>(b));
    for (GameContext* c : Living()) {
      if (void* o = c->ObjectAt(index)) f(*static_cast<T*>(o));
    }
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
  static void* FindAround(std::size_t index);
  void* ObjectAt(std::size_t index) const { return index < slots_.size() ? slots_[index].object : nullptr; }
  struct BaseTag {};
  explicit GameContext(BaseTag) {}

  std::vector<Slot> slots_;
  std::vector<std::size_t> made_order_;
};

// The one T of a kind that is not a scene object (the stage, its director, its place setter):
// the first T made while a context is current is that context's for as long as it keeps the
// claim (a member of T, declared last so it is made after T's other members and goes first).
template <class T>
class ContextClaim {
 public:
  explicit ContextClaim(T& self) : context_(&GameContext::Current()), self_(&self) {
    T*& one = context_->Get<Slot>().one;
    if (one == nullptr) one = self_;
  }
  ~ContextClaim() { Release(); }
  ContextClaim(const ContextClaim&) = delete;
  ContextClaim& operator=(const ContextClaim&) = delete;

  // Gives the slot up early (the scene object is going); a later release does nothing.
  void Release() {
    if (self_ == nullptr) return;
    T*& one = context_->Get<Slot>().one;
    if (one == self_) one = nullptr;
    self_ = nullptr;
  }
  // The current context's claimed T, or null.
  static T* Current() { return GameContext::Current().Get<Slot>().one; }

 private:
  struct Slot {
    T* one = nullptr;
  };
  GameContext* context_;
  T* self_;
};

}  // namespace alpenglow

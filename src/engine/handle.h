#pragma once
// Weak references to engine-owned things. A handle reads as gone (null) once the thing it
// names has been destroyed, so game code can keep handles across frames without dangling.
#include <memory>

namespace alpenglow::engine {

// Shared between an owned thing and the handles to it; cleared when the thing dies.
struct LifeToken {
  bool alive = true;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* ptr, std::shared_ptr<LifeToken> token) : ptr_(ptr), token_(std::move(token)) {}

  // Handles to a derived type convert to handles to its base.
  template <typename U>
  Handle(const Handle<U>& other) : ptr_(other.ptr_), token_(other.token_) {}  // NOLINT: implicit on purpose

  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // The handle was set to something that no longer exists.
  bool IsDestroyed() const { return token_ && !token_->alive; }
  bool IsSet() const { return token_ != nullptr; }
  void Reset() { ptr_ = nullptr; token_.reset(); }

  bool operator==(const Handle& o) const { return Get() == o.Get(); }

 private:
  template <typename U>
  friend class Handle;
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace alpenglow::engine

#pragma once
// Touch focus: every touchable element registers an action run when it loses focus. Touching
// one element makes every other registered element lose its hover state, so a first tap on a
// card forgets the first tap on another one.
#include <functional>
#include <map>

namespace alpenglow {

class TouchInputSystem {
 public:
  static TouchInputSystem& Inst();

  // A new id (counting up from 1) under which the action is kept; an empty action is allowed.
  int Add(std::function<void()> iCb);
  void Remove(int iID);
  void Clear();
  // Records the touch, then runs the lost-focus action of every other id.
  void Touch(int iID);

  int LastTouchIndex = 0;
  bool IsDoubleClicked = false;
  size_t Count() const { return entries_.size(); }

 private:
  std::map<int, std::function<void()>> entries_;
  int s_index = 0;
};

}  // namespace alpenglow

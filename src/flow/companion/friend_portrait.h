#pragma once
// The companion's portrait, which calls the companion on a double tap: the first tap arms it
// (and shows its help), a second tap while armed calls once; it disarms 3 seconds after the last
// tap, and no second call is possible before that.
namespace alpenglow {

class FriendPortrait {
 public:
  enum class State { Idle, Armed, Called };
  static constexpr float kDisarmAfter = 3.0f;

  // A tap: true when it asks for the call (the portrait was armed). The caller reports a call
  // that happened with Called(); a refused call leaves the portrait armed.
  bool Tap() {
    mSinceTap = 0.0f;
    if (mState == State::Idle) {
      mState = State::Armed;
      return false;
    }
    return mState == State::Armed;
  }
  void Called() { mState = State::Called; }
  void Tick(float iDelta) {
    if (mState == State::Idle) return;
    mSinceTap += iDelta;
    if (mSinceTap >= kDisarmAfter) mState = State::Idle;
  }
  void Reset() { *this = FriendPortrait{}; }

  State state() const { return mState; }
  bool Armed() const { return mState == State::Armed; }
  float SinceTap() const { return mSinceTap; }

 private:
  State mState = State::Idle;
  float mSinceTap = 0.0f;
};

}  // namespace alpenglow

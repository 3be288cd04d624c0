#pragma once
// The companion's portrait in the battle's lower left corner, object "FriendCall": the first
// tap shows how many calls remain, a second tap within three seconds calls the companion (the
// portrait's own double tap, HoverHelpSenderFriend), who deals a fresh hand. The F key taps it
// too. It looks dim while the battle would refuse the call.
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace alpenglow {

class HoverHelpSenderFriend;

class BattleFriendCallView : public engine::Component {
 public:
  static constexpr engine::Rect kArea{50.0f, 830.0f, 240.0f, 200.0f};
  static BattleFriendCallView& Create(engine::GameObject& parent);

  // The battle would take a call now.
  bool Callable() const;
  HoverHelpSenderFriend* Sender() const { return mSender.Get(); }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  engine::Handle<HoverHelpSenderFriend> mSender;
  float mClock = 0.0f;
};

}  // namespace alpenglow

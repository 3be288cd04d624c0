// The shortcuts components use: routines, timers and tweens owned by their object, and labels.
#include <gtest/gtest.h>

#include "engine/draw_components.h"
#include "engine/world.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

class Blinker : public Component {
 public:
  std::shared_ptr<int> blinks = std::make_shared<int>(0);
  bool timer_fired = false;

 protected:
  void Start() override {
    // The routine is static and gets its own share of the counter, so it never touches the
    // component itself.
    StartRoutine(Blink(blinks));
    // This callback does capture the component, so it relies on the timer being dropped together
    // with the object.
    After(0.5f, [this] { timer_fired = true; });
  }

 private:
  static Routine Blink(std::shared_ptr<int> count) {
    for (;;) {
      ++*count;
      co_await Seconds(0.1f);
    }
  }
};

TEST(ComponentHelpers, RoutineAndTimerEndWithTheObject) {
  World world;
  GameObject& o = world.CreateObject("blinker");
  auto& b = o.AddComponent<Blinker>();
  // This share keeps the count readable after the component is gone.
  std::shared_ptr<int> blinks = b.blinks;
  for (int i = 0; i < 12; ++i) world.Tick(kStep);
  // Twelve ticks make 0.2 s: one blink at the start and one after 0.1 s.
  EXPECT_EQ(*blinks, 2);
  world.Destroy(&o);
  for (int i = 0; i < 60; ++i) world.Tick(kStep);
  EXPECT_EQ(*blinks, 2);
  EXPECT_EQ(world.routines().count(), 0u);
  EXPECT_EQ(world.timers().count(), 0u);
}

TEST(ComponentHelpers, LabelsMeasureThroughTheWorldsTextSystem) {
  World world;
  TextSystem text;  // no font: the fixed-width estimate
  world.services().text = &text;
  auto& label = world.CreateObject("label").AddComponent<TextView>("ab", TextDrawOptions{20});
  // Without a font a letter counts as half the size, so two at 20 give 20 wide; the height is 1.25
  // * 20.
  EXPECT_EQ(label.PreferredSize(), Vec2(20.0f, 25.0f));
  world.services().text = nullptr;
  EXPECT_EQ(label.PreferredSize(), Vec2());
}

}  // namespace
}  // namespace alpenglow::engine

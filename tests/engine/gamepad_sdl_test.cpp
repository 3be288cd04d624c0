// The SDL side of pads, with a virtual controller SDL makes itself (no device, no window):
// it is opened when it comes in, its buttons and stick reach the input state, and what it
// held is let go when it goes away.
#include "engine/gamepad_sdl.h"

#include <gtest/gtest.h>

namespace alpenglow::engine {
namespace {

class SdlPads : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pads.Open()) GTEST_SKIP() << "no controller subsystem";
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    Pump();
  }
  void TearDown() override {
    if (device >= 0 && attached()) SDL_JoystickDetachVirtual(device);
    pads.Close();
  }
  bool attached() const { return pads.pads().size() > 0; }
  SDL_Joystick* joystick() const {
    std::vector<int> ids = pads.pads().ids();
    return ids.empty() ? nullptr : SDL_JoystickFromInstanceID(ids.front());
  }
  void Pump() {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads.Handle(e, input);
  }

  SdlGamepads pads;
  InputState input;
  int device = -1;
};

TEST_F(SdlPads, AVirtualControllerIsOpenedPressedAndLetGoWhenItLeaves) {
  ASSERT_EQ(pads.pads().size(), 1);
  EXPECT_EQ(input.pads_connected(), 1);
  SDL_Joystick* joy = joystick();
  ASSERT_NE(joy, nullptr);

  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  Pump();
  EXPECT_TRUE(input.pad_down(PadButton::A));
  EXPECT_TRUE(input.key_down("Return"));
  EXPECT_TRUE(input.key_held("Right"));
  EXPECT_EQ(input.active_pad(), pads.pads().ids().front());

  input.ClearEdges();
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
  Pump();
  EXPECT_EQ(pads.pads().size(), 0);
  EXPECT_EQ(input.pads_connected(), 0);
  EXPECT_TRUE(input.key_up("Return"));
  EXPECT_TRUE(input.key_up("Right"));
  EXPECT_FALSE(input.pad_held(PadButton::A));
}

TEST_F(SdlPads, ControllersPresentAtStartUpAreOpenedToo) {
  ASSERT_EQ(pads.pads().size(), 1);
  SdlGamepads second;  // starts while the controller is already there
  ASSERT_TRUE(second.Open());
  InputState other;
  SDL_Event e;
  while (SDL_PollEvent(&e)) second.Handle(e, other);
  EXPECT_EQ(second.pads().size(), 1);
  second.Advance(other);
  EXPECT_EQ(other.pads_connected(), 1);
  second.Close();
  EXPECT_EQ(pads.pads().size(), 1);  // the first one's pads are still open
  EXPECT_NE(joystick(), nullptr);
}

}  // namespace
}  // namespace alpenglow::engine

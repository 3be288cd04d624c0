/*
 * Checks screen fades and the group fade-in of interface elements, both with time supplied by the
 * test, so no result depends on the real clock. FadeProgress gets a start time and then later
 * times through Update; its level runs from 0, clear, to 1, covered, and a callback marks the end.
 * UIFader is ticked in a bare world and scales each element up to its own opacity.
 */
#include "shell/fade_progress.h"

#include <gtest/gtest.h>

namespace alpenglow {
namespace {

using Dir = FadeProgress::Direction;

TEST(FadeProgress, FadeInFromAFreshSystemStartsCoveredAndClears) {
  FadeProgress f;
  int ended = 0;
  f.Start(Dir::In, 0.5f, 10.0, [&] { ++ended; });
  f.Update(10.0);
  EXPECT_FLOAT_EQ(f.level(), 1.0f);
  f.Update(10.25);
  EXPECT_FLOAT_EQ(f.level(), 0.5f);
  f.Update(10.5);
  // At exactly 10.0 + 0.5 the end is not reported yet; the first update past that time does it.
  EXPECT_EQ(ended, 0);
  f.Update(10.52);
  EXPECT_FLOAT_EQ(f.level(), 0.0f);
  EXPECT_TRUE(f.done());
  EXPECT_EQ(ended, 1);
  // A second fade-in on the same system takes the whole time again, from covered.
  f.Start(Dir::In, 0.5f, 20.0);
  f.Update(20.0);
  EXPECT_FLOAT_EQ(f.level(), 1.0f);
  EXPECT_FALSE(f.done());
  f.Update(20.4);
  // 0.4 of 0.5 seconds is 80 percent of the way, which leaves a level of 0.2.
  EXPECT_NEAR(f.level(), 0.2f, 1e-5);
}

TEST(FadeProgress, ZeroLengthFadeOutCoversAtOnceAndEndsNextFrame) {
  FadeProgress f;
  int ended = 0;
  f.Start(Dir::Out, 0.0f, 5.0, [&] { ++ended; });
  f.Update(5.0);
  EXPECT_FLOAT_EQ(f.level(), 1.0f);
  EXPECT_EQ(ended, 0);
  f.Update(5.0 + 1.0 / 60.0);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(f.done());
}

TEST(FadeProgress, FadeInWhileCoveredClearsAtOnce) {
  FadeProgress f;
  f.SetLevel(1.0f);
  // A level set by hand to covered makes this fade-in skip its two seconds, unlike on a fresh
  // system, but the end still needs a later update.
  f.Start(Dir::In, 2.0f, 1.0);
  f.Update(1.0);
  EXPECT_FLOAT_EQ(f.level(), 0.0f);
  f.Update(1.01);
  EXPECT_TRUE(f.done());
}

TEST(FadeProgress, ANewFadeReplacesTheRunningOne) {
  FadeProgress f;
  int first = 0, second = 0;
  f.Start(Dir::Out, 1.0f, 0.0, [&] { ++first; });
  f.Update(0.5);
  EXPECT_FLOAT_EQ(f.level(), 0.5f);
  f.Start(Dir::Out, 1.0f, 0.5, [&] { ++second; });  // goes on from half covered
  EXPECT_FALSE(f.done());
  f.Update(0.75);
  EXPECT_FLOAT_EQ(f.level(), 0.75f);
  // The level rises by 1 per second from 0.5, so it is full at 1.0 and not at 1.5. The replaced
  // fade's callback is dropped, not called late.
  f.Update(1.2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace alpenglow

// The group fade-in of interface elements, on a bare world.
#include "engine/draw_components.h"
#include "engine/world.h"
#include "shell/ui_fader.h"

namespace alpenglow {
namespace {

TEST(UIFader, ElementsReachTheirOwnOpacityAndAClickShowsThemAtOnce) {
  engine::World world;
  engine::GameObject& group = world.CreateObject("Group");
  engine::GameObject& label = world.CreateObject("Label", &group);
  engine::TextView& text = label.AddComponent<engine::TextView>("hello");
  engine::GameObject& icon = world.CreateObject("Icon", &group);
  engine::ImageView& image = icon.AddComponent<engine::ImageView>(engine::Color{255, 255, 255, 128});
  // Added last, when the elements already have their own opacity. Those values are its targets,
  // and it hides the elements at once, before the first tick.
  group.AddComponent<UIFader>(2.0f);
  EXPECT_FLOAT_EQ(text.options().alpha, 0.0f);
  EXPECT_EQ(image.color().a, 0);
  for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60.0f);  // one second of two
  EXPECT_NEAR(text.options().alpha, 0.5f, 0.02f);
  EXPECT_NEAR(image.color().a, 64, 2);
  world.input().PressPointer();
  world.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(text.options().alpha, 1.0f);
  EXPECT_EQ(image.color().a, 128);
}

}  // namespace
}  // namespace alpenglow

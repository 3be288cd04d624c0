/*
 * Runs a table of colours through Shaded, which multiplies red, green and blue, drops the fraction
 * and holds the result between 0 and 255, while alpha stays as it was.
 */
#include "engine/color.h"

#include <gtest/gtest.h>

namespace alpenglow::engine {
namespace {

TEST(Color, ShadedScalesRedGreenBlueAndKeepsAlpha) {
  struct Case {
    Color in;
    float factor;
    Color out;
  };
  // 255 * 0.65 is 165.75, hence 165.
  const Case cases[] = {
      {{100, 200, 50, 128}, 0.5f, {50, 100, 25, 128}},
      {{255, 255, 255, 255}, 0.65f, {165, 165, 165, 255}},  // rounded down, as the pictures were drawn
      {{100, 200, 50, 128}, 1.5f, {150, 255, 75, 128}},     // brighter, held at 255
      {{100, 200, 50, 128}, 0.0f, {0, 0, 0, 128}},
      {{100, 200, 50, 128}, -1.0f, {0, 0, 0, 128}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.in.Shaded(c.factor), c.out) << "factor " << c.factor;
  }
}

}  // namespace
}  // namespace alpenglow::engine

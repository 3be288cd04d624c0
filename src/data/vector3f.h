#pragma once
// A position as the tables and the rules pass it to the screen (a gear's fly-in start).

namespace alpenglow {

struct Vector3f {
  float x = 0, y = 0, z = 0;
};

}  // namespace alpenglow

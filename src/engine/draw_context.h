#pragma once
// What a component's Draw hook gets: where its object is on screen and how opaque its group is.
#include "engine/transform2d.h"

namespace alpenglow::engine {

class Renderer;
class TextSystem;
class GameObject;

struct DrawContext {
  Renderer& renderer;
  TextSystem* text;  // null when the world has no text system
  const GameObject& object;
  Transform2D transform;  // object space → reference layout
  float alpha;            // product of the group alphas down to this object
};

}  // namespace alpenglow::engine

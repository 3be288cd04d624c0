/*
 * Destroys the device texture it owns; a headless picture has none.
 */
#include "engine/texture.h"

#include <SDL_render.h>

namespace alpenglow::engine {

Texture::~Texture() {
  if (device_) SDL_DestroyTexture(device_);
}

}  // namespace alpenglow::engine

/*
 * Carries out the engine's drawing calls on an SDL renderer and keeps tallies in counters_. Clip,
 * target and draw colour are state of the renderer itself, so each call affects the ones after it.
 * Drawing goes to the window until SetTarget picks a texture, and returns there with a null
 * target. SDL failures are logged rather than thrown, and the creating calls return null.
 */
#include "engine/sdl_render_backend.h"

#include <SDL.h>

#include "engine/engine_log.h"

namespace alpenglow::engine {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  // Triangles without a texture blend by this mode, and SDL's default is no blending, so
  // translucent shapes would come out solid.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::OutputSize(int& width, int& height) const {
  // When SDL cannot tell the size, a fixed one is used, so callers never work with unset values.
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    width = 1920;
    height = 1080;
  }
}

void SdlRenderBackend::Clear(Color c) {
  // Also ends any clip left from earlier drawing, so it does not cut what is drawn after the
  // clear.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  ++counters_.clears;
}

void SdlRenderBackend::SetClip(const std::optional<PixelRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::Geometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  // Our vertex is laid out like SDL's (two floats, four bytes of colour, two floats), so SDL
  // reads the list in place through strides.
  static_assert(sizeof(Color) == sizeof(SDL_Color), "colour layout");
  static_assert(sizeof(Vec2) == sizeof(SDL_FPoint), "point layout");
  // front() on an empty list would be undefined behaviour.
  if (vertices.empty()) return;
  const int stride = static_cast<int>(sizeof(Vertex));
  const Vertex& first = vertices.front();
  SDL_Texture* tex = texture ? texture->device() : nullptr;
  // Each pointer starts at a field of the first vertex and steps by the size of a whole Vertex, so
  // nothing is copied.
  if (SDL_RenderGeometryRaw(renderer_, tex, &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                            stride, &first.uv.x, stride, static_cast<int>(vertices.size()), indices.data(),
                            static_cast<int>(indices.size()), sizeof(int)) != 0) {
    Log::Error(std::string("draw: ") + SDL_GetError());
  }
  ++counters_.batches;
  counters_.vertices += static_cast<long long>(vertices.size());
  counters_.indices += static_cast<long long>(indices.size());
}

void SdlRenderBackend::Present() {
  // SDL leaves the back buffer undefined after this, so the next frame has to be drawn in full.
  SDL_RenderPresent(renderer_);
  ++counters_.presents;
}

TexturePtr SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error(std::string("texture: ") + SDL_GetError());
    return nullptr;
  }
  // Rows are tightly packed at four bytes a pixel, in the order R, G, B, A: a 256 pixel wide image
  // has rows of 1024 bytes.
  SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  ++counters_.textures_created;
  return std::make_shared<Texture>(width, height, t);
}

TexturePtr SdlRenderBackend::CreateTarget(int width, int height) {
  if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer_)) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    Log::Error(std::string("render target: ") + SDL_GetError());
    return nullptr;
  }
  // Shapes blended into a clear texture leave premultiplied colour; drawn back "over" that way.
  static const SDL_BlendMode kPremultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Red 255 at alpha 128 is stored as about 128; adding it as it is keeps that, while ordinary
  // blending would halve it again to 64. Renderers that refuse the custom mode get ordinary
  // blending.
  if (SDL_SetTextureBlendMode(t, kPremultiplied) != 0) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // A new target's content is undefined, so it is cleared to transparent. The previous target is
  // put back, so a target can be created in the middle of drawing.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  ++counters_.targets_created;
  return std::make_shared<Texture>(width, height, t);
}

bool SdlRenderBackend::SetTarget(const Texture* target) {
  ++counters_.target_switches;
  if (SDL_SetRenderTarget(renderer_, target ? target->device() : nullptr) != 0) {
    Log::Error(std::string("render target: ") + SDL_GetError());
    return false;
  }
  return true;
}

// Clears whatever target is current to full transparency, so SetTarget has to come first.
void SdlRenderBackend::ClearTarget() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  ++counters_.clears;
}

// Reads the current target, so it belongs after drawing and before Present. The size is filled in
// even when reading fails.
bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  OutputSize(width, height);
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
    Log::Error(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace alpenglow::engine

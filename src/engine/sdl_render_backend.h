/*
 * Declares the backend that draws through an SDL_Renderer made elsewhere; a forward declaration is
 * enough, so including this does not pull in SDL's headers.
 */
#pragma once
// Hands triangles to an SDL renderer.
#include "engine/render_backend.h"

struct SDL_Renderer;

namespace alpenglow::engine {

class SdlRenderBackend : public RenderBackend {
 public:
  explicit SdlRenderBackend(SDL_Renderer* renderer);

  bool headless() const override { return false; }
  void OutputSize(int& width, int& height) const override;
  void Clear(Color color) override;
  void SetClip(const std::optional<PixelRect>& clip) override;
  void Geometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
  void Present() override;
  TexturePtr CreateTexture(int width, int height, const uint8_t* rgba) override;
  TexturePtr CreateTarget(int width, int height) override;
  bool SetTarget(const Texture* target) override;
  void ClearTarget() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  SDL_Renderer* sdl() const { return renderer_; }

 private:
  // Borrowed, not owned: nothing here destroys it, so whoever created the renderer must keep it
  // alive longer than this object.
  SDL_Renderer* renderer_;
};

}  // namespace alpenglow::engine

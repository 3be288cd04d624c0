#pragma once
// A picture the renderer can draw. On the window back end it holds a device texture; headless
// it only knows its size.
#include <memory>

struct SDL_Texture;

namespace alpenglow::engine {

class Texture {
 public:
  Texture(int width, int height, SDL_Texture* device = nullptr) : width_(width), height_(height), device_(device) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* device() const { return device_; }
  // Bytes the picture takes (RGBA), for cache budgets.
  size_t bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

 private:
  int width_;
  int height_;
  SDL_Texture* device_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace alpenglow::engine

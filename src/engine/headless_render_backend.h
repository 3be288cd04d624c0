/*
 * Draw calls become additions to the inherited counters_, while size, clip and target are only
 * remembered for their getters. Textures are real objects with a size but receive no pixels here.
 */
#pragma once
// Draws nothing: counts what it is given, so tests can check what a scene drew.
#include "engine/render_backend.h"

namespace alpenglow::engine {

class HeadlessRenderBackend : public RenderBackend {
 public:
  explicit HeadlessRenderBackend(int width = 1920, int height = 1080) : width_(width), height_(height) {}

  bool headless() const override { return true; }
  void OutputSize(int& width, int& height) const override {
    width = width_;
    height = height_;
  }
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void Clear(Color) override { ++counters_.clears; }
  void SetClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
  void Geometry(const Texture*, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override {
    // A call counts as one batch even when its lists are empty.
    ++counters_.batches;
    counters_.vertices += static_cast<long long>(vertices.size());
    counters_.indices += static_cast<long long>(indices.size());
  }
  void Present() override { ++counters_.presents; }
  TexturePtr CreateTexture(int width, int height, const uint8_t*) override {
    // A size of zero or less gives null and leaves the counter alone, so only textures really made
    // are counted.
    if (width <= 0 || height <= 0) return nullptr;
    ++counters_.textures_created;
    return std::make_shared<Texture>(width, height);
  }
  TexturePtr CreateTarget(int width, int height) override {
    if (width <= 0 || height <= 0) return nullptr;
    ++counters_.targets_created;
    return std::make_shared<Texture>(width, height);
  }
  bool SetTarget(const Texture* target) override {
    // The pointer is kept without ownership, and setting the same target again still counts as a
    // switch.
    target_ = target;
    ++counters_.target_switches;
    return true;
  }
  // Adds to the same counter as Clear, so the two cannot be told apart in the totals.
  void ClearTarget() override { ++counters_.clears; }
  const Texture* target() const { return target_; }
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  const std::optional<PixelRect>& clip() const { return clip_; }

 private:
  int width_;
  int height_;
  std::optional<PixelRect> clip_;
  const Texture* target_ = nullptr;
};

}  // namespace alpenglow::engine

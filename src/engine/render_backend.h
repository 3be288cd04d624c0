#pragma once
// The device side of drawing, in window pixels. The window back end hands triangles to SDL;
// the headless one counts them. Everything above this (shapes, layout, batching, text) is
// shared by both.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/texture.h"
#include "engine/vertex.h"

namespace alpenglow::engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct BackendCounters {
  long long clears = 0;
  long long batches = 0;   // geometry submissions
  long long vertices = 0;
  long long indices = 0;
  long long presents = 0;
  long long textures_created = 0;
  long long targets_created = 0;
  long long target_switches = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual bool headless() const = 0;
  // Size of the drawing surface in pixels.
  virtual void OutputSize(int& width, int& height) const = 0;
  virtual void Clear(Color color) = 0;
  virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
  // Triangles (three indices each) in window pixels, untextured when texture is null.
  virtual void Geometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) = 0;
  virtual void Present() = 0;
  // A texture from tightly packed RGBA pixels (byte order R, G, B, A).
  virtual TexturePtr CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  // A texture that can be drawn into (its pixels start clear). It is drawn back with
  // premultiplied blending, which is what blending into a clear texture leaves. Null when the
  // device cannot draw into textures.
  virtual TexturePtr CreateTarget(int width, int height) = 0;
  // Where drawing goes: a target texture, or the window (null). Clears nothing.
  virtual bool SetTarget(const Texture* target) = 0;
  // Clears the current target (the whole of it) to transparent.
  virtual void ClearTarget() = 0;
  // The pixels drawn so far this frame (RGBA); false when there is no picture.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

  const BackendCounters& counters() const { return counters_; }
  void ResetCounters() { counters_ = {}; }

 protected:
  BackendCounters counters_;
};

}  // namespace alpenglow::engine

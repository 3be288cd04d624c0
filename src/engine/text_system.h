#pragma once
// Text for game code: rich text parsed, laid out and drawn with cached textures. Unchanged
// text is neither laid out nor rendered again; least recently used entries are evicted.
// Without any font, measuring falls back to a fixed-width estimate (logged once) and drawing
// draws nothing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/font_locator.h"
#include "engine/geometry.h"
#include "engine/lru_cache.h"
#include "engine/text_layout.h"
#include "engine/texture.h"
#include "engine/transform2d.h"
#include "engine/ttf_fonts.h"

namespace alpenglow::engine {

class Renderer;
class RenderBackend;

struct TextDrawOptions {
  int size = 32;  // reference-layout pixels
  Color color = Color::White();
  bool bold = false;
  float max_width = 0.0f;  // wrap width; 0: no wrapping
  TextAlign align = TextAlign::Left;
  float line_spacing = 1.0f;
  float alpha = 1.0f;
  Vec2 pivot{0.0f, 0.0f};  // which point of the block sits at the position (0,0 top left, 0.5,0.5 centre)
};

struct TextStats {
  long long layout_hits = 0;
  long long layout_misses = 0;
  long long texture_hits = 0;
  long long texture_renders = 0;
};

class TextSystem {
 public:
  // Budgets: laid-out blocks kept, and bytes of text textures kept.
  explicit TextSystem(size_t layout_budget = 2048, size_t texture_bytes = 64u << 20);
  TextSystem(const TextSystem&) = delete;
  TextSystem& operator=(const TextSystem&) = delete;
  ~TextSystem();

  // Finds and opens a Japanese-capable font (the override file first, when set). False when
  // none was found; the fallback measurer is used then.
  bool Init(const std::string& font_override = {});
  bool has_font() const { return fonts_.is_open(); }
  const FontFile& font_file() const { return fonts_.regular(); }
  TextMeasurer& measurer();

  // Marks the start of a frame; entries used in the current frame are never evicted.
  void NewFrame() { ++frame_; }

  const TextLayout& Layout(std::string_view rich_text, const TextDrawOptions& options);
  // Width and height of the laid-out block.
  Vec2 Measure(std::string_view rich_text, const TextDrawOptions& options);

  // Draws the block with its pivot point at `position`.
  void Draw(Renderer& renderer, std::string_view rich_text, Vec2 position, const TextDrawOptions& options);
  // Draws the block in the space of `transform`, pivot point at that space's origin.
  void DrawTransformed(Renderer& renderer, std::string_view rich_text, const Transform2D& transform,
                       const TextDrawOptions& options);

  const TextStats& stats() const { return stats_; }
  size_t cached_textures() const { return textures_.size(); }
  size_t cached_layouts() const { return layouts_.size(); }
  long long texture_evictions() const { return textures_.evictions(); }
  void ClearCaches();

 private:
  struct LayoutKey {
    std::string text;
    TextStyle base;
    TextLayoutOptions options;
    bool operator==(const LayoutKey&) const = default;
  };
  struct LayoutKeyHash {
    size_t operator()(const LayoutKey& k) const;
  };
  struct TextureKey {
    std::string text;
    TextStyle style;  // size here is the raster size in window pixels
    bool operator==(const TextureKey&) const = default;
  };
  struct TextureKeyHash {
    size_t operator()(const TextureKey& k) const;
  };

  // The rendered texture of one piece, or null (no font, empty text).
  TexturePtr PieceTexture(RenderBackend& backend, const std::string& text, const TextStyle& raster_style);
  void WarnNoFontOnce();

  TtfFonts fonts_;
  FixedWidthMeasurer fallback_;
  bool warned_ = false;
  long long frame_ = 0;
  LruCache<LayoutKey, TextLayout, LayoutKeyHash> layouts_;
  LruCache<TextureKey, TexturePtr, TextureKeyHash> textures_;
  TextStats stats_;
};

}  // namespace alpenglow::engine

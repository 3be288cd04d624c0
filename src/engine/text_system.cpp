/*
 * Turns rich text into textured quads in two cached stages. Layout parses and measures a string in
 * reference pixels and keeps the resulting lines of pieces; DrawTransformed walks those pieces,
 * gets a bitmap for each from PieceTexture at window resolution, and passes it to the renderer
 * scaled back to reference size. Both caches are stamped with frame_, which the caller advances
 * through NewFrame. Init has to succeed before text can appear on screen, while measuring works
 * earlier through fallback_.
 */
#include "engine/text_system.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/engine_log.h"
#include "engine/renderer.h"

namespace alpenglow::engine {
namespace {

// The shifted seed makes the result depend on order, so the same values combined in another
// sequence hash differently.
size_t HashCombine(size_t seed, size_t v) { return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

size_t HashStyle(size_t h, const TextStyle& s) {
  h = HashCombine(h, static_cast<size_t>(s.size));
  // Packs the four 8-bit channels into one number: r 255, g 128, b 0, a 255 becomes 0xFF8000FF.
  h = HashCombine(h, (static_cast<size_t>(s.color.r) << 24) | (static_cast<size_t>(s.color.g) << 16) |
                 (static_cast<size_t>(s.color.b) << 8) | s.color.a);
  return HashCombine(h, (s.bold ? 1u : 0u) | (s.italic ? 2u : 0u));
}

}  // namespace

// Equal keys must hash equally, so only fields that operator== also compares may be mixed in.
size_t TextSystem::LayoutKeyHash::operator()(const LayoutKey& k) const {
  size_t h = HashStyle(std::hash<std::string>()(k.text), k.base);
  h = HashCombine(h, std::hash<float>()(k.options.max_width));
  h = HashCombine(h, static_cast<size_t>(k.options.align));
  return HashCombine(h, std::hash<float>()(k.options.line_spacing));
}

size_t TextSystem::TextureKeyHash::operator()(const TextureKey& k) const {
  return HashStyle(std::hash<std::string>()(k.text), k.style);
}

TextSystem::TextSystem(size_t layout_budget, size_t texture_bytes) : layouts_(layout_budget), textures_(texture_bytes) {}

TextSystem::~TextSystem() {
  // Textures first: they belong to the renderer, fonts to SDL_ttf.
  textures_.Clear();
}

bool TextSystem::Init(const std::string& font_override) {
  std::optional<FontFile> regular = FindJapaneseFont(font_override, false);
  if (!regular) {
    WarnNoFontOnce();
    return false;
  }
  // A separate bold file only when there is no override and fontconfig has a true bold face.
  std::optional<FontFile> bold;
  // With an override, bold stays empty and bold text is emboldened from the override file itself.
  if (font_override.empty()) {
    bold = FindJapaneseFont({}, true);
    // The bold search can return the regular face again. Keeping it would make bold text look
    // regular, because TtfFonts::Get emboldens only when there is no bold file.
    if (bold && bold->path == regular->path && bold->face_index == regular->face_index) bold.reset();
  }
  if (!fonts_.Open(*regular, bold)) {
    WarnNoFontOnce();
    return false;
  }
  Log::Info("font: " + regular->path);
  // Layouts made before this point may hold fallback widths, which would be wrong for the font
  // just opened.
  ClearCaches();
  return true;
}

void TextSystem::WarnNoFontOnce() {
  if (warned_) return;
  warned_ = true;
  Log::Warning("no Japanese-capable font found; text is measured with a fixed-width estimate");
}

TextMeasurer& TextSystem::measurer() {
  if (fonts_.is_open()) return fonts_;
  WarnNoFontOnce();
  return fallback_;
}

void TextSystem::ClearCaches() {
  layouts_.Clear();
  textures_.Clear();
}

const TextLayout& TextSystem::Layout(std::string_view rich_text, const TextDrawOptions& o) {
  // Alpha and pivot stay out of the key because they are applied at draw time, so fading or
  // re-anchoring a text reuses its layout. Colour is in it because the pieces carry their style.
  LayoutKey key{std::string(rich_text), TextStyle{o.color, o.size, o.bold, false}, {o.max_width, o.align, o.line_spacing}};
  if (TextLayout* hit = layouts_.Find(key, frame_)) {
    ++stats_.layout_hits;
    return *hit;
  }
  ++stats_.layout_misses;
  std::vector<TextRun> runs = ParseRichText(rich_text, key.base);
  TextLayout layout = LayoutText(runs, key.base, measurer(), key.options);
  // Each block costs 1, so the layout budget counts blocks, not bytes.
  return layouts_.Put(key, std::move(layout), 1, frame_);
}

Vec2 TextSystem::Measure(std::string_view rich_text, const TextDrawOptions& options) {
  // Shares the cache with drawing, so measuring a text and then drawing it with the same options
  // normally lays it out once.
  const TextLayout& l = Layout(rich_text, options);
  return {l.width, l.height};
}

TexturePtr TextSystem::PieceTexture(RenderBackend& backend, const std::string& text, const TextStyle& raster) {
  if (text.empty() || !fonts_.is_open()) return nullptr;
  TextureKey key{text, raster};
  if (TexturePtr* hit = textures_.Find(key, frame_)) {
    ++stats_.texture_hits;
    return *hit;
  }
  ++stats_.texture_renders;
  TexturePtr texture;
  if (TTF_Font* font = fonts_.Get(raster.size, raster.bold, raster.italic)) {
    SDL_Color c{raster.color.r, raster.color.g, raster.color.b, raster.color.a};
    if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), c)) {
      // CreateTexture is given tightly packed RGBA bytes, so the surface is first brought to that
      // byte order.
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0)) {
        std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
        SDL_LockSurface(rgba);
        for (int row = 0; row < rgba->h; ++row) {
          // Copies row by row because pitch can exceed the visible width: a row 5 pixels wide
          // fills 20 bytes, but the next may start later.
          std::memcpy(pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4,
                      static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                      static_cast<size_t>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
        texture = backend.CreateTexture(rgba->w, rgba->h, pixels.data());
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(drawn);
    }
  }
  // A failed render is cached too, so a bad string is not retried every frame.
  size_t cost = texture ? texture->bytes() : 64;
  // A null texture is charged 64 bytes, so failed renders also use up the budget.
  return textures_.Put(key, texture, cost, frame_);
}

void TextSystem::Draw(Renderer& renderer, std::string_view rich_text, Vec2 position, const TextDrawOptions& options) {
  DrawTransformed(renderer, rich_text, Transform2D::Make(position, {1.0f, 1.0f}, 0.0f), options);
}

void TextSystem::DrawTransformed(Renderer& renderer, std::string_view rich_text, const Transform2D& transform,
                                 const TextDrawOptions& options) {
  ++renderer.mutable_counters().texts;
  if (rich_text.empty() || options.alpha <= 0.0f) return;
  const TextLayout& layout = Layout(rich_text, options);
  if (!fonts_.is_open()) return;
  // With a wrap width, the pivot refers to the full wrap box, not the text inside it: max_width
  // 400 and pivot.x 0.5 put the left edge at -200.
  float box_w = options.max_width > 0.0f ? options.max_width : layout.width;
  Vec2 origin{-box_w * options.pivot.x, -layout.height * options.pivot.y};
  // Render at window resolution so text stays sharp at any window size.
  Vec2 scale = transform.Scale();
  // Takes the larger axis scale, so unevenly stretched text has enough pixels along its longer
  // direction.
  float pixels_per_unit = renderer.view().scale * std::max(scale.x, scale.y);
  if (pixels_per_unit <= 0.0f) return;
  for (const LayoutLine& line : layout.lines) {
    for (const LayoutPiece& piece : line.pieces) {
      TextStyle raster = piece.style;
      // Size 32 with a view scale of 1.5 and a transform scale of 2 is rasterized at 96. The lower
      // bound of 1 keeps tiny text from reaching size 0, which would also break the division
      // below.
      raster.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(piece.style.size) * pixels_per_unit)));
      TexturePtr tex = PieceTexture(renderer.backend(), piece.text, raster);
      if (!tex) continue;
      // Undoes the enlargement, since the renderer applies the transform again: 32 / 96 gives 1/3,
      // so a texture 300 pixels wide covers 100 local units.
      float k = static_cast<float>(piece.style.size) / static_cast<float>(raster.size);
      Rect local{origin.x + piece.x, origin.y + line.y + piece.y, static_cast<float>(tex->width()) * k,
                 static_cast<float>(tex->height()) * k};
      TextureDraw how;
      how.alpha = options.alpha;
      renderer.DrawTexture(*tex, transform, local, how);
    }
  }
}

}  // namespace alpenglow::engine

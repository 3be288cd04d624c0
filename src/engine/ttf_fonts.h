#pragma once
// One font file opened with SDL_ttf at the sizes and styles asked for. Needs no window.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/font_locator.h"
#include "engine/rich_text.h"
#include "engine/text_measurer.h"

typedef struct _TTF_Font TTF_Font;

namespace alpenglow::engine {

class TtfFonts : public TextMeasurer {
 public:
  TtfFonts() = default;
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;
  ~TtfFonts() override;

  // Opens the regular file (and a bold one, when given); false when the regular one fails.
  bool Open(const FontFile& regular, const std::optional<FontFile>& bold);
  bool is_open() const { return !regular_.path.empty(); }
  const FontFile& regular() const { return regular_; }

  // The font for a pixel size and style, or null. One face per style is opened and resized on
  // demand (a face per size held a copy of the font's tables each: hundreds of MB for a CJK
  // font), so the pointer is good for this size only until the next call.
  TTF_Font* Get(int pixel_size, bool bold, bool italic);
  // How many faces are open (one per style asked for).
  size_t open_faces() const { return open_.size(); }

  float Width(std::string_view utf8, const TextStyle& style) override;
  float LineHeight(int size) override;
  float Ascent(int size) override;

 private:
  FontFile regular_;
  std::optional<FontFile> bold_;
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  std::map<std::tuple<bool, bool>, Face> open_;
  bool ttf_started_ = false;
};

}  // namespace alpenglow::engine

/*
 * Measures text with SDL_ttf and hands out sized faces for rendering. Open starts the library and
 * records the files; Get then opens a face on first use of a bold/italic pair and resizes it for
 * later requests. Width, LineHeight and Ascent go through Get and fall back to estimates when it
 * returns null.
 */
#include "engine/ttf_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/engine_log.h"

namespace alpenglow::engine {

TtfFonts::~TtfFonts() {
  for (auto& [key, face] : open_) {
    // Faces must be closed before TTF_Quit shuts the library down.
    if (face.font) TTF_CloseFont(face.font);
  }
  open_.clear();
  if (ttf_started_) TTF_Quit();
}

bool TtfFonts::Open(const FontFile& regular, const std::optional<FontFile>& bold) {
  if (!ttf_started_) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("font: SDL_ttf could not start: ") + TTF_GetError());
      return false;
    }
    ttf_started_ = true;
  }
  TTF_Font* probe = TTF_OpenFontIndex(regular.path.c_str(), 16, regular.face_index);
  if (!probe) {
    Log::Error("font: cannot open " + regular.path + ": " + TTF_GetError());
    return false;
  }
  // The probe only proves that the regular file opens. regular_ is assigned after it, so a failed
  // first Open leaves is_open() false.
  TTF_CloseFont(probe);
  regular_ = regular;
  bold_ = bold;
  return true;
}

TTF_Font* TtfFonts::Get(int pixel_size, bool bold, bool italic) {
  if (!is_open()) return nullptr;
  pixel_size = std::clamp(pixel_size, 1, 1024);
  // Size is not part of the key, so there are at most four faces.
  const auto key = std::make_tuple(bold, italic);
  auto it = open_.find(key);
  if (it == open_.end()) {
    const FontFile& file = bold && bold_ ? *bold_ : regular_;
    Face face;
    face.font = TTF_OpenFontIndex(file.path.c_str(), pixel_size, file.face_index);
    face.size = pixel_size;
    if (!face.font) {
      Log::Error("font: cannot open " + file.path + " at size " + std::to_string(pixel_size) + ": " + TTF_GetError());
    } else {
      int style = TTF_STYLE_NORMAL;
      if (bold && !bold_) style |= TTF_STYLE_BOLD;  // no bold file: let SDL_ttf embolden
      if (italic) style |= TTF_STYLE_ITALIC;
      TTF_SetFontStyle(face.font, style);
    }
    // A face that failed to open is stored as null, so the error is logged once and not on each
    // request.
    it = open_.emplace(key, face).first;
  }
  Face& face = it->second;
  if (face.font && face.size != pixel_size) {
    if (TTF_SetFontSize(face.font, pixel_size) != 0) {
      Log::Error("font: cannot set size " + std::to_string(pixel_size) + ": " + TTF_GetError());
      return nullptr;
    }
    face.size = pixel_size;
  }
  return face.font;
}

float TtfFonts::Width(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return 0.0f;
  TTF_Font* font = Get(style.size, style.bold, style.italic);
  if (!font) return FixedWidthMeasurer().Width(utf8, style);
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string copy(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return FixedWidthMeasurer().Width(utf8, style);
  return static_cast<float>(w);
}

float TtfFonts::LineHeight(int size) {
  TTF_Font* font = Get(size, false, false);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size) * 1.25f;
}

float TtfFonts::Ascent(int size) {
  TTF_Font* font = Get(size, false, false);
  return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(size);
}

}  // namespace alpenglow::engine

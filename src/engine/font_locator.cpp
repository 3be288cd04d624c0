/*
 * Looks for a font in stages: the override file, then a named family, then whatever fontconfig
 * ranks best for Japanese. Fontconfig answers with its nearest font even when nothing really fits,
 * so FromPattern checks each answer for a probe character.
 */
#include "engine/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "engine/engine_log.h"

namespace alpenglow::engine {
namespace {

// A character every Japanese font has: HIRAGANA LETTER A.
constexpr FcChar32 kProbe = 0x3042;

// The file string belongs to the pattern, so it is copied into FontFile before Match destroys that
// pattern. A font that reports no character set is accepted, and a missing index means face 0.
std::optional<FontFile> FromPattern(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset &&
      !FcCharSetHasChar(charset, kProbe)) {
    return std::nullopt;
  }
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(file), index};
}

std::optional<FontFile> Match(const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // A preference, not a filter: without a bold face, a regular one can come back.
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Fontconfig expects both substitutions to be done before FcFontMatch.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(nullptr, pattern, &result);
  std::optional<FontFile> found;
  if (font && result == FcResultMatch) found = FromPattern(font);
  if (font) FcPatternDestroy(font);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

std::optional<FontFile> FindJapaneseFont(const std::string& override_path, bool bold) {
  if (!override_path.empty()) {
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // found.
    std::error_code ec;
    if (std::filesystem::is_regular_file(override_path, ec)) return FontFile{override_path, 0};
    Log::Warning("font file " + override_path + " not found; looking for an installed font");
  }
  if (!FcInit()) {
    Log::Warning("fontconfig could not start");
    return std::nullopt;
  }
  if (auto f = Match("Noto Sans CJK JP", bold)) return f;
  return Match(nullptr, bold);
}

}  // namespace alpenglow::engine

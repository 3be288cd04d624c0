#pragma once
// Finds a font file that covers Japanese through fontconfig.
#include <optional>
#include <string>

namespace alpenglow::engine {

struct FontFile {
  std::string path;
  int face_index = 0;  // face within a collection file (.ttc)
};

// The override file when it is given and exists; otherwise "Noto Sans CJK JP" or any font that
// covers Japanese (bold weight when asked). Nothing when no such font is installed.
std::optional<FontFile> FindJapaneseFont(const std::string& override_path, bool bold = false);

}  // namespace alpenglow::engine

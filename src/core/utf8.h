#pragma once
// Minimal UTF-8 walking for text layout.
#include <string>
#include <string_view>

namespace alpenglow {

// Decodes the code point at byte `pos`, stores its byte length in `length` (at least 1).
// Malformed bytes read as U+FFFD one byte at a time.
char32_t DecodeUtf8At(std::string_view text, size_t pos, size_t& length);
void AppendUtf8(std::string& out, char32_t cp);
size_t CountCodepoints(std::string_view text);

// Characters drawn about one em wide: CJK, kana, full-width forms.
bool IsWideCodepoint(char32_t cp);

}  // namespace alpenglow

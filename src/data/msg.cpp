/*
 * Fills numbered placeholders in a text with values stored beforehand. Set writes a value into the
 * list held by the current GameContext, and Get counts the placeholders in a text, then copies it
 * with the values put in. Get clears nothing, so a value stays until Set overwrites it or
 * Initialize blanks all three.
 */
#include "data/msg.h"

#include "core/game_context.h"
#include "core/log.h"

namespace alpenglow {
namespace {

struct MsgValues {
  // Three slots exist even before Initialize runs, so an early Get finds empty strings instead of
  // reading out of range.
  std::vector<std::string> values = std::vector<std::string>(3);
};

}  // namespace

std::vector<std::string>& Msg::Data() { return GameContext::Current().Get<MsgValues>().values; }

void Msg::Initialize() { Data().assign(3, std::string()); }

void Msg::Set(int iIndex, const std::string& iStr) {
  if (iIndex < 0 || iIndex >= static_cast<int>(Data().size())) {
    Log::Error("Msg.Set: no placeholder " + std::to_string(iIndex));
    return;
  }
  Data()[iIndex] = iStr;
}

void Msg::Set(int iIndex, int iValue) { Set(iIndex, std::to_string(iValue)); }

std::string Msg::Get(const std::string& iStr) {
  if (iStr.empty()) return "";
  auto is_placeholder = [&iStr](size_t i) {
    return i + 2 < iStr.size() && iStr[i] == '{' && iStr[i + 1] >= '0' && iStr[i + 1] <= '9' && iStr[i + 2] == '}';
  };
  int count = 0;
  for (size_t i = 0; i < iStr.size(); ++i) {
    if (is_placeholder(i)) ++count;
  }
  // Every digit counts, so "{0} {5}" has two; a plural choice does not, so a text holding nothing
  // else comes back unchanged.
  if (count != 1 && count != 2) return iStr;

  // Only "{0}" and "{1}" have values; a lone "{1}" or "{2}" stays as written.
  auto filled = [count](char digit) { return digit == '0' || (count == 2 && digit == '1'); };
  const std::vector<std::string>& values = Data();
  std::string out;
  out.reserve(iStr.size() + 16);
  for (size_t i = 0; i < iStr.size(); ++i) {
    if (is_placeholder(i) && filled(iStr[i + 1])) {
      out += values[iStr[i + 1] - '0'];
      i += 2;
      continue;
    }
    // A plural choice "{0|card|cards}" takes the first form for a value of 1 or -1.
    if (iStr[i] == '{' && i + 2 < iStr.size() && filled(iStr[i + 1]) && iStr[i + 2] == '|') {
      const size_t bar = iStr.find('|', i + 3);
      const size_t close = iStr.find('}', i + 3);
      // The bar must come before the brace, or it belongs to later text.
      if (bar != std::string::npos && close != std::string::npos && bar < close) {
        const std::string& v = values[iStr[i + 1] - '0'];
        const bool one = v == "1" || v == "-1";
        // With the value "1", "Draw {0} {0|card|cards}" becomes "Draw 1 card".
        out += one ? iStr.substr(i + 3, bar - i - 3) : iStr.substr(bar + 1, close - bar - 1);
        i = close;
        continue;
      }
    }
    out.push_back(iStr[i]);
  }
  return out;
}

}  // namespace alpenglow

#pragma once
// The current display language. Every text accessor reads `Lang::Now` when it is called.
#include <cstdint>

#include "data/enum_info.h"

namespace alpenglow {

struct Lang {
  enum class Type : int32_t { Jp = 0, En = 1 };
  // Jp at program start; set from the save's settings at the title, by the first-start
  // language choice and by the settings window.
  static Type Now;

  // Chooses between a Japanese text and its English twin; no fallback from an empty English text.
  template <typename S>
  static const S& Pick(const S& jp, const S& en) {
    return Now == Type::Jp ? jp : en;
  }
};

#define ALPENGLOW_LANG_TYPE_LIST(X) X(Jp) X(En)
ALPENGLOW_ENUM_INFO(Lang::Type, "Lang.Type", ALPENGLOW_LANG_TYPE_LIST)

}  // namespace alpenglow

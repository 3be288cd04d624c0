#pragma once
// The current display language. Every text accessor reads `Lang::Now` when it is called.
// The language is the game's, kept by the current context (contexts made inside see it unless
// they set their own); `Lang::Now` reads and sets it there as if it were a plain value.
#include <cstdint>

#include "data/enum_info.h"

namespace alpenglow {

struct Lang {
  enum class Type : int32_t { Jp = 0, En = 1 };

  // Reads and sets the current context's language.
  struct Setting {
    operator Type() const { return Get(); }
    const Setting& operator=(Type iLang) const {
      Set(iLang);
      return *this;
    }
    static Type Get();
    static void Set(Type iLang);
  };
  // Jp in a fresh context; set from the save's settings at the title, by the first-start
  // language choice and by the settings window.
  static constexpr Setting Now{};

  // Chooses between a Japanese text and its English twin; no fallback from an empty English text.
  template <typename S>
  static const S& Pick(const S& jp, const S& en) {
    return Setting::Get() == Type::Jp ? jp : en;
  }
};

#define ALPENGLOW_LANG_TYPE_LIST(X) X(Jp) X(En)
ALPENGLOW_ENUM_INFO(Lang::Type, "Lang.Type", ALPENGLOW_LANG_TYPE_LIST)

}  // namespace alpenglow

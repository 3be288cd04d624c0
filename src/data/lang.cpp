/*
 * Stores the display language per context: a read searches from the current context outward and
 * falls back to Jp, while a write changes the current context's own setting.
 */
#include "data/lang.h"

#include "core/game_context.h"

namespace alpenglow {
namespace {

struct LanguageSetting {
  Lang::Type lang = Lang::Type::Jp;
};

}  // namespace

Lang::Type Lang::Setting::Get() {
  const LanguageSetting* s = GameContext::FindAround<LanguageSetting>();
  return s != nullptr ? s->lang : Lang::Type::Jp;
}

void Lang::Setting::Set(Lang::Type iLang) { GameContext::Current().Get<LanguageSetting>().lang = iLang; }

}  // namespace alpenglow

/*
 * Supplies the shared do-nothing view, created on the first call.
 */
#include "battle/rules_view.h"

namespace alpenglow {

RulesView& RulesView::Silent() {
  static RulesView silent;
  return silent;
}

}  // namespace alpenglow

#include "flow/flow_views.h"

#include "engine/app.h"

namespace alpenglow {
namespace {

std::optional<bool>& Forced() {
  static std::optional<bool> forced;
  return forced;
}

}  // namespace

FlowViewHooks& FlowViews() {
  static FlowViewHooks hooks;
  return hooks;
}

// The views library fills every slot at once.
bool FlowViewsInstalled() { return FlowViews().AttachWinView != nullptr; }

bool FlowWindowViews() {
  if (Forced()) return *Forced();
  engine::App* app = engine::App::Current();
  return app != nullptr && !app->headless() && FlowViewsInstalled();
}

void ForceFlowWindowViews(std::optional<bool> iOn) { Forced() = iOn; }

}  // namespace alpenglow

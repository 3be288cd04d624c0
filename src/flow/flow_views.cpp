#include "flow/flow_views.h"

#include "core/game_context.h"
#include "engine/app.h"

namespace alpenglow {
namespace {

// A test's override, set in its context and seen by the worlds it makes.
struct ForcedFlowViews {
  std::optional<bool> on;
};

std::optional<bool> Forced() {
  const ForcedFlowViews* f = GameContext::FindAround<ForcedFlowViews>();
  return f != nullptr ? f->on : std::nullopt;
}

}  // namespace

FlowViewHooks& FlowViews() {
  // Process-wide on purpose: plain function pointers into the views library, filled once at
  // start-up (`InstallFlowViews`) and only read after.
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

void ForceFlowWindowViews(std::optional<bool> iOn) { GameContext::Current().Get<ForcedFlowViews>().on = iOn; }

}  // namespace alpenglow

// The flow tests look at the windows' and scenes' views as well, so the views fill the drivers'
// slots before any test runs, as the game does at start. (The simulator's tests leave them out.)
#include "flow/views/install_flow_views.h"

namespace {
[[maybe_unused]] const bool kViewsInstalled = (alpenglow::InstallFlowViews(), true);
}  // namespace

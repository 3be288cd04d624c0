/*
 * Leaves the given world as it is, with or without a running app.
 */
#include "flow/deal_view_scene.h"

#include "engine/app.h"
#include "engine/world.h"

namespace alpenglow {

void BuildDealView(engine::World& /*iWorld*/) {
  engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;
}

}  // namespace alpenglow

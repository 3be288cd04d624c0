/*
 * Leaves the world as it is, whether or not the app runs headless.
 */
#include "flow/camp_view_scene.h"

#include "engine/app.h"
#include "engine/world.h"

namespace alpenglow {

void BuildCampView(engine::World& /*iWorld*/) {
  engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;
}

}  // namespace alpenglow

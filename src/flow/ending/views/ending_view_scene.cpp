#include "flow/ending/views/ending_view_scene.h"

#include "data/save_enums.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "ui/ending_animation.h"

namespace alpenglow {

namespace {
// The summit is the place of the mountain's last round.
constexpr int kSummitRound = 9;
// The result list's sweep over the summit: its length and how far the view travels (stage units).
constexpr float kSummitSweepSeconds = 4.0f;
constexpr float kSummitSweepWidth = 2.4f;
}  // namespace

void BuildEndingView(engine::World& iWorld) {
  engine::App* app = engine::App::Current();
  PublicData* pd = PublicData::Inst();
  if (app == nullptr || app->headless() || pd == nullptr) return;
  engine::GameObject& root = iWorld.CreateObject("Stage");
  presentation::Stage& stage = root.AddComponent<presentation::Stage>();
  if (!stage.SetPlace(pd->MountainLabel(), kSummitRound)) stage.SetPlace(pd->MountainLabel(), pd->Round());
  const bool companionClimbs = pd->GetSaveData().PlayerType == PlayerTypes::Friend;
  stage.SetupCharacters(companionClimbs, !companionClimbs);
  stage.PlaceAtStart();
  stage.Camera().IsWin = true;
  if (presentation::StageCharacter* c = stage.Climber()) c->Play("Clear");
  if (presentation::StageCharacter* c = stage.Companion()) c->Play("Clear");
  // While the climb's result list is open the pointer sweeps the view across the summit.
  engine::Handle<presentation::Stage> seen = stage.HandleAs<presentation::Stage>();
  const float baseX = stage.Camera().WinOffset.x;
  UIEndingAnimation::Create(iWorld, kSummitSweepSeconds, [seen, baseX](float t) {
    if (presentation::Stage* s = seen.Get()) s->Camera().WinOffset.x = baseX + (t / kSummitSweepSeconds - 0.5f) * kSummitSweepWidth;
  });
}

}  // namespace alpenglow

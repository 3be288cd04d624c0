/*
 * Puts the timing of FadeProgress into a component that paints a cover over the screen. FadeOut
 * and FadeIn start the progress, LateUpdate moves it on once a frame, and Draw reads its level. A
 * FadeSystem does not remove itself when it is done: the code that created it destroys its object,
 * as Fader does in OnDestroy.
 */
#include "shell/fade_system.h"

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "shell/fade_patterns.h"

namespace alpenglow {

void FadeSystem::RegisterTemplate(engine::World& world) {
  if (world.services().resources == nullptr) return;
  world.services().resources->RegisterTemplate(kTemplatePath, [](engine::World& w, engine::GameObject* parent) {
    engine::GameObject& o = w.CreateObject("UI_FadeSystem", parent);
    o.SetDrawOrder(kDrawOrder);
    o.SetSize(engine::kReferenceSize);
    o.AddComponent<FadeSystem>();
    return &o;
  });
}

FadeSystem* FadeSystem::Create(engine::World& world, FadeImage::MaterialType iType) {
  engine::GameObject* o = nullptr;
  if (world.services().resources != nullptr && world.services().resources->HasTemplate(kTemplatePath)) {
    o = world.services().resources->Instantiate(kTemplatePath, world);
  }
  // Reached without resources, without the template, or when instantiating gave nothing; the
  // object is then built by hand, so callers need no null check.
  if (o == nullptr) {
    o = &world.CreateObject("UI_FadeSystem");
    o->SetDrawOrder(kDrawOrder);
    o->AddComponent<FadeSystem>();
  }
  FadeSystem* fs = o->GetComponent<FadeSystem>();
  fs->SetType(iType);
  return fs;
}

// The level is set at once, so the frame that starts a fade already draws it.
void FadeSystem::FadeOut(float time, std::function<void()> action) {
  progress_.Start(FadeProgress::Direction::Out, time, time_since_scene(), std::move(action));
  // With a time of 0 this already sets the level to 1, but the action still waits for an Update
  // with a later clock, so it never runs inside FadeOut.
  progress_.Update(time_since_scene());
}

void FadeSystem::FadeIn(float time, std::function<void()> action) {
  progress_.Start(FadeProgress::Direction::In, time, time_since_scene(), std::move(action));
  progress_.Update(time_since_scene());
}

double FadeSystem::time_since_scene() const { return time().time_since_scene_load; }

void FadeSystem::LateUpdate() {
  // Only the first step of a frame: a fade is judged once a frame.
  if (time().step_in_frame != 0) return;
  progress_.Update(time().time_since_scene_load);
}

void FadeSystem::Draw(engine::DrawContext& context) {
  const float level = progress_.level();
  if (level <= 0.0f) return;
  // Here the level scales the opacity of the whole screen; in the cutout case the colour keeps its
  // opacity and the level decides how much area is covered.
  if (type_ == FadeImage::MaterialType::Alpha) {
    context.renderer.FillRect(engine::kReferenceScreen, color_.Faded(level * context.alpha));
    return;
  }
  // The cast needs PatternTexture and FadePattern to list their patterns in the same order.
  DrawFadePattern(context.renderer, static_cast<FadePattern>(pattern_), level, color_.Faded(context.alpha), offset_,
                  kiteretsu_);
}

void Fader::Awake() {
  FadeSystem* fs = FadeSystem::Create(object().world(), type_);
  fs->SetColor(color_);
  if (fade_ == FadeType::FadeOut) {
    fs->FadeOut(time_);
  } else {
    fs->FadeIn(time_);
  }
  fs_ = fs->HandleAs<FadeSystem>();
}

void Fader::OnDestroy() {
  // The cover sits on an object of its own and would outlive this component. The handle is empty
  // if it has been destroyed already.
  if (FadeSystem* fs = fs_.Get()) object().world().Destroy(&fs->object());
}

}  // namespace alpenglow

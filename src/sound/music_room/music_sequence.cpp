/*
 * Runs the music room from its opening to its removal. The first update without a modal window
 * starts the music and wind, the next ones thin out a white cover, and only when that is gone does
 * the camera drift with the pointer. Start keeps the camera's resting position, and each later
 * frame places the camera at that base plus the eased sway, so offsets never pile up. Leaving goes
 * through Exit, which passes the call on to the music player.
 */
#include "sound/music_room/music_sequence.h"

#include <algorithm>

#include "engine/draw_context.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "flow/camp/camp_rules.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "sound/music_room/ui_music_player.h"
#include "sound/sound_manager.h"
#include "ui/config/config_place.h"
#include "ui/config/ui_config_button.h"
#include "ui/hover_help_system.h"

namespace alpenglow {
namespace {
// The settings' corner button comes in a little after the room opens (its window is the way out).
constexpr float kSettingsButtonDelay = 0.5f;
// World units the camera moves per degree of sway (the stage is drawn flat).
constexpr float kUnitsPerDegree = 0.04f;
constexpr float kSideScale = 12.0f;
}  // namespace

MusicSequence* MusicSequence::inst() { return engine::LiveView<MusicSequence>(); }

void MusicSequence::Start() {
  mIsPlayedBGM = false;
  mIsFading = true;
  mElapsed = 0.0f;
  if (presentation::Stage* stage = presentation::Stage::Inst()) {
    start_camera_ = stage->Camera().position();
    has_camera_ = true;
  }
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  // The settings window's return button stops the player before its wipe to the map.
  ConfigHooks::Of(world().context()).music_exit = [] {
    // The instance is looked up when the hook runs, so the hook itself holds no pointer to this
    // component.
    if (MusicSequence* s = MusicSequence::inst()) s->Exit();
  };
  world().After(&object(), kSettingsButtonDelay, [] {
    if (UIConfigButton* b = UIConfigButton::Inst()) b->Show();
  });
}

void MusicSequence::OnDestroy() {
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  // The hook is cleared only if this component still held the live view, so an old sequence going
  // away does not remove the hook of the one that replaced it.
  if (engine::ReleaseLiveView(*this)) {
    ConfigHooks::Of(world().context()).music_exit = nullptr;
  }
}

void MusicSequence::Exit() {
  if (UIMusicPlayer* p = UIMusicPlayer::Inst()) p->Exit();
}

void MusicSequence::SwayTarget(engine::Vec2 p, presentation::Vec3& rotation, float& side) const {
  // Both dead margins together must stay smaller than the reference screen, because w and h are
  // clamp limits and divisors.
  const float w = engine::kReferenceWidth - 2.0f * Dead_Area_WH.x, h = engine::kReferenceHeight - 2.0f * Dead_Area_WH.y;
  // The pointer becomes a share of the live area, 0 inside the near margin and at most 0.99 at the
  // far one. With the default ranges, a = 0.5 gives a y rotation of -1 + 3 * 0.5 = 0.5 degrees and
  // a side step of 0.0025.
  const float a = std::min(std::clamp(p.x - Dead_Area_WH.x, 0.0f, w) / w, 0.99f);
  const float b = std::min(std::clamp(p.y - Dead_Area_WH.y, 0.0f, h) / h, 0.99f);
  rotation = {-(Rot_Range_X.x + (Rot_Range_X.y - Rot_Range_X.x) * b),
              Rot_Range_Y.x + (Rot_Range_Y.y - Rot_Range_Y.x) * a, 0.0f};
  side = Move_Range_X.x + (Move_Range_X.y - Move_Range_X.x) * a;
}

void MusicSequence::Update() {
  if (Util::IsModal()) return;
  const float dt = time().delta;
  if (!mIsPlayedBGM) {
    mIsPlayedBGM = true;
    const PublicData* pd = PublicData::Inst();
    SoundManager::Inst().PlayBgm(CampBgm(pd != nullptr ? pd->Height() : 0));
    SoundManager::Inst().PlayEnv("EnvWind", 1.0f);
  }
  mElapsed += dt;
  if (mIsFading) {
    // With a FadeTime of 1 s, 0.25 s elapsed leaves an opacity of 0.75.
    fade_opacity_ = std::clamp(1.0f - mElapsed / FadeTime, 0.0f, 1.0f);
    if (mElapsed >= FadeTime) mIsFading = false;
    return;
  }
  presentation::Vec3 target;
  float side = 0.0f;
  SwayTarget(input().pointer_position(), target, side);
  // Each frame closes the share dt of the remaining gap: at 0.02 s, a gap of 2 degrees shrinks by
  // 0.04. The cap at 1 keeps a very long frame from overshooting the target.
  const float k = std::clamp(dt, 0.0f, 1.0f);
  rotation_ = rotation_ + (target - rotation_) * k;
  side_ += (side - side_) * k;
  if (has_camera_) {
    if (presentation::Stage* stage = presentation::Stage::Inst()) {
      presentation::GameCamera& cam = stage->Camera();
      cam.StopFollowing();
      // Turning right looks right; tilting down looks down.
      cam.SetPosition(start_camera_ + presentation::Vec3{rotation_.y * kUnitsPerDegree + side_ * kSideScale,
                                                   -rotation_.x * kUnitsPerDegree, 0.0f});
    }
  }
}

void MusicSequence::Draw(engine::DrawContext& c) {
  if (fade_opacity_ <= 0.0f) return;
  c.renderer.FillRect(engine::kReferenceScreen, engine::Color::White().Faded(fade_opacity_ * c.alpha));
}

}  // namespace alpenglow

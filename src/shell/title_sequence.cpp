#include <algorithm>

#include "data/db.h"
#include "data/save_enums.h"
#include "engine/draw_context.h"
#include "engine/easing.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/reference_screen.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/climb_replay.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/start_sequences.h"
#include "shell/title_backdrop.h"
#include "shell/util.h"
#include "sound/download/load_external_music_data.h"
#include "sound/download/ui_load_sound_window.h"
#include "sound/sound_manager.h"
#include "ui/config/config_place.h"
#include "ui/config/ui_config_button.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {
constexpr engine::Vec2 kButtonHome{engine::kReferenceCentre.x, 860.0f};
}  // namespace

TitleSequence::TitleSequence(PublicData& iPd) : mPd(&iPd) {}

TitleSequence* TitleSequence::Inst() { return engine::LiveView<TitleSequence>(); }

void TitleSequence::SetMode(Mode m) {
  mMode = m;
  mElapsed = 0.0f;
}

// How far below its place the button holder sits at time t of its slide (0 at rest).
float TitleSequence::ButtonHolderOffset(float t) const {
  return 320.0f * (1.0f - engine::EaseValue(engine::Ease::OutCubic, std::clamp(t, 0.0f, 1.0f)));
}

void TitleSequence::Start() {
  SetMode(Mode::None);
  mPd->TitleReset();
  SoundManager::Inst().PlayBgm("TitleEnv");
  SoundManager::Inst().PlayEnv("EnvWind", 1.0f);

  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  fs->FadeIn(FadeInTime);
  mFadeSystem = fs->HandleAs<FadeSystem>();
  SetMode(Mode::Fadein);
  logo_alpha_ = logo_sub_alpha_ = 0.0f;

  if (engine::GameObject* back = world().FindWithTag("TitleBackdrop")) {
    if (auto* b = back->GetComponent<TitleBackdrop>()) backdrop_ = b->HandleAs<TitleBackdrop>();
  }
  // The intro: the first one, or once the main summit is behind the climber the one that opens
  // on the flag up there, with the companion walking along.
  const bool cleared = mPd->GetSaveData().GetFlag(SaveFlags::FujiCleared_A);
  CameraAnime.Play(cleared ? TitleCameraAnime::Clip::IntroCleared : TitleCameraAnime::Clip::Intro);
  if (auto* b = backdrop_.Get()) {
    b->SetCleared(cleared);
    b->SetShot(CameraAnime.Shot());
  }
  engine::GameObject* ui = Util::GetUIRoot();
  engine::GameObject& holder = world().CreateObject("ButtonRoot", ui);
  holder.SetLocalPosition({0.0f, -1000.0f});
  holder.SetActive(false);
  ButtonRoot = holder.handle();
  UIButton& start = UIButton::Create(holder, "StartButton", "Title_Start", kButtonHome, {420.0f, 110.0f},
                                     [this] { GameStart(); });
  start.SetColors(ui_style::kAccent, engine::Color{246, 140, 126, 255});
  StartButton = start.HandleAs<UIButton>();
  if (UIConfigButton* b = UIConfigButton::Inst()) b->Hide();
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  // The title's settings offer the music download while some bank is missing.
  ConfigHooks& hooks = ConfigHooks::Of(world().context());
  hooks.music_missing = [] { return LoadExternalMusicData::Inst().BanksMissing(); };
  hooks.open_download = []() -> engine::Component* {
    return UILoadSoundWindow::Create(UILoadSoundWindow::Mode::TitleConfig);
  };
}

void TitleSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
  ConfigHooks& hooks = ConfigHooks::Of(world().context());
  hooks.music_missing = nullptr;
  hooks.open_download = nullptr;
}

void TitleSequence::GameStart() {
  if (mMode == Mode::Start || mMode == Mode::Fadeout) return;
  if (UIButton* b = StartButton.Get()) b->SetInteractable(false);
  if (UIConfigButton* b = UIConfigButton::Inst()) b->Hide();
  SoundManager::Inst().PlaySe("StartA");
  CameraAnime.Play(TitleCameraAnime::Clip::StartCamera);
  SetMode(Mode::Start);
}

void TitleSequence::ChooseNextScene() {
  PublicData* pd = mPd;
  SaveData& save = pd->MutableSaveData();
  if (!save.GetFlag(SaveFlags::FirstPlayed)) {
    // The very first climb starts at once, without the map. The flag is saved now so that
    // quitting during that climb does not bring the first start back.
    pd->MountainReset();
    // It counts as the first try of the first mountain, as a climb chosen on the map would: the
    // map then sends a second climb of it through the deal.
    pd->SetMountainLabel("A00");
    StartClimbRecording(*pd);
    save.SetLastPlayMountain("A00");
    save.AddMountainTryCount("A00");
    save.SetFlag(SaveFlags::FirstPlayed);
    pd->Save();
    Util::ChangeScene(Util::Scenes::GameMain);
  } else if (save.GetFlag(SaveFlags::FujiCleared_A) && !save.GetFlag(SaveFlags::FriendShowed)) {
    Util::ChangeScene(Util::Scenes::FriendEntry);
  } else {
    Util::ChangeScene(Util::Scenes::WorldMap);
  }
}

void TitleSequence::Update() {
  if (Util::IsModal()) return;
  mElapsed += time().delta;
  const engine::InputState& in = input();
  const bool pressed = in.pointer_down() || in.any_key_down();
  engine::GameObject* holder = ButtonRoot.Get();
  CameraAnime.Tick(time().delta);
  switch (mMode) {
    case Mode::None:
      break;
    case Mode::Fadein:
      if (pressed) {
        // A press skips the intro: the camera at the end of its move, the logo and the buttons
        // at once.
        CameraAnime.JumpToEnd();
        _skipped = true;
        SetMode(Mode::Wait);
      } else if (mElapsed >= PlayerStopTime) {
        SetMode(Mode::Wait);
      }
      if (mMode == Mode::Wait) {
        if (holder != nullptr) holder->SetActive(true);
        if (UIConfigButton* b = UIConfigButton::Inst()) b->Show();
      }
      if (auto* b = backdrop_.Get()) b->SetClimberProgress(0.08f + 0.1f * std::min(1.0f, mElapsed / PlayerStopTime));
      break;
    case Mode::Wait: {
      if (pressed && mElapsed > 0.0f) _skipped = true;
      logo_alpha_ = _skipped ? 1.0f : std::clamp((mElapsed - LogoFadeInTime) / LogoFadingTime, 0.0f, 1.0f);
      logo_sub_alpha_ = _skipped ? 1.0f : std::clamp((mElapsed - LogoSubFadeInTime) / LogoSubFadingTime, 0.0f, 1.0f);
      if (holder != nullptr) holder->SetLocalPosition({0.0f, ButtonHolderOffset(_skipped ? 1.0f : mElapsed - ButtonInTime)});
      if (auto* b = backdrop_.Get()) b->SetClimberProgress(0.18f);
      // Enter or Space start the climb once the button is there.
      if ((in.key_down("Return") || in.key_down("Space")) && mElapsed > 0.0f && _skipped) GameStart();
      break;
    }
    case Mode::Start:
      logo_alpha_ = logo_sub_alpha_ = std::clamp(1.0f - mElapsed, 0.0f, 1.0f);
      if (holder != nullptr) holder->SetLocalPosition({0.0f, ButtonHolderOffset(1.0f - mElapsed)});
      // The climber sets off up the slope.
      if (auto* b = backdrop_.Get()) b->SetClimberProgress(0.18f + 0.12f * mElapsed);
      if (mElapsed >= FadeOutStartTime) {
        SetMode(Mode::Fadeout);
        FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
        fs->SetColor(engine::Color::White());
        fs->FadeOut(FadeOutTime);
        mFadeSystem = fs->HandleAs<FadeSystem>();
        SoundManager::Inst().StopBgm(FadeOutTime);
        SoundManager::Inst().StopEnv(FadeOutTime);
      }
      break;
    case Mode::Fadeout:
      if (auto* b = backdrop_.Get()) b->SetClimberProgress(0.18f + 0.12f * (FadeOutStartTime + mElapsed));
      if (mElapsed >= FadeOutTime && !_left) {
        _left = true;
        ChooseNextScene();
      }
      break;
  }
  if (auto* b = backdrop_.Get()) b->SetShot(CameraAnime.Shot());
}

void TitleSequence::Draw(engine::DrawContext& c) {
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = static_cast<int>(kLogoSize);
  opt.bold = true;
  opt.color = {255, 250, 244, 255};
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  opt.alpha = c.alpha * logo_alpha_;
  if (opt.alpha > 0.0f) {
    engine::TextDrawOptions shadow = opt;
    shadow.color = {90, 50, 90, 255};
    shadow.alpha *= 0.5f;
    c.text->Draw(c.renderer, "Alpenglow", {kLogoPos.x + 6.0f, kLogoPos.y + 6.0f}, shadow);
    c.text->Draw(c.renderer, "Alpenglow", kLogoPos, opt);
  }
  // The sub-logo is drawn in the logo's colour with its own opacity.
  opt.size = static_cast<int>(kLogoSubSize);
  opt.bold = false;
  opt.alpha = c.alpha * logo_sub_alpha_;
  if (opt.alpha > 0.0f) c.text->Draw(c.renderer, DB::Text("Title_Sub"), kLogoSubPos, opt);
}

}  // namespace alpenglow

#pragma once
// The drivers of the start-up scenes: the language choice at first launch, the short screen
// before the title, and the title with its logo and start button.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/reference_screen.h"
#include "shell/title_camera.h"

namespace alpenglow {

class FadeSystem;
class PublicData;
class UIConfirmDialog;
class UIButton;
class TitleBackdrop;

class LanguageSelectSequence : public engine::Component {
 public:
  enum class State { Init = 0, Select = 1, Exit = 2 };
  // Made by its scene with the run state, which outlives the scene.
  explicit LanguageSelectSequence(PublicData& iPd);
  static LanguageSelectSequence* inst();
  static void SetLangJp();
  static void SetLangEn();
  State state() const { return _state; }
  float _fadeTime = 0.8f;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void SetState(State s);
  PublicData* mPd;
  State _state = State::Init;
  float _elapsed = 0.0f;
  engine::Handle<UIConfirmDialog> _dialog;
  engine::Handle<FadeSystem> _fadeSystem;
};

class BeforeTitleSequence : public engine::Component {
 public:
  enum class State { FadeIn = 0, Wait = 1, FadeOut = 2 };
  State state() const { return _state; }
  float _fadeTime = 0.6f;
  float _waitTime = 1.6f;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartFadeOut();
  void RemoveFade();
  State _state = State::FadeIn;
  float _elapsed = 0.0f;
  bool _isPlayedBGM = false;
  bool _changed = false;
  engine::Handle<FadeSystem> _fadeSystem;
};

class TitleSequence : public engine::Component {
 public:
  enum class Mode { None = 0, Fadein = 1, Wait = 2, Start = 3, Fadeout = 4 };
  // Made by its scene with the run state, which outlives the scene.
  explicit TitleSequence(PublicData& iPd);
  static TitleSequence* Inst();

  void GameStart();
  Mode mode() const { return mMode; }
  // Logo opacity now (0..1), for tests and drawing.
  float logo_alpha() const { return logo_alpha_; }
  float logo_sub_alpha() const { return logo_sub_alpha_; }
  // The camera's moves: the intro (the cleared one once the main summit is behind the climber),
  // then "StartCamera" when the climb starts.
  const TitleCameraAnime& camera() const { return CameraAnime; }
  // Where the logo and the sub-logo stand (their centres), clear of each other.
  static constexpr engine::Vec2 kLogoPos{engine::kReferenceCentre.x, 232.0f};
  static constexpr engine::Vec2 kLogoSubPos{engine::kReferenceCentre.x, 420.0f};
  static constexpr float kLogoSize = 168.0f;
  static constexpr float kLogoSubSize = 56.0f;

  float PlayerStopTime = 1.75f;
  float FadeOutStartTime = 3.0f;
  float LogoFadeInTime = 0.2f;
  float LogoFadingTime = 1.0f;
  float LogoSubFadeInTime = 0.7f;
  float LogoSubFadingTime = 1.0f;
  float ButtonInTime = 0.9f;
  float FadeInTime = 1.0f;
  float FadeOutTime = 0.8f;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetMode(Mode m);
  void ChooseNextScene();
  float ButtonHolderOffset(float t) const;

  PublicData* mPd;
  Mode mMode = Mode::None;
  float mElapsed = 0.0f;
  bool _skipped = false;
  bool _left = false;
  float logo_alpha_ = 0.0f;
  float logo_sub_alpha_ = 0.0f;
  TitleCameraAnime CameraAnime;
  engine::Handle<FadeSystem> mFadeSystem;
  engine::Handle<engine::GameObject> ButtonRoot;
  engine::Handle<UIButton> StartButton;
  engine::Handle<TitleBackdrop> backdrop_;
};

}  // namespace alpenglow

#pragma once
// Where the climb's drivers reach the screen and the speakers: the character animation director,
// the status panels, effects, sound, the camera and the stage (models, fader, caption, hand row,
// balloons). Every method is a one-way notification that does nothing by default, so the drivers
// run headless (tests, the simulator) and the presentation can grow without touching them. The
// default sound forwards to the sound manager; `SilentPresentation` drops sound too (simulator)
// and `RecordingPresentation` writes every call as a line (tests).
#include <string>
#include <string_view>
#include <vector>

#include "data/enum_decls.h"
#include "data/records.h"
#include "presentation/director_event.h"

namespace alpenglow {


// The climber model's move types (its `MoveType`).
enum class ClimberMove { None = 0, SlowWalk = 1, Walk = 2, Skip = 3, Run = 4, Dash = 5, Back = 6, BackRun = 7 };
const char* ClimberMoveName(ClimberMove m);

class AnimationDirector {
 public:
  virtual ~AnimationDirector() = default;
  virtual void Call(DirectorEvent /*event*/, Card::Type /*card*/ = Card::Type{}) {}
};

// The climber's and the mountain's status panels (they poll the run state for the numbers).
class PanelsView {
 public:
  virtual ~PanelsView() = default;
  virtual void PlayerGears() {}
  virtual void PlayerModifiers() {}
  virtual void PlayerGuard() {}
  virtual void PlayerClearGuard(bool /*fullGuard*/) {}
  virtual void PlayerResetGearActivate() {}
  virtual void EnemyShowStart() {}
  virtual void EnemyModifiers() {}
  virtual void EnemySetBranch(bool /*hasBranch*/) {}
  virtual void EnemySetBranchHP(bool /*hardRoute*/) {}
  virtual void EnemyStartAttack() {}
  virtual void EnemyRotateAttack() {}
  virtual void EnemyTopHazardFliesOff() {}
  virtual void EnemyFadeOut() {}
  virtual void EnemyActive(bool /*on*/) {}
};

class EffectsView {
 public:
  virtual ~EffectsView() = default;
  // An effect by name ("Pop", "Info", ...).
  virtual void Play(std::string_view /*name*/) {}
  virtual void FloatingNumber(EffectiveType /*kind*/, int /*value*/, float /*scale*/, bool /*onMountain*/) {}
};

class SoundView {
 public:
  virtual ~SoundView() = default;
  // Fade seconds; position in milliseconds to resume from (0: the start).
  virtual void PlayBgm(const std::string& iCue, float iFade, bool iLoop, int iPosition);
  // The position of the music at the call, in milliseconds (0 when nothing plays).
  virtual float StopBgm(float iFade);
  virtual void PlayEnv(const std::string& iCue, float iVolume);
  virtual void StopEnv(float iFade);
  virtual void PlaySe(const std::string& iCue);
  // The last music cue started (kept when the music stops).
  virtual const std::string& PlayingBgm() const;

 protected:
  std::string mPlaying;
};

class CameraView {
 public:
  virtual ~CameraView() = default;
  virtual void SetWin(bool /*on*/) {}
  virtual void SetInterpolation(float /*t*/) {}
  virtual void StopFollowing() {}
  virtual void PlaceForRound() {}
};

// Models, the fader, texts on screen and the hand row.
class StageView {
 public:
  virtual ~StageView() = default;
  virtual void SetupPlayers(bool /*withCompanion*/) {}
  virtual void MoveClimber(ClimberMove /*move*/) {}
  virtual void ClimberStop(bool /*stopSounds*/) {}
  virtual void FacePinch(bool /*pinch*/) {}
  virtual void FaceSlideAway() {}
  virtual void CompanionCall(std::string_view /*what*/) {}  // "Talk", "NeedSkip", "LastWin", "Back", "BackRun"
  virtual void CompanionBalloon(const std::string& /*textKey*/) {}
  virtual void MountainPlaced(const std::string& /*modelName*/) {}
  virtual void MountainAnimation(std::string_view /*name*/) {}  // "Ready", "Attack"
  virtual void MountainHidden() {}
  virtual void Bucket(std::string_view /*what*/) {}  // "New", "StepAside", "ForceLanding"
  virtual void Fader(std::string_view /*animation*/) {}  // "FadeIn", "FadeOut"
  virtual void WhiteFadeOut(float /*seconds*/) {}
  virtual void Caption(const std::string& /*text*/) {}
  // The corner button that opens the settings (the persistent one, where it exists).
  virtual void SettingsButton(bool shown);
  virtual void NamePlate(bool /*shown*/) {}
  virtual void MoneyPool(bool /*shown*/) {}
  virtual void PileMarkers(bool /*shown*/) {}
  // The hand row: a fresh hand, one slot refilled, a slot put away, every card flown out.
  virtual void HandDealt(const std::vector<Card::Type>& /*hand*/) {}
  virtual void HandSlotChanged(int /*slot*/, Card::Type /*card*/) {}
  virtual void HandSlotAway(int /*slot*/, bool /*toTrash*/) {}
  virtual void HandAway() {}
  virtual void PenaltiesIntoDeck(const std::vector<Card::Type>& /*cards*/) {}
  virtual void AutoGear(std::string_view /*what*/, AutoGearType /*type*/) {}  // "Built", "Released", "Turn", "Cleared", "Back"
  virtual void StonesThrown(int /*count*/) {}
  virtual void HoverHelpClosed() {}
};

class GameContext;
class PresentationToken;

// The set the drivers call; every member is always set.
struct FlowPresentation {
  AnimationDirector* director;
  PanelsView* panels;
  EffectsView* effects;
  SoundView* sound;
  CameraView* camera;
  StageView* stage;

  // The installed set as the current context sees it (its default one until something else is
  // installed there or in a context around it).
  static FlowPresentation& Current();
  // Lays a set over the installed one, in the current context, for as long as the token lives;
  // members left null are not part of it. Contexts made inside see it too (their own sets lie
  // over it). Tokens may end in any order: a member then comes from the newest living token
  // that sets it, else from the default set, so nothing points at a view that has gone.
  static PresentationToken Install(const FlowPresentation& iSet);
  // The current context's default set: nothing on screen, sound through the sound manager.
  static FlowPresentation Default();
};

// One installed set, named by a number of its own; ending the token (destroyed, Reset or
// assigned over) takes the set out of its context again (nothing, if that context has gone).
class [[nodiscard]] PresentationToken {
 public:
  PresentationToken() = default;
  PresentationToken(PresentationToken&& o) noexcept : context_(o.context_), id_(o.id_) { o.id_ = 0; }
  PresentationToken& operator=(PresentationToken&& o) noexcept;
  PresentationToken(const PresentationToken&) = delete;
  PresentationToken& operator=(const PresentationToken&) = delete;
  ~PresentationToken() { Reset(); }

  void Reset();
  bool installed() const { return id_ != 0; }

 private:
  friend struct FlowPresentation;
  PresentationToken(GameContext* iContext, unsigned long long iId) : context_(iContext), id_(iId) {}
  GameContext* context_ = nullptr;
  unsigned long long id_ = 0;
};

// Nothing at all, not even sound (the simulator's choice).
class SilentPresentation : public SoundView {
 public:
  void PlayBgm(const std::string& iCue, float, bool, int) override { mPlaying = iCue; }
  float StopBgm(float) override { return 0.0f; }
  void PlayEnv(const std::string&, float) override {}
  void StopEnv(float) override {}
  void PlaySe(const std::string&) override {}
  const std::string& PlayingBgm() const override { return mPlaying; }
  FlowPresentation Set();
};

// Every call as a line "group:Method args" in call order (tests).
class RecordingPresentation : public AnimationDirector,
                              public PanelsView,
                              public EffectsView,
                              public SoundView,
                              public CameraView,
                              public StageView {
 public:
  FlowPresentation Set();
  // Lines that start with `prefix`, in order.
  std::vector<std::string> With(std::string_view prefix) const;
  int Count(std::string_view line) const;
  // Index of the first line equal to `line` at or after `from`; -1 when none.
  int Find(std::string_view line, int from = 0) const;
  void Clear() { lines.clear(); }

  std::vector<std::string> lines;

  void Call(DirectorEvent e, Card::Type card) override;
  void PlayerGears() override { Add("panel:PlayerGears"); }
  void PlayerModifiers() override { Add("panel:PlayerModifiers"); }
  void PlayerGuard() override { Add("panel:PlayerGuard"); }
  void PlayerClearGuard(bool full) override { Add(std::string("panel:PlayerClearGuard ") + (full ? "full" : "hit")); }
  void PlayerResetGearActivate() override { Add("panel:PlayerResetGearActivate"); }
  void EnemyShowStart() override { Add("panel:EnemyShowStart"); }
  void EnemyModifiers() override { Add("panel:EnemyModifiers"); }
  void EnemySetBranch(bool b) override { Add(std::string("panel:EnemySetBranch ") + (b ? "1" : "0")); }
  void EnemySetBranchHP(bool b) override { Add(std::string("panel:EnemySetBranchHP ") + (b ? "1" : "0")); }
  void EnemyStartAttack() override { Add("panel:EnemyStartAttack"); }
  void EnemyRotateAttack() override { Add("panel:EnemyRotateAttack"); }
  void EnemyTopHazardFliesOff() override { Add("panel:EnemyTopHazardFliesOff"); }
  void EnemyFadeOut() override { Add("panel:EnemyFadeOut"); }
  void EnemyActive(bool on) override { Add(std::string("panel:EnemyActive ") + (on ? "1" : "0")); }
  void Play(std::string_view name) override { Add("effect:" + std::string(name)); }
  void FloatingNumber(EffectiveType kind, int value, float, bool onMountain) override;
  void PlayBgm(const std::string& iCue, float iFade, bool iLoop, int iPosition) override;
  float StopBgm(float iFade) override;
  void PlayEnv(const std::string& iCue, float iVolume) override;
  void StopEnv(float iFade) override;
  void PlaySe(const std::string& iCue) override { Add("sound:se " + iCue); }
  const std::string& PlayingBgm() const override { return mPlaying; }
  void SetWin(bool on) override { Add(std::string("camera:Win ") + (on ? "1" : "0")); }
  void SetInterpolation(float t) override;
  void StopFollowing() override { Add("camera:StopFollowing"); }
  void PlaceForRound() override { Add("camera:PlaceForRound"); }
  void SetupPlayers(bool withCompanion) override { Add(std::string("stage:SetupPlayers ") + (withCompanion ? "2" : "1")); }
  void MoveClimber(ClimberMove move) override { Add(std::string("stage:ClimberMove ") + ClimberMoveName(move)); }
  void ClimberStop(bool stopSounds) override { Add(std::string("stage:ClimberStop") + (stopSounds ? " sounds" : "")); }
  void FacePinch(bool) override {}  // every frame; not worth a line
  void FaceSlideAway() override { Add("stage:FaceSlideAway"); }
  void CompanionCall(std::string_view what) override { Add("stage:Companion " + std::string(what)); }
  void CompanionBalloon(const std::string& key) override { Add("stage:Balloon " + key); }
  void MountainPlaced(const std::string& model) override { Add("stage:MountainPlaced " + model); }
  void MountainAnimation(std::string_view name) override { Add("stage:Mountain " + std::string(name)); }
  void MountainHidden() override { Add("stage:MountainHidden"); }
  void Bucket(std::string_view what) override { Add("stage:Bucket " + std::string(what)); }
  void Fader(std::string_view anim) override { Add("stage:Fader " + std::string(anim)); }
  void WhiteFadeOut(float) override { Add("stage:WhiteFadeOut"); }
  void Caption(const std::string& text) override { Add("stage:Caption " + text); }
  void SettingsButton(bool shown) override { Add(std::string("stage:Settings ") + (shown ? "show" : "hide")); }
  void NamePlate(bool shown) override { Add(std::string("stage:NamePlate ") + (shown ? "show" : "hide")); }
  void MoneyPool(bool shown) override { Add(std::string("stage:MoneyPool ") + (shown ? "show" : "hide")); }
  void PileMarkers(bool shown) override { Add(std::string("stage:PileMarkers ") + (shown ? "show" : "hide")); }
  void HandDealt(const std::vector<Card::Type>& hand) override;
  void HandSlotChanged(int slot, Card::Type card) override;
  void HandSlotAway(int slot, bool toTrash) override;
  void HandAway() override { Add("stage:HandAway"); }
  void PenaltiesIntoDeck(const std::vector<Card::Type>& cards) override;
  void AutoGear(std::string_view what, AutoGearType type) override;
  void StonesThrown(int count) override { Add("stage:Stones " + std::to_string(count)); }
  void HoverHelpClosed() override { Add("stage:HoverHelpClosed"); }

 private:
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace alpenglow

#pragma once
// The battle's presentation calls on screen: the stage (place, climber, companion, hazard,
// floating numbers) and the climber's and the mountain's panels. Any part may be missing (a
// panel not built, the stage gone at scene end); calls to a missing part do nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "flow/flow_presentation.h"

namespace alpenglow {

namespace engine {
class GameObject;
}
namespace presentation {
class Stage;
}
class UIPlayerStatus;
class UIEnemyStatus;
class BattleHandView;
class BattleCaptionView;
class UIDeckPile;
class BattleAutoGearView;

class BattleViewPresentation : public PanelsView, public EffectsView, public CameraView, public StageView {
 public:
  // What the round is; the battle scene reads these from the run state.
  struct Source {
    std::function<std::string()> mountain;
    std::function<int()> round;
    // The hazard that strikes next (none: nothing to stand on the stage).
    std::function<std::optional<EnemyAttack::Type>()> hazard;
    // The mountain's height still to climb (before a blow lands); unset: never cleared.
    std::function<int()> heightLeft;
  };

  BattleViewPresentation(engine::Handle<presentation::Stage> iStage, engine::Handle<UIPlayerStatus> iPlayer,
                         engine::Handle<UIEnemyStatus> iMountain, Source iSource);

  // Seconds a remark of the companion stays.
  static constexpr float kBalloonSeconds = 4.0f;

  // The hand row, the caption and the pile markers (any may be left unset).
  struct HandWidgets {
    engine::Handle<BattleHandView> hand;
    engine::Handle<BattleCaptionView> caption;
    std::vector<engine::Handle<UIDeckPile>> piles;
    engine::Handle<BattleAutoGearView> autoGears;
  };
  void SetHandWidgets(HandWidgets iWidgets) { mHand = std::move(iWidgets); }

  // The set to install: director and sound stay the default ones.
  FlowPresentation Set();

  // The label of the place last shown ("" before the first round).
  const std::string& place() const { return mPlace; }

  // Panels.
  void PlayerGears() override;
  void PlayerModifiers() override;
  void PlayerGuard() override;
  void PlayerClearGuard(bool fullGuard) override;
  void PlayerResetGearActivate() override;
  void EnemyShowStart() override;
  void EnemyModifiers() override;
  void EnemySetBranch(bool hasBranch) override;
  void EnemySetBranchHP(bool hardRoute) override;
  void EnemyStartAttack() override;
  void EnemyRotateAttack() override;
  void EnemyTopHazardFliesOff() override;
  void EnemyFadeOut() override;

  // Effects.
  void FloatingNumber(EffectiveType kind, int value, float scale, bool onMountain) override;

  // Camera.
  void SetWin(bool on) override;
  void PlaceForRound() override;

  // Stage.
  void SetupPlayers(bool withCompanion) override;
  void MoveClimber(ClimberMove move) override;
  void ClimberStop(bool stopSounds) override;
  void MountainPlaced(const std::string& modelName) override;
  void MountainAnimation(std::string_view name) override;
  void MountainHidden() override;
  void Bucket(std::string_view what) override;
  void StonesThrown(int count) override;
  void Caption(const std::string& text) override;
  void PileMarkers(bool shown) override;
  void CompanionBalloon(const std::string& textKey) override;
  void HandDealt(const std::vector<Card::Type>& hand) override;
  void HandSlotChanged(int slot, Card::Type card) override;
  void HandSlotAway(int slot, bool toTrash) override;
  void HandAway() override;
  void PenaltiesIntoDeck(const std::vector<Card::Type>& cards) override;
  void HoverHelpClosed() override;
  void AutoGear(std::string_view what, AutoGearType type) override;

  // Whether the pile markers are shown (they stay in place either way: flights aim at them).
  bool piles_shown() const { return mPilesShown; }

 private:
  presentation::Stage* TheStage() const;
  void ShowRound();

  engine::Handle<presentation::Stage> mStage;
  engine::Handle<UIPlayerStatus> mPlayer;
  engine::Handle<UIEnemyStatus> mMountain;
  Source mSource;
  HandWidgets mHand;
  engine::Handle<engine::GameObject> mBalloon;
  bool mPilesShown = true;
  std::string mPlace;
  bool mWithCompanion = true;
  std::optional<engine::Vec2> mPlayedCardAt;  // the decided card's place as the hand went
};

}  // namespace alpenglow

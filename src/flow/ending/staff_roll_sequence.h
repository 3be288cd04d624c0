#pragma once
// The staff roll after the main summit: the climber walks down the mountain's descent through
// rounds 9 to 0 (3 s each, a half-second wipe out and in between), hazards of the climber's own
// main summit (A10, or B10 for the companion) join the walk on rounds 7, 5 and 3, the companion's
// three machines walk beside her on her roll, and the credits rise over it: the logo, the climber's first eleven
// cleared mountains with their best cards, and the staff. Holding the pointer shows the skip
// button; the roll fades to white and the grand ending follows.
//
// The driver keeps the walk's state (round, mode, the walking hazards, the credits' rise); what
// draws it (`BuildStaffRollView`) reads that state each frame.
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "flow/ending/ui_end_scroll.h"

namespace alpenglow {

class FadeSystem;
class PublicData;
class UIButton;

class StaffRollSequence : public engine::Component {
 public:
  enum class Mode { Walking = 0, RoundFadeOut = 1, RoundFadeIn = 2, FadeOut = 3 };

  // The location set walked in the credits.
  static constexpr const char* kPlaceLabel = "A10E";
  static constexpr int kFirstRound = 9;
  static constexpr int kMountainEntries = 11;
  static constexpr int kStaffEntries = 3;
  static constexpr float kOffsetX = 10.0f;
  static constexpr float kFadeInTime = 3.0f;
  static constexpr float kStartOffsetY = -360.0f;
  static constexpr float kLogoOffsetY = -320.0f;
  static constexpr float kMountainOffsetY = -450.0f;
  static constexpr float kStaffOffsetY = -300.0f;
  static constexpr float kRoundTime = 3.0f;
  static constexpr float kRoundFadeTime = 0.5f;
  static constexpr float kLastFadeTime = 1.0f;
  // The walk from round 9 to the end of round 0, wipes between rounds included.
  static constexpr float kWalkTime = (kFirstRound + 1) * kRoundTime + kFirstRound * 2.0f * kRoundFadeTime;
  // Where the last staff entry stands in the credits.
  static constexpr float kLastCreditY = kStartOffsetY + kLogoOffsetY + kMountainEntries * kMountainOffsetY +
                                        kStaffOffsetY * (0.5f + kStaffEntries);
  // Interface units per second: the last staff entry comes up to the middle of the screen (its
  // top 440 from the top) as the walk ends, so every credit has been read before the fade.
  static constexpr float kScrollSpeed = (1080.0f - 440.0f - kLastCreditY) / kWalkTime;
  static constexpr float kEnemyZ = 2.0f;
  static constexpr float kEnemyOffsetXStart = 5.0f;
  static constexpr float kEnemyOffsetXSpeed = -5.0f;
  static constexpr float kCameraFollowSlow = 0.1f;
  // The companion's machines: deeper than she walks, side by side from 0.75 behind her.
  static constexpr float kGearOffsetZ = 0.75f;
  static constexpr float kGearOffsetXStart = -0.75f;

  struct Credit {
    enum class Kind { Logo, Mountain, Staff };
    Kind kind = Kind::Logo;
    // Downward from the top of the credits (negative), in interface units.
    float y = 0.0f;
    UIEndScroll mountain;
    UIEndStaff staff;
  };

  // A hazard walking along, placed relative to the climber.
  struct Walker {
    std::string model;  // "Enemy01A", "Enemy02B", "Enemy03C"
    // Its look: a hazard kind of the climber's main summit, in the climb's order.
    EnemyAttack::Type kind{};
    float offsetX = kEnemyOffsetXStart;
    float z = kEnemyZ;
    int life = 1;
  };

  // One of the companion's machines walking with her (the auto gear of one of her build cards).
  struct GearWalker {
    AutoGearType type{};
    float offsetX = 0.0f;
    float z = kGearOffsetZ;
  };

  // Made by its scene with the run state, which outlives the scene.
  explicit StaffRollSequence(PublicData& iPd);

  static StaffRollSequence* inst();
  // The climber's main summit, whose hazards walk along: "A10", or "B10" for the companion.
  static std::string WalkersMountain(bool iFriendClimbs);

  // Bound to the skip button: the last fade-out at once.
  void Skip();

  Mode mode() const { return _mode; }
  int Round() const { return _round; }
  float ElapsedRound() const { return _elapsedRound; }
  // Time into the round wipe (RoundFadeOut, RoundFadeIn).
  float ElapsedFade() const { return _elapsedFade; }
  // How far the credits have risen since the start.
  float Scroll() const { return _scroll; }
  const std::vector<Credit>& Credits() const { return _credits; }
  const std::vector<Walker>& Walkers() const { return _enemies; }
  // Empty on the main climber's roll (his companion walks with him instead).
  const std::vector<GearWalker>& Gears() const { return _gears; }
  // Counts up each time everyone is placed for a round (the view re-places on a change).
  int Placings() const { return _placings; }
  // The camera's follow factor (1 follows at once; it falls in round 0 as the camera stops).
  float CameraFollow() const { return _cameraFollow; }
  bool CameraEnded() const { return _cameraEnded; }
  bool SkipShown() const { return _skipShown; }
  bool Skipped() const { return _skipped; }
  // The companion runs off at the end of the friend's roll (not on a skip).
  bool RunAway() const { return _runAway; }
  bool FriendClimbs() const { return _friendClimbs; }

  // The rounds' order and the entries, built from the run state (public for tests).
  void BuildCredits();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlaceRound();
  void StartLastFadeOut(bool iSkip);

  PublicData* mPd;
  Mode _mode = Mode::Walking;
  int _round = kFirstRound;
  float _elapsedRound = 0.0f;
  float _elapsedFade = 0.0f;
  float _scroll = 0.0f;
  float _cameraFollow = 1.0f;
  bool _cameraEnded = false;
  bool _skipShown = false;
  bool _skipped = false;
  bool _runAway = false;
  bool _friendClimbs = false;
  bool _lastFadeStarted = false;
  int _placings = 0;
  std::vector<Credit> _credits;
  std::vector<Walker> _enemies;
  std::vector<EnemyAttack::Type> _enemyKinds;
  std::vector<GearWalker> _gears;
  engine::Handle<FadeSystem> _fade;
  engine::Handle<UIButton> _skip;
};

}  // namespace alpenglow

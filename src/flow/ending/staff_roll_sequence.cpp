/*
 * Drives the credits walk as a state machine and leaves for the grand ending when it is over.
 * Start gathers the hazards, machines and credits; Update then counts the rounds down through
 * Walking, RoundFadeOut and RoundFadeIn while the credits rise. StaffRollView polls this state,
 * and a changed placing count tells it that a round has been set up anew. The end of round 0, the
 * skip button and Escape all meet in StartLastFadeOut, which acts once.
 */
#include "flow/ending/staff_roll_sequence.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/log.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/game_const.h"
#include "data/gear_enums.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/util.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

// The hazard that joins the walk: by how many already walk along, the third and later alike.
const char* WalkerModel(size_t iAlready) {
  static constexpr const char* kModels[] = {"Enemy01A", "Enemy02B", "Enemy03C"};
  return kModels[std::min<size_t>(iAlready, 2)];
}

// The hazard kinds of a mountain in the climb's order; one plain kind when it has none.
std::vector<EnemyAttack::Type> RollHazardKinds(const std::string& iMountain) {
  const std::set<EnemyAttack::Type> kinds = Util::GetMountainAttackTypes(iMountain);
  // The set gives each kind once, sorted by enum value. With the fallback below, Start gets at
  // least one kind for PlaceRound to cycle through.
  std::vector<EnemyAttack::Type> out(kinds.begin(), kinds.end());
  if (out.empty()) out.push_back(EnemyAttack::Type{});
  return out;
}

// The companion's own machines, those of her three build cards, in the row's order.
std::vector<StaffRollSequence::GearWalker> CompanionGears() {
  std::vector<StaffRollSequence::GearWalker> out;
  if (!DB::IsLoaded()) return out;
  for (Card::Type card : {Card::Type::FWalker, Card::Type::FRoader, Card::Type::FFloater}) {
    const MstCardEntity* mst = DB::Card(card);
    if (mst == nullptr) continue;
    const AutoGearType type = Util::GetAutoGear(*mst);
    if (type == AutoGearType::None) continue;
    StaffRollSequence::GearWalker g;
    g.type = type;
    // Counted from the machines kept so far, so a skipped card leaves no gap: three machines stand
    // at -0.75, 0.25 and 1.25.
    g.offsetX = static_cast<float>(out.size()) + StaffRollSequence::kGearOffsetXStart;
    out.push_back(g);
  }
  return out;
}

}  // namespace

StaffRollSequence::StaffRollSequence(PublicData& iPd) : mPd(&iPd) {}

StaffRollSequence* StaffRollSequence::inst() { return engine::LiveView<StaffRollSequence>(); }

std::string StaffRollSequence::WalkersMountain(bool iFriendClimbs) {
  return iFriendClimbs ? GameConst::Mountain_Fuji_Friend : GameConst::Mountain_Fuji_Player;
}

// Stacks the entries downward with a running y: logo -360, mountains from -680 in steps of -450,
// title -5780, staff -6080, -6380 and -6680. The last must equal kLastCreditY, which sets the
// scroll speed, so a changed layout needs the same change there.
void StaffRollSequence::BuildCredits() {
  _credits.clear();
  const bool friendClimbs = mPd->GetSaveData().PlayerType == PlayerTypes::Friend;
  const std::string search = friendClimbs ? "B" : "A";
  Credit logo;
  logo.kind = Credit::Kind::Logo;
  logo.y = kStartOffsetY;
  _credits.push_back(logo);
  float y = kStartOffsetY + kLogoOffsetY;
  int index = 0;
  for (int order = 0; order < kMountainEntries; ++order) {
    Credit c;
    c.kind = Credit::Kind::Mountain;
    c.y = y;
    // Each search resumes where the last one stopped, so no place in the cleared list is used
    // twice.
    index = c.mountain.Setup(order, index, search);
    _credits.push_back(c);
    y += kMountainOffsetY;
  }
  // y is now one entry's height past the last mountain.
  y += kStaffOffsetY * 0.5f;
  Credit title;
  title.kind = Credit::Kind::Staff;
  title.y = y;
  title.staff.Setup("EndStaff_Title", "");
  _credits.push_back(title);
  for (int i = 0; i < kStaffEntries; ++i) {
    y += kStaffOffsetY;
    Credit c;
    c.kind = Credit::Kind::Staff;
    c.y = y;
    const std::string n = std::to_string(i);
    c.staff.Setup("EndStaff" + n + "_Work", "EndStaff" + n + "_Name");
    _credits.push_back(c);
  }
}

void StaffRollSequence::Start() {
  FlowPresentation::Current().stage->SettingsButton(false);
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  _friendClimbs = mPd->GetSaveData().PlayerType == PlayerTypes::Friend;
  mPd->SetMountainLabel(kPlaceLabel);
  _enemyKinds = RollHazardKinds(WalkersMountain(_friendClimbs));
  if (_friendClimbs) _gears = CompanionGears();
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  fs->FadeIn(kFadeInTime);
  _fade = fs->HandleAs<FadeSystem>();
  _round = kFirstRound;
  PlaceRound();
  BuildCredits();
  if (engine::GameObject* ui = Util::GetUIRoot()) {
    UIButton& skip = UIButton::Create(*ui, "UISkip", "EndSkip", {1760.0f, 1000.0f}, {240.0f, 80.0f}, [this] { Skip(); });
    skip.SetTextSize(34);
    skip.object().SetActive(false);
    _skip = skip.HandleAs<UIButton>();
  }
  SoundView& sound = *FlowPresentation::Current().sound;
  sound.PlayBgm("Ending", 0.0f, false, 0);
  sound.PlayEnv("EnvWind", 0.1f);
  _mode = Mode::Walking;
}

// Rounds count down, so no hazard walks in rounds 9 and 8, one from 7, two from 5 and three from
// 3. They stay in the list across rounds and all restart ahead of the climber.
void StaffRollSequence::PlaceRound() {
  // One more hazard joins the walk on these rounds.
  if (_round == 7 || _round == 5 || _round == 3) {
    Walker w;
    w.model = WalkerModel(_enemies.size());
    w.kind = _enemyKinds.empty() ? EnemyAttack::Type{} : _enemyKinds[_enemies.size() % _enemyKinds.size()];
    _enemies.push_back(w);
  }
  for (Walker& w : _enemies) w.offsetX = kEnemyOffsetXStart;
  ++_placings;
}

void StaffRollSequence::Update() {
  // Returning before anything advances holds the walk and the credits together, so they stay in
  // step.
  if (mPd->DShowDebugWindow || Util::IsModal()) return;
  const float dt = time().delta;
  // Rises during wipes too, because kScrollSpeed is spread over kWalkTime: ten rounds of 3 s and
  // 18 wipes of 0.5 s make 39 s, and 7320 units in that time is about 188 per second.
  _scroll += kScrollSpeed * dt;
  switch (_mode) {
    case Mode::Walking: {
      const engine::InputState& in = input();
      if (in.pointer_held() && !_skipShown) {
        _skipShown = true;
        if (UIButton* b = _skip.Get()) b->object().SetActive(true);
      }
      if (in.key_down("Escape")) {
        Skip();
        return;
      }
      _elapsedRound += dt;
      if (_round == 0) {
        if (_elapsedRound >= kRoundTime / 10.0f) {
          // Begins 0.3 s into round 0 and loses 0.1 per second, so the factor is still about 0.73
          // when the round ends.
          _cameraFollow = std::clamp(_cameraFollow - dt * kCameraFollowSlow, 0.0f, 1.0f);
          for (Walker& w : _enemies) w.life = 0;
          _cameraEnded = true;
        }
      } else {
        // In 3 s a hazard goes from 5 ahead of the climber to 10 behind, passing it after 1 s.
        for (Walker& w : _enemies) w.offsetX += kEnemyOffsetXSpeed * dt;
      }
      if (_elapsedRound >= kRoundTime) {
        if (_round == 0) {
          StartLastFadeOut(false);
        } else {
          _mode = Mode::RoundFadeOut;
          _elapsedFade = 0.0f;
          if (FadeSystem* f = _fade.Get()) world().Destroy(&f->object());
          _fade = {};
        }
      }
      break;
    }
    case Mode::RoundFadeOut:
      _elapsedFade += dt;
      if (_elapsedFade >= kRoundFadeTime) {
        _elapsedRound = 0.0f;
        _elapsedFade = 0.0f;
        --_round;
        // The wipe covers the whole screen at this moment, which hides the jump back to the
        // starting places.
        PlaceRound();
        _mode = Mode::RoundFadeIn;
      }
      break;
    case Mode::RoundFadeIn:
      _elapsedFade += dt;
      if (_elapsedFade >= kRoundFadeTime) {
        _elapsedFade = 0.0f;
        _mode = Mode::Walking;
      }
      break;
    case Mode::FadeOut:
      break;
  }
}

void StaffRollSequence::Skip() { StartLastFadeOut(true); }

void StaffRollSequence::StartLastFadeOut(bool iSkip) {
  // Skip does not look at the mode, so a late call must not start a second fade and scene change
  // or overwrite _skipped.
  if (_lastFadeStarted) return;
  _lastFadeStarted = true;
  _skipped = iSkip;
  _mode = Mode::FadeOut;
  if (UIButton* b = _skip.Get()) b->object().SetActive(false);
  if (FadeSystem* f = _fade.Get()) world().Destroy(&f->object());
  _runAway = _friendClimbs && !iSkip;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  fs->FadeOut(kLastFadeTime, [] { Util::ChangeScene(Util::Scenes::GrandEnding); });
  _fade = fs->HandleAs<FadeSystem>();
  FlowPresentation::Current().sound->StopBgm(3.0f);
}

void StaffRollSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

}  // namespace alpenglow

/*
 * Holds what the window of one chosen mountain says and moves the window in when it opens. Create
 * makes the object and calls Set, which gathers all texts, hazards and camp rounds at once, so the
 * drawing code only reads finished values. Update then runs the fade and slide from elapsed_.
 * Decide and Close pass the player's answer to WorldMapSequence, whether it came from a button or
 * by name through Choose, and closing_ blocks further answers once the window is going away.
 */
#include "progress/world_map/ui_mountain_info.h"

#include <algorithm>
#include <set>

#include "battle/challenge.h"
#include "core/log.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/msg.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "progress/world_map/world_map_rules.h"
#include "progress/world_map/world_map_sequence.h"
#include "shell/util.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

// The window's place on the screen (its top-left corner) when it stands on the right.
constexpr engine::Vec2 kRightCorner{engine::kReferenceWidth - UIMountainInfo::kSize.x - 60.0f, 110.0f};
constexpr engine::Vec2 kButtonSize{300.0f, 96.0f};

}  // namespace

UIMountainInfo& UIMountainInfo::Create(engine::GameObject& iParent, const MstMountainEntity& iMountain) {
  engine::GameObject& o = iParent.world().CreateObject("UIMountainInfo", &iParent);
  o.SetSize(kSize);
  // The pivot is the top-left corner because the rest position is given as that corner.
  o.SetPivot({0.0f, 0.0f});
  o.SetHitTarget(true);  // taps on the window stay on it
  UIMountainInfo& info = o.AddComponent<UIMountainInfo>();
  info.Set(iMountain);
  return info;
}

bool UIMountainInfo::IsCamp(const MstMountainEntity& m, int iRound) { return Util::IsCamp(&m, iRound); }

void UIMountainInfo::Set(const MstMountainEntity& m) {
  // Only the address is kept, so the record must outlive the window.
  Mountain_ = &m;
  elapsed_ = 0.0f;
  closing_ = false;
  SubInfo_ = Info_ = m.GetInfo();
  Name_ = m.GetName();
  Difficulty_ = world_map::DifficultyMarks(m.Difficulty);
  PublicData* pd = PublicData::Inst();
  Msg::Set(0, pd != nullptr ? Challenge::GetMountainHeight(pd->Climb(), m) : 0);
  Height_ = Msg::Get(DB::Text("MountainHeight"));

  // Every hazard of the mountain's rounds, the eight highest, highest first.
  const std::set<EnemyAttack::Type> types = Util::GetMountainAttackTypes(m.Label);
  hazards_.clear();
  for (EnemyAttack::Type t : world_map::InfoHazards({types.begin(), types.end()})) {
    // Without public data nothing can be known as met, so each icon becomes NotFound.
    hazards_.push_back(pd != nullptr ? world_map::ShownHazard(pd->GetSaveData(), t) : EnemyAttack::Type::NotFound);
  }
  // Sized to kRounds for every mountain, since the view indexes it by round without a check.
  rests_.assign(kRounds, false);
  for (int i = 0; i < kRounds; ++i) rests_[static_cast<size_t>(i)] = IsCamp(m, i);

  mirrored_ = m.Label == "A14" || m.Label == "B14";
  rest_position_ = kRightCorner + engine::Vec2{mirrored_ ? kMirroredX : 0.0f, 0.0f};
  // The same place and alpha that Update gives at time 0, so the window does not flash at its
  // final spot before the first update.
  object().SetLocalPosition(rest_position_ + engine::Vec2{_inOffsetX, 0.0f});
  object().SetAlpha(0.0f);
}

void UIMountainInfo::Start() {
  engine::GameObject& self = object();
  const float y = kSize.y - 90.0f;
  UIButton& decide = UIButton::Create(self, "MountainDecide", "WorldMap_Decide", {kSize.x * 0.5f + 170.0f, y}, kButtonSize,
                                      [this] { Decide(); });
  decide.SetColors(ui_style::kAccent, engine::Color{246, 140, 126, 255});
  decide_ = decide.HandleAs<UIButton>();
  UIButton& close = UIButton::Create(self, "MountainClose", "WorldMap_Close", {kSize.x * 0.5f - 170.0f, y}, kButtonSize,
                                     [this] { Close(); });
  close.SetColors({112, 104, 120, 255}, {136, 128, 146, 255});
  close_ = close.HandleAs<UIButton>();
}

float UIMountainInfo::opening() const { return std::clamp(elapsed_ / FadeTime, 0.0f, 1.0f); }

void UIMountainInfo::Update() {
  elapsed_ += time().delta;
  const float k = opening();
  // Eases in: fast at first, settling into place.
  const float slide = 1.0f - (1.0f - k) * (1.0f - k);
  object().SetAlpha(closing_ ? 0.0f : k);
  object().SetLocalPosition(rest_position_ + engine::Vec2{_inOffsetX * (1.0f - slide), 0.0f});
}

// Does not set closing_ itself; what happens to the window next is up to the map sequence.
void UIMountainInfo::Decide() {
  if (closing_) return;
  if (WorldMapSequence* map = WorldMapSequence::inst()) map->DecideMountain(*this);
}

void UIMountainInfo::Close() {
  if (closing_) return;
  // Set before the map is told, so that a call back into Close or Decide returns at once.
  closing_ = true;
  if (WorldMapSequence* map = WorldMapSequence::inst()) map->CancelMountain();
  world().Destroy(&object());
}

FlowChoices UIMountainInfo::Choices() const {
  const bool open = !closing_;
  return {{"Decide", open}, {"Close", open}};
}

// True means the name was known and passed on, not that the map acted on it.
bool UIMountainInfo::Choose(const std::string& iName) {
  if (closing_) return false;
  if (iName == "Decide") {
    Decide();
    return true;
  }
  if (iName == "Close") {
    Close();
    return true;
  }
  Log::Warning("UIMountainInfo: no choice " + iName);
  return false;
}

}  // namespace alpenglow

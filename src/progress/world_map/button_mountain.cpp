/*
 * Runs one map button: each Update steps the tap detector, compares hovering with the frame
 * before, and opens or closes the shared hover help on a change. A tap closes the help at once and
 * passes the mountain to the map sequence. help_shown_ records whether this button opened the
 * help, so it closes only its own.
 */
#include "progress/world_map/button_mountain.h"

#include "battle/challenge.h"
#include "data/climb_enums.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/world.h"
#include "presentation/effect_system.h"
#include "progress/public_data.h"
#include "progress/world_map/world_map_rules.h"
#include "progress/world_map/world_map_sequence.h"
#include "ui/hover_help_system.h"

namespace alpenglow {

void ButtonMountain::Setup(const MstMountainEntity& iMountain) {
  // Keeps a pointer, not a copy, so the entity must outlive the button.
  _mst = &iMountain;
  Setup();
}

void ButtonMountain::Setup() {
  if (_mst == nullptr) return;
  PublicData* pd = PublicData::Inst();
  // Without public data the height is 0 and the mountain counts as not cleared.
  const int height = pd != nullptr ? Challenge::GetMountainHeight(pd->Climb(), *_mst) : 0;
  help_title_ = world_map::ButtonHelpTitle(*_mst, height);
  help_body_ = _mst->GetInfo();
  cleared_ = pd != nullptr && pd->GetSaveData().IsClearedMountain(_mst->Label);
}

void ButtonMountain::ShowHelp() {
  HoverHelpSystem* h = HoverHelpSystem::Inst();
  if (h == nullptr) return;
  Setup();  // the texts follow the language and the challenge level of the moment
  h->Set(help_title_, help_body_, &object(), HoverHelpOffsetType::Mouse);
  h->OnEnter();
  help_shown_ = true;
}

void ButtonMountain::OnTap() {
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) {
    h->Clear();
    h->OnExitForce();
  }
  help_shown_ = false;
  if (presentation::EffectSystem::IsReady()) {
    const engine::Vec2 p = input().pointer_position();
    presentation::EffectSystem::Create(EffectiveType::Step, p.x, p.y);
  }
  if (WorldMapSequence* map = WorldMapSequence::inst(); map != nullptr && _mst != nullptr) map->SelectMountain(*_mst);
}

void ButtonMountain::Update() {
  object().SetLocalScale(1.0f);
  const bool tapped = tap_.Step(object());
  // A held pointer does not count as hovering, so pressing closes the help.
  const bool over = tap_.over && !input().pointer_held();
  // The help comes while the pointer rests on the button and goes a moment after it leaves.
  if (over && !hovered_) ShowHelp();
  if (!over && hovered_ && help_shown_) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExit();
    help_shown_ = false;
  }
  hovered_ = over;
  if (tapped) OnTap();
}

void ButtonMountain::OnDestroy() {
  // No later Update can close the help, so it is forced shut here.
  if (help_shown_) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  }
}

}  // namespace alpenglow

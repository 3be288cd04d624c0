/*
 * Builds and draws the battle's call button and feeds the tap component beside it. Create puts
 * both components on one object and gives the sender a callback into the battle. Update copies the
 * climber kind and the call counts into the sender each frame, and Draw reads the sender's click
 * state back to show the glow. Whether a call is possible is asked from the battle, so the picture
 * and the call follow the same rule.
 */
#include "flow/companion/views/battle_friend_call_view.h"

#include <cmath>
#include <string>

#include "battle/player_status.h"
#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/hover_help_sender.h"
#include "ui/pictures.h"
#include "ui/ui_style.h"

namespace alpenglow {

BattleFriendCallView& BattleFriendCallView::Create(engine::GameObject& parent) {
  engine::GameObject& o = parent.world().CreateObject("FriendCall", &parent);
  o.SetPivot({0.0f, 0.0f});
  o.SetSize({kArea.w, kArea.h});
  o.SetLocalPosition({kArea.x, kArea.y});
  o.SetHitTarget(true);
  HoverHelpSenderFriend& sender = o.AddComponent<HoverHelpSenderFriend>();
  // The callback is stored inside the sender itself, so it holds a handle and looks the component
  // up again on use instead of keeping a reference.
  engine::Handle<HoverHelpSenderFriend> h = sender.HandleAs<HoverHelpSenderFriend>();
  sender.CallFriend = [h] {
    BattleSequencer* b = BattleSequencer::Inst();
    if (b == nullptr || !b->CallFriend()) return;
    // The help that follows the tap tells the calls left after this one.
    if (HoverHelpSenderFriend* s = h.Get(); s != nullptr && PublicData::Inst() != nullptr) {
      s->RestHandChange = PublicData::Inst()->GetPlayerStatus().RestHandChange;
    }
  };
  BattleFriendCallView& v = o.AddComponent<BattleFriendCallView>();
  v.mSender = sender.HandleAs<HoverHelpSenderFriend>();
  return v;
}

bool BattleFriendCallView::Callable() const {
  const BattleSequencer* b = BattleSequencer::Inst();
  return b != nullptr && b->CanCallFriend();
}

void BattleFriendCallView::Update() {
  mClock += time().delta;
  HoverHelpSenderFriend* s = mSender.Get();
  PublicData* pd = PublicData::Inst();
  if (s == nullptr || pd == nullptr) return;
  const PlayerStatus& ps = pd->GetPlayerStatus();
  s->IsFriendClimber = pd->Climb().IsFriend();
  s->HandChangeMax = ps.HandChangeMax;
  s->RestHandChange = ps.RestHandChange;
  // This comes after the copies above, so a help opened by the tap shows this frame's counts. The
  // key goes through the same OnTap as the pointer, and the double tap holds for it too.
  if (!Util::IsModal() && input().key_down("F")) s->OnTap();
}

void BattleFriendCallView::Draw(engine::DrawContext& c) {
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return;
  const engine::Rect r = object().WorldRect();
  const bool callable = Callable();
  const HoverHelpSenderFriend* s = mSender.Get();
  const bool armed = s != nullptr && s->clicked() && !s->double_clicked();
  const float a = c.alpha * (callable ? 1.0f : 0.55f);
  // A disc with the companion's speech mark; it glows while the first tap is waiting for the second.
  const engine::Vec2 mid{r.x + r.w * 0.5f, r.y + 72.0f};
  // The sine is shifted from -1..1 to 0..1, so the glow's radius swings between 70 and 76 and
  // stays outside the disc of 62.
  const float pulse = armed ? 0.5f + 0.5f * std::sin(mClock * 7.0f) : 0.0f;
  if (armed) c.renderer.FillCircle(mid, 70.0f + 6.0f * pulse, ui_style::kAccent.Faded(a * 0.6f));
  c.renderer.FillCircle(mid, 62.0f, ui_style::kPanel.Faded(a));
  c.renderer.FillCircle(mid, 54.0f, engine::Color{70, 128, 150, 255}.Faded(a));
  DrawMotif(c.renderer, Motif::Speech, {mid.x - 34.0f, mid.y - 34.0f, 68.0f, 68.0f}, ui_style::kPanel.Faded(a));
  if (c.text == nullptr) return;
  const PlayerStatus& ps = pd->GetPlayerStatus();
  engine::TextDrawOptions o;
  o.size = 28;
  o.bold = true;
  o.alpha = a;
  o.pivot = {0.5f, 0.0f};
  o.align = engine::TextAlign::Center;
  o.max_width = r.w;
  const char* label = pd->Climb().IsFriend() ? "BattleHandChange" : "BattleFriendCall";
  // The plate starts where the disc ends (72 + 62 = 134) and fills the rest of the 200 high area
  // (134 + 66).
  const engine::Rect plate{r.x, r.y + 134.0f, r.w, 66.0f};
  c.renderer.FillRoundedRect(plate, 16.0f, engine::Color{24, 30, 44, 215}.Faded(a));
  c.text->Draw(c.renderer, DB::Text(label), {plate.x + plate.w * 0.5f, plate.y + 4.0f}, o);
  // The number must be in slot 0 before Msg::Get below builds the text from it.
  Msg::Set(0, ps.RestHandChange);
  o.size = 22;
  o.bold = false;
  o.color = callable ? engine::Color{255, 214, 120, 255} : engine::Color{200, 200, 210, 255};
  c.text->Draw(c.renderer, Msg::Get(DB::Text("BattleCallsLeft")), {plate.x + plate.w * 0.5f, plate.y + 36.0f}, o);
}

}  // namespace alpenglow

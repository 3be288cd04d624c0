/*
 * Builds the scene behind three ending screens and draws their words. PlacingFor turns the screen
 * and the climbing character into a place, a cast and poses, which BuildEndScreenView applies once
 * to a new Stage. The Draw functions run apart from that: they read their sequence's state and
 * hand the title, body and hint flag to the shared Words.
 */
#include "flow/ending/views/end_screens_view.h"

#include <cmath>
#include <string>

#include "data/db.h"
#include "engine/app.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/ending/all_clear_sequence.h"
#include "flow/ending/friend_entry_sequence.h"
#include "flow/ending/grand_ending_sequence.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

using presentation::Stage;

// One screen's staging. The place is a mountain label, an underscore and a round number; the two
// flags go straight to SetupCharacters.
struct Placing {
  std::string place;
  bool climber_is_companion = false;
  bool with_companion = true;
  const char* climber_pose = "Clear";
  const char* companion_pose = "Clear";
};

// The main climber's all-clear gives "A14_9" with the companion beside him; the companion's gives
// "B14_9" with her alone. FriendEntry ignores iFriendClimbs, since it shows the same pair on the
// same summit either way.
Placing PlacingFor(EndScreen iScreen, bool iFriendClimbs) {
  const std::string set = iFriendClimbs ? "B" : "A";
  switch (iScreen) {
    case EndScreen::AllClear:
      // On the summit of the set's star mountain.
      return {set + "14_9", iFriendClimbs, !iFriendClimbs, "Clear2", "Clear"};
    case EndScreen::GrandEnding:
      // Back at the foot of the first hill, both climbers for the main one, the companion alone.
      return {set + "00_0", iFriendClimbs, !iFriendClimbs, "Stretch", "Talk"};
    case EndScreen::FriendEntry:
      // The companion steps forward on the main summit.
      return {"A10_9", false, true, "Look", "Jump"};
  }
  return {};
}

// Lays the title and body on a dark band from y 90 to 340. One options object serves all three
// texts, so whatever a later text must not inherit has to be set again, as bold is after the
// title.
void Words(engine::DrawContext& c, const std::string& title, const std::string& body, bool hint, float time) {
  if (c.text == nullptr) return;
  c.renderer.FillRect({0.0f, 90.0f, engine::kReferenceWidth, 250.0f}, engine::Color{16, 14, 28, 130});
  engine::TextDrawOptions o;
  o.align = engine::TextAlign::Center;
  o.pivot = {0.5f, 0.0f};
  o.size = 84;
  o.bold = true;
  o.color = ui_style::kPanel;
  c.text->Draw(c.renderer, title, {engine::kReferenceCentre.x, 120.0f}, o);
  o.size = 40;
  o.bold = false;
  o.max_width = 1500.0f;
  c.text->Draw(c.renderer, body, {engine::kReferenceCentre.x, 240.0f}, o);
  if (!hint) return;
  // The hint breathes, so the screen reads as waiting for the player.
  o.size = 34;
  // The sine swings the alpha between 0.10 and 1.00, about once every 2.1 s, so the hint never
  // vanishes completely.
  o.alpha = 0.55f + 0.45f * std::sin(time * 3.0f);
  // Anchored by its bottom edge, so the hint grows upward from y 1020 and not toward the screen's
  // edge.
  o.pivot = {0.5f, 1.0f};
  c.text->Draw(c.renderer, DB::Text("EndPress"), {engine::kReferenceCentre.x, 1020.0f}, o);
}

}  // namespace

void BuildEndScreenView(engine::World& iWorld, EndScreen iScreen) {
  engine::App* app = engine::App::Current();
  PublicData* pd = PublicData::Inst();
  // Checked before the first CreateObject, so a headless run leaves the world untouched.
  if (app == nullptr || app->headless() || pd == nullptr) return;
  const Placing p = PlacingFor(iScreen, pd->GetSaveData().PlayerType == PlayerTypes::Friend);
  engine::GameObject& root = iWorld.CreateObject("Stage");
  Stage& stage = root.AddComponent<Stage>();
  stage.SetPlace(p.place);
  stage.SetupCharacters(p.climber_is_companion, p.with_companion);
  stage.PlaceAtStart();
  stage.Camera().IsWin = true;
  if (presentation::StageCharacter* c = stage.Climber()) c->Play(p.climber_pose);
  // The companion is not in each cast, so the pointer is tested before a pose is played.
  if (presentation::StageCharacter* c = stage.Companion()) c->Play(p.companion_pose);
}

// The hint shows only in the Wait state.
void DrawAllClear(engine::DrawContext& c, const AllClearSequence& s) {
  Words(c, DB::Text(s.ShowsA() ? "AllClear_TitleA" : "AllClear_TitleB"), DB::Text("AllClear_Text"),
        s.state() == AllClearSequence::State::Wait, s.Elapsed());
}

void DrawGrandEnding(engine::DrawContext& c, const GrandEndingSequence& s) {
  Words(c, DB::Text("GrandEnding_Title"), DB::Text(s.PlayerSetShown() ? "GrandEnding_TextA" : "GrandEnding_TextB"),
        s.mode() == GrandEndingSequence::Mode::KeyWait, s.Elapsed());
}

void DrawFriendEntry(engine::DrawContext& c, const FriendEntrySequence& s) {
  Words(c, DB::Text("FriendEntry_Title"), DB::Text("FriendEntry_Text"), s.mode() == FriendEntrySequence::Mode::KeyWait,
        s.Elapsed());
}

}  // namespace alpenglow

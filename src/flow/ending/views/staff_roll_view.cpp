/*
 * Shows the staff roll by polling StaffRollSequence each frame; it decides nothing about the
 * walk's timing. BuildStaffRollView makes the stage and this component. Update mirrors the roll's
 * state onto the stage, hazards and card buttons, and calls Place whenever the placing count has
 * changed. Draw then paints the hazards, the round wipe and the credits panel, in that order, so
 * the credits stay readable while a wipe covers the walk.
 */
#include "flow/ending/views/staff_roll_view.h"

#include <algorithm>

#include "data/db.h"
#include "engine/app.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/ending/staff_roll_sequence.h"
#include "presentation/auto_gear.h"
#include "presentation/auto_gear_manager.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/ui_card_button.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

using presentation::Stage;
using Credit = StaffRollSequence::Credit;

constexpr float kCardScale = 0.4f;
constexpr float kCardGap = 96.0f;
constexpr engine::Color kCreditInk{250, 246, 238, 255};
constexpr engine::Color kCreditSoft{214, 206, 222, 255};

// Where a credit stands on screen: the list starts below the bottom edge and rises.
float ScreenY(float creditY, float scroll) { return engine::kReferenceHeight - creditY - scroll; }

// Skips empty strings, so callers can pass a missing staff name without a check. The text hangs
// down from its top centre and is kept 30 units inside the panel on both sides.
void Text(engine::DrawContext& c, const std::string& s, engine::Vec2 at, int size, engine::Color color, bool bold) {
  if (c.text == nullptr || s.empty()) return;
  engine::TextDrawOptions o;
  o.size = size;
  o.bold = bold;
  o.color = color;
  o.align = engine::TextAlign::Center;
  o.pivot = {0.5f, 0.0f};
  o.max_width = StaffRollView::kPanelWidth - 60.0f;
  c.text->Draw(c.renderer, s, at, o);
}

}  // namespace

// Sets up a round. The stage is moved first, because the machines and hazards are placed from the
// climber's new position.
void StaffRollView::Place() {
  StaffRollSequence* roll = StaffRollSequence::inst();
  if (roll == nullptr || stage_ == nullptr) return;
  placings_ = roll->Placings();
  stage_->SetPlace(StaffRollSequence::kPlaceLabel, roll->Round());
  stage_->PlaceAtStart(StaffRollSequence::kOffsetX);
  stage_->Camera().Follow();
  if (presentation::StageCharacter* c = stage_->Climber()) c->Move(presentation::Player::MoveType::Walk);
  // Adds only the hazards that joined since the last placing. walkers_[i] has to stay the picture
  // of the roll's Walkers()[i], since Place and Update pair them by index.
  while (walkers_.size() < roll->Walkers().size()) {
    auto h = std::make_unique<presentation::StageHazard>(roll->Walkers()[walkers_.size()].kind);
    h->Interpolate = 20.0f;
    h->Play("Start");
    walkers_.push_back(std::move(h));
  }
  PlaceGears();
  // The hazards start at the climber, ahead of it.
  if (presentation::StageCharacter* c = stage_->Climber()) {
    for (size_t i = 0; i < walkers_.size(); ++i) {
      const StaffRollSequence::Walker& w = roll->Walkers()[i];
      // Here the x offset goes into the position itself, so a hazard jumps to its start; in Update
      // it is passed through PlayerOffsetX.
      walkers_[i]->ForceMove(stage_->LandingPos(c->position() + presentation::Vec3{w.offsetX, 0.0f, w.z}));
    }
  }
}

void StaffRollView::PlaceGears() {
  StaffRollSequence* roll = StaffRollSequence::inst();
  presentation::StageCharacter* c = stage_->Climber();
  if (c == nullptr) return;
  presentation::AutoGearManager& row = stage_->AutoGears();
  // Built once, silent (no pop-out effect), each in its fixed place beside her.
  if (!gears_built_) {
    gears_built_ = true;
    for (const StaffRollSequence::GearWalker& g : roll->Gears()) {
      presentation::AutoGear& gear = row.Build(g.type, DB::IsLoaded() ? DB::AutoGear(g.type) : nullptr, c->position(), true);
      gear.OffsetZ = g.z;
      gear.ForceOffsetX(g.offsetX);
    }
  }
  // Repeated at each placing, because the climber has just been put back at the start and the
  // machines must come along.
  for (presentation::AutoGear* gear : row.gears()) gear->ForceMove(c->position(), row);
}

// Runs once and copies each entry's y and cards, so the credits must be filled before. The roll's
// Start claims the live view and builds the credits in the same call. Entries other than mountains
// get no row.
void StaffRollView::BuildCards() {
  StaffRollSequence* roll = StaffRollSequence::inst();
  if (roll == nullptr || cards_built_) return;
  cards_built_ = true;
  engine::GameObject& root = world().CreateObject("CreditCards", &object());
  root.SetDrawOrder(10);
  for (const Credit& credit : roll->Credits()) {
    if (credit.kind != Credit::Kind::Mountain) continue;
    EntryCards entry;
    entry.y = credit.y;
    for (Card::Type t : credit.mountain.Cards()) {
      UICardButton& card = UICardButton::Create(root, t, UICardButton::ModeType::View, {0.0f, 0.0f});
      card.SetBaseScale(kCardScale);
      card.object().SetLocalScale(kCardScale);
      entry.cards.push_back(card.HandleAs<UICardButton>());
    }
    cards_.push_back(std::move(entry));
  }
}

void StaffRollView::Update() {
  StaffRollSequence* roll = StaffRollSequence::inst();
  if (roll == nullptr || stage_ == nullptr) return;
  BuildCards();
  // The count changes while the wipe covers the whole screen, so the new placing comes in unseen.
  if (roll->Placings() != placings_) Place();
  presentation::StageCharacter* climber = stage_->Climber();
  // running_ lets the run start once, although RunAway stays true for the rest of the roll.
  if (roll->RunAway() && !running_ && climber != nullptr) {
    running_ = true;
    climber->Move(presentation::Player::MoveType::Run);
  }
  // The camera ends in round 0, after the last Place, so no later Follow call undoes this.
  if (roll->CameraEnded()) stage_->Camera().StopFollowing();
  const float dt = time().delta;
  for (size_t i = 0; i < walkers_.size() && i < roll->Walkers().size(); ++i) {
    const StaffRollSequence::Walker& w = roll->Walkers()[i];
    presentation::StageHazard& h = *walkers_[i];
    h.PlayerOffsetX = w.offsetX;
    // Life stays at 0 once round 0 has ended the hazards, so cleared() is what stops the animation
    // from being asked for again.
    if (w.life <= 0 && !h.cleared()) h.DamageAnim(0, true);
    if (climber != nullptr) {
      // Only the depth is added to the target, because the x offset was already given through
      // PlayerOffsetX.
      h.Update(dt, climber->position() + presentation::Vec3{0.0f, 0.0f, w.z},
               [this](float x) { return stage_->Ground(x); });
    }
  }
  // The card rows ride with their entries.
  const float centre = kPanelX + kPanelWidth * 0.5f;
  for (EntryCards& e : cards_) {
    // The row sits 330 below its entry's top, under the card caption at 210 and before the next
    // entry at 450.
    const float y = ScreenY(e.y, roll->Scroll()) + 330.0f;
    // Centres the row for any number of cards: five start at centre - 192 and end at centre + 192,
    // two stand at -48 and +48.
    const float first = centre - kCardGap * 0.5f * static_cast<float>(e.cards.size() - 1);
    for (size_t i = 0; i < e.cards.size(); ++i) {
      if (UICardButton* card = e.cards[i].Get()) {
        card->object().SetLocalPosition({first + kCardGap * static_cast<float>(i), y});
        // The buttons are objects of their own that DrawCredits does not touch, so they are
        // switched off here once well outside the screen.
        card->object().SetActive(y > -200.0f && y < 1280.0f);
      }
    }
  }
}

void StaffRollView::Draw(engine::DrawContext& c) {
  StaffRollSequence* roll = StaffRollSequence::inst();
  if (roll == nullptr) return;
  if (stage_ != nullptr) {
    const presentation::StageProjection view = stage_->projection();
    const engine::Color light = stage_->environment().light().tint;
    for (const auto& h : walkers_) h->Draw(c.renderer, view, light, stage_->stage_time());
  }
  DrawWipe(c);
  DrawCredits(c);
}

// Fills from cover_from to the right edge. After 0.25 s of the 0.5 s fade-out that is the right
// half of the screen. The fade-out ends at 0 and the fade-in starts at 0, so the white has no gap
// when the round changes. In the other modes cover_from stays at the full width and nothing is
// drawn.
void StaffRollView::DrawWipe(engine::DrawContext& c) {
  StaffRollSequence* roll = StaffRollSequence::inst();
  // "FadeOutL": the white comes in from the right edge to cover; "FadeInR": it leaves to the right.
  float cover_from = engine::kReferenceWidth;
  if (roll->mode() == StaffRollSequence::Mode::RoundFadeOut) {
    cover_from = engine::kReferenceWidth * (1.0f - std::clamp(roll->ElapsedFade() / StaffRollSequence::kRoundFadeTime, 0.0f, 1.0f));
  } else if (roll->mode() == StaffRollSequence::Mode::RoundFadeIn) {
    cover_from = engine::kReferenceWidth * std::clamp(roll->ElapsedFade() / StaffRollSequence::kRoundFadeTime, 0.0f, 1.0f);
  }
  if (cover_from < engine::kReferenceWidth) {
    c.renderer.FillRect({cover_from, 0.0f, engine::kReferenceWidth - cover_from, engine::kReferenceHeight}, engine::Color::White());
  }
}

void StaffRollView::DrawCredits(engine::DrawContext& c) {
  StaffRollSequence* roll = StaffRollSequence::inst();
  c.renderer.FillRect({kPanelX, 0.0f, kPanelWidth, engine::kReferenceHeight}, engine::Color{16, 14, 28, 150});
  const float centre = kPanelX + kPanelWidth * 0.5f;
  for (const Credit& credit : roll->Credits()) {
    // With no scroll yet the logo, at -360, stands 360 below the bottom edge; y falls as the
    // scroll grows.
    const float y = ScreenY(credit.y, roll->Scroll());
    // Mountain entries are 450 apart, so at -460 an entry has fully left the top before it is
    // dropped.
    if (y < -460.0f || y > 1100.0f) continue;
    switch (credit.kind) {
      case Credit::Kind::Logo: {
        // Our mark: a peak lit pink at its tip, the name below.
        c.renderer.FillTriangle({centre - 150.0f, y + 150.0f}, {centre, y}, {centre + 150.0f, y + 150.0f},
                                engine::Color{92, 84, 130, 255});
        // Same slope as the large triangle and drawn after it, so it fits exactly over the tip.
        c.renderer.FillTriangle({centre - 45.0f, y + 45.0f}, {centre, y}, {centre + 45.0f, y + 45.0f}, ui_style::kAccent);
        Text(c, "Alpenglow", {centre, y + 170.0f}, 72, kCreditInk, true);
        break;
      }
      case Credit::Kind::Mountain: {
        const UIEndScroll& m = credit.mountain;
        Text(c, m.IndexText(), {centre, y}, 30, kCreditSoft, false);
        Text(c, m.MountainText(), {centre, y + 44.0f}, 52, kCreditInk, true);
        Text(c, m.MountainHeightText(), {centre, y + 112.0f}, 32, kCreditSoft, false);
        Text(c, m.MemoryText() + "  " + m.MemoryNumText(), {centre, y + 160.0f}, 32, kCreditInk, false);
        if (!m.Cards().empty()) Text(c, m.CardText(), {centre, y + 210.0f}, 28, kCreditSoft, false);
        break;
      }
      case Credit::Kind::Staff: {
        // Only the section title is set up with an empty name key, so that key tells a heading
        // from a staff line.
        const bool heading = credit.staff.name_key.empty();
        Text(c, credit.staff.Work(), {centre, y}, heading ? 56 : 32, heading ? kCreditInk : kCreditSoft, heading);
        Text(c, credit.staff.Name(), {centre, y + 48.0f}, 36, kCreditInk, true);
        break;
      }
    }
  }
}

// The view gets a plain pointer to the stage and uses it each frame, so the stage must live as
// long as the view.
void BuildStaffRollView(engine::World& iWorld) {
  engine::App* app = engine::App::Current();
  PublicData* pd = PublicData::Inst();
  if (app == nullptr || app->headless() || pd == nullptr) return;
  engine::GameObject& root = iWorld.CreateObject("Stage");
  Stage& stage = root.AddComponent<Stage>();
  stage.SetPlace(StaffRollSequence::kPlaceLabel, StaffRollSequence::kFirstRound);
  const bool companionClimbs = pd->GetSaveData().PlayerType == PlayerTypes::Friend;
  // The main climber walks with his companion; she walks without him, and PlaceGears adds her
  // machines.
  stage.SetupCharacters(companionClimbs, !companionClimbs);
  // The same test that halts the roll's Update, so the stage can tell when the roll is held.
  stage.SetModalCheck([] { return Util::IsModal(); });
  engine::GameObject& view = iWorld.CreateObject("StaffRollView");
  view.SetDrawOrder(100);
  view.AddComponent<StaffRollView>().SetStage(&stage);
}

}  // namespace alpenglow

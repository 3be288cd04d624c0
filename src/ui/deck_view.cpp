/*
 * Shows cards or gears in a modal grid, either to look through or to pick a card from. Create
 * makes the empty view and its button, then Open or one of the static openers chooses title,
 * button text and contents; Setup and SetupGears build the item buttons and call Layout to place
 * them. A tapped card travels through CbSetCard to the caller's callback and then to Close, which
 * runs the done callback and destroys the view. The result list of a climb uses the same grid,
 * with extra lines, its own scale and a slower fade.
 */
#include "ui/deck_view.h"

#include "data/save_enums.h"
#include "engine/reference_screen.h"
#include "ui/card_layers.h"
#include <algorithm>
#include <cmath>

#include "battle/player_status.h"
#include "data/db.h"
#include "data/records.h"
#include "engine/game_time.h"
#include "engine/tween_runner.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/binder.h"
#include "ui/ending_animation.h"
#include "ui/player_status_panel.h"
#include "ui/hover_help_system.h"
#include "ui/ui_button.h"
#include "ui/ui_card_button.h"
#include "ui/ui_gear_button.h"
#include "ui/ui_style.h"

namespace alpenglow {

UIDeckCards& DialogSystem::CreateDialog(engine::World& world, Type iType, int /*iNum*/, std::function<void(Card::Type)> iCbSetCard,
                                        std::function<void()> iCbDone) {
  UIDeckCards& d = UIDeckCards::Create(world);
  d.Open(iType, std::move(iCbSetCard), std::move(iCbDone));
  return d;
}

// Up to 20 cards keep a gap of 12, 21 cards touch with 0, and from 22 on the value is -12, so
// neighbours overlap.
float ResultListSpacing(int iCount) {
  return 12.0f - 24.0f * std::clamp((static_cast<float>(iCount) - 20.0f) * 0.5f, 0.0f, 1.0f);
}

// Matches copy by copy and keeps the order of picking: picked A, A, B against a deck of A, B gives
// A, B. Erasing each match from the copy stops one deck card from answering for two picks.
std::vector<Card::Type> PickedStillInDeck(const std::vector<Card::Type>& iPicked, const std::vector<Card::Type>& iDeck) {
  std::vector<Card::Type> copy = iDeck;
  std::vector<Card::Type> out;
  for (Card::Type t : iPicked) {
    auto it = std::find(copy.begin(), copy.end(), t);
    if (it == copy.end()) continue;
    out.push_back(t);
    copy.erase(it);
  }
  return out;
}

UIDeckCards& UIDeckCards::Create(engine::World& world) {
  engine::GameObject* modal = Util::GetModalRoot();
  engine::GameObject& o = world.CreateObject("UI_DeckCards", modal);
  // Without a modal root to sit under, the view needs a draw order of its own.
  if (modal == nullptr) o.SetDrawOrder(card_layers::kList);
  o.SetPivot({0.0f, 0.0f});
  o.SetSize(engine::kReferenceSize);
  o.SetHitTarget(true);  // the backdrop takes the taps that miss the cards
  o.AddComponent<Binder>();
  UIDeckCards& d = o.AddComponent<UIDeckCards>();
  d.content_ = &world.CreateObject("ContentRoot", &o);
  d.content_->SetLocalPosition({0.0f, 0.0f});
  // The button is a child of the object that carries `d`, which is what the captured reference
  // depends on.
  d.button_ = &UIButton::Create(o, "Button", "View_NoPick", {engine::kReferenceCentre.x, 1000.0f}, {420.0f, 90.0f}, [&d] { d.Close(); });
  o.SetAlpha(0.0f);
  world.tweens().FadeTo(o, 1.0f, 0.15f);
  return d;
}

// A status set on this view takes precedence over the shared one; the result is null when neither
// exists.
PlayerStatus* UIDeckCards::Status() const {
  if (status_ != nullptr) return status_;
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->GetPlayerStatus() : nullptr;
}

std::string UIDeckCards::mountain_text() const {
  const MstMountainEntity* m = _mountainLabel.empty() ? nullptr : DB::Mountain(_mountainLabel);
  return m != nullptr ? m->GetName() : std::string();
}

void UIDeckCards::SetButton(const std::string& iTextKey) {
  if (button_ != nullptr) button_->SetTextKey(iTextKey);
}

// The member pointer selects which pile of the status is shown. Setup gets false and sorts the
// cards, so the pile's real order is not revealed. With no public data the view still opens, just
// empty.
static UIDeckCards* OpenPile(engine::World& world, const char* title, std::vector<Card::Type> PlayerStatus::*pile) {
  UIDeckCards& d = UIDeckCards::Create(world);
  d.SetTitle(title);
  d.SetButton("Ok");
  if (PlayerStatus* ps = PublicData::Inst() != nullptr ? &PublicData::Inst()->GetPlayerStatus() : nullptr) d.Setup(ps->*pile, false);
  return &d;
}

UIDeckCards* UIDeckCards::OpenDeck(engine::World& world) { return OpenPile(world, "Deck", &PlayerStatus::Deck); }
UIDeckCards* UIDeckCards::OpenUsed(engine::World& world) { return OpenPile(world, "Used", &PlayerStatus::CardUsed); }
UIDeckCards* UIDeckCards::OpenTrash(engine::World& world) { return OpenPile(world, "Trash", &PlayerStatus::CardTrash); }

UIDeckCards* UIDeckCards::OpenFindCards(engine::World& world) {
  UIDeckCards& d = Create(world);
  d.SetTitle("Collect_Card");
  d.SetButton("Ok");
  const SaveData* save = Util::Save();
  if (save == nullptr) return &d;
  const bool isFriend = save->PlayerType == PlayerTypes::Friend;
  std::vector<Card::Type> cards;
  for (Card::Type t : save->used_cards) {
    const MstCardEntity* c = DB::Card(t);
    // A card has a single Friend flag, so it is listed for one kind of player only; cards the
    // database does not know are left out.
    if (c != nullptr && c->Friend == isFriend) cards.push_back(t);
  }
  d.Setup(cards, true);
  return &d;
}

UIDeckCards* UIDeckCards::OpenFindGears(engine::World& world) {
  UIDeckCards& d = Create(world);
  d.SetTitle("Collect_Gear");
  d.SetButton("Ok");
  const SaveData* save = Util::Save();
  if (save == nullptr) return &d;
  const bool isFriend = save->PlayerType == PlayerTypes::Friend;
  std::vector<Gear::Type> gears;
  for (Gear::Type t : save->used_gears) {
    const MstGearEntity* g = DB::Gear(t);
    // Gears carry two separate flags, so unlike a card the same gear can be listed for both kinds
    // of player.
    if (g != nullptr && (isFriend ? g->Friend : g->Player)) gears.push_back(t);
  }
  d.SetupGears(gears);
  return &d;
}

// Type and callbacks are stored before the early return, so even a view without a status reports
// back through mCbDone when closed. Layout reads the type as well, which is why it has to be set
// before Setup.
void UIDeckCards::Open(Type iType, std::function<void(Card::Type)> iCbSetCard, std::function<void()> iCbDone) {
  _type = iType;
  mCbSetCard = std::move(iCbSetCard);
  mCbDone = std::move(iCbDone);
  PlayerStatus* ps = Status();
  if (ps == nullptr) return;
  switch (iType) {
    case Type::SearchDeck:
      SetTitle("View_PickOne");
      SetButton("View_NoPick");
      Setup(ps->Deck, false);
      break;
    case Type::SearchUsed:
      SetTitle("View_PickOne");
      SetButton("View_NoPick");
      Setup(ps->CardUsed, false);
      break;
    case Type::TrushDeck:
      SetTitle("IntoSack");
      SetButton("IntoSack_NoUse");
      Setup(ps->Deck, false);
      break;
    case Type::ResultDeck: {
      const std::vector<Card::Type> cards = PickedStillInDeck(ps->Deck_Picked, ps->Deck);
      // The spacing has to be known before Setup, because Setup ends in Layout and that reads it.
      spacing_ = ResultListSpacing(static_cast<int>(cards.size()));
      Setup(cards, true);
      // The climb's lines: its challenge level (none at level 0), its mountain, its score.
      const int level = static_cast<int>(ps->Context().ChallengeLevel());
      _challange = level > 0 ? TextRef::Key("WatchChallenge", {std::to_string(level)}) : TextRef{};
      const PublicData* pd = PublicData::Inst();
      // Kept by label (its name is looked up when drawn); only a known mountain is kept.
      const MstMountainEntity* m = pd != nullptr ? DB::Mountain(pd->MountainLabel()) : nullptr;
      _mountainLabel = m != nullptr ? m->Label : std::string();
      // Over the summit: the panel's gears come back up to date and the list sparkles.
      ending_scene_ = UIEndingAnimation::Find(world()) != nullptr;
      if (ending_scene_) {
        if (UIPlayerStatus* panel = UIPlayerStatus::inst()) panel->UpdateGears();
      }
      // The result list comes in slowly.
      world().tweens().KillAll(&object());
      // Alpha returns to zero after the object's tweens are stopped, since the short fade begun in
      // Create would otherwise still be driving it.
      object().SetAlpha(0.0f);
      world().tweens().FadeTo(object(), 1.0f, kResultFadeSeconds);
      break;
    }
    case Type::View: break;
  }
}

// Replaces the cards shown before. With iIsEnding the given order is kept, as for picked or
// collected cards; otherwise they are sorted by their enum value, which puts equal cards side by
// side.
void UIDeckCards::Setup(const std::vector<Card::Type>& iCards, bool iIsEnding) {
  for (UICardButton* c : mCards) world().Destroy(&c->object());
  mCards.clear();
  std::vector<Card::Type> list = iCards;
  if (!iIsEnding) std::stable_sort(list.begin(), list.end(), [](Card::Type a, Card::Type b) { return static_cast<int>(a) < static_cast<int>(b); });
  // The card callbacks hold a handle instead of `this`, so a late call finds nothing and does no
  // harm once the view is gone.
  auto self = HandleAs<UIDeckCards>();
  for (size_t i = 0; i < list.size(); ++i) {
    UICardButton& c = UICardButton::Create(*content_, list[i], UICardButton::ModeType::Search, {0, 0}, static_cast<int>(i));
    c.SetStatus(status_);
    c.CallBackCard = [self](Card::Type t) {
      if (UIDeckCards* d = self.Get()) d->CbSetCard(t);
    };
    mCards.push_back(&c);
  }
  Layout();
}

// Expects a view without gears: the new buttons are added to mGears, whereas Setup clears its list
// first.
void UIDeckCards::SetupGears(const std::vector<Gear::Type>& iGears) {
  std::vector<Gear::Type> list = iGears;
  std::stable_sort(list.begin(), list.end(), [](Gear::Type a, Gear::Type b) { return static_cast<int>(a) < static_cast<int>(b); });
  for (size_t i = 0; i < list.size(); ++i) {
    mGears.push_back(&UIGearButton::Create(*content_, list[i], UIGearButton::ModeType::Unlock, {0, 0}, static_cast<int>(i)));
  }
  Layout();
}

void UIDeckCards::SetResultScore(int iScore) { _memory = std::to_string(iScore); }

void UIDeckCards::Layout() {
  // Cards fill a grid between the title and the button; a long list shrinks its cards. A
  // climb's result list keeps its small cards below its lines.
  const bool result = _type == Type::ResultDeck;
  const float top = result ? 330.0f : 150.0f, bottom = 930.0f;
  const int n = static_cast<int>(mCards.size());
  if (n > 0) {
    float scale = result ? kResultScale : 1.0f;
    int per_row = 1;
    // Shrinks in steps of 0.05 until the rows fit the 780 pixels between top and bottom, and stops
    // near 0.4 even if they do not. A result list leaves on the first pass, so it keeps
    // kResultScale whatever its length.
    for (; scale > 0.4f || result; scale -= 0.05f) {
      const float w = UICardButton::kSize.x * scale + spacing_;
      // The last card in a row needs no gap after it, so one gap is added to the width: cells of
      // 200 with a gap of 12 give 1812 / 200, nine to a row.
      per_row = std::max(1, static_cast<int>((1800.0f + spacing_) / w));
      // Rounds up so a partly filled row counts: 21 cards at nine to a row make three rows.
      const int rows = (n + per_row - 1) / per_row;
      if (result || static_cast<float>(rows) * (UICardButton::kSize.y * scale + 14.0f) <= bottom - top) break;
    }
    const float cw = UICardButton::kSize.x * scale + spacing_, ch = UICardButton::kSize.y * scale + 14.0f;
    const int cols = std::min(per_row, n);
    // This is the centre of the first card: half the row's width, less its trailing gap, to the
    // left of the middle, then half a card back. Fewer cards than a full row are centred, while a
    // short last row starts at the left.
    const float left = engine::kReferenceCentre.x - (static_cast<float>(cols) * cw - spacing_) * 0.5f + UICardButton::kSize.x * scale * 0.5f;
    for (int i = 0; i < n; ++i) {
      engine::GameObject& o = mCards[static_cast<size_t>(i)]->object();
      mCards[static_cast<size_t>(i)]->SetBaseScale(scale);
      const engine::Vec2 p{left + cw * static_cast<float>(i % per_row), top + ch * 0.5f + ch * static_cast<float>(i / per_row)};
      o.SetLocalPosition(p);
      mCards[static_cast<size_t>(i)]->SetRestY(p.y);
    }
  }
  const int g = static_cast<int>(mGears.size());
  for (int i = 0; i < g; ++i) {
    // 228 x 226 cells, six to a row.
    engine::GameObject& o = mGears[static_cast<size_t>(i)]->object();
    const int cols = std::min(6, g);
    // Three gears start 342 left of the middle plus half a cell, so their centres lie at -228, 0
    // and 228.
    const float left = engine::kReferenceCentre.x - (static_cast<float>(cols) * 228.0f) * 0.5f + 114.0f;
    o.SetLocalPosition({left + 228.0f * static_cast<float>(i % 6), top + 113.0f + 226.0f * static_cast<float>(i / 6)});
  }
}

// Without a callback the view is only for looking and a tap changes nothing. The callback is
// copied so that it stays alive while running, even if it replaces the member, and it runs before
// the done callback.
void UIDeckCards::CbSetCard(Card::Type t) {
  if (!mCbSetCard) return;
  auto pick = mCbSetCard;
  pick(t);
  Close();
}

void UIDeckCards::Close() {
  if (closing_) return;
  // Set ahead of the done callback, so a callback that calls Close again returns at once and the
  // caller is told a single time.
  closing_ = true;
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  if (mCbDone) {
    auto done = mCbDone;
    done();
  }
  world().Destroy(&object());
}

void UIDeckCards::Update() {
  elapsed_ += time().delta;
  // Escape acts like the button: no card is reported, but the done callback still runs.
  if (input().key_down("Escape")) {
    Close();
    return;
  }
  // Over the summit the pointer plays the ending's animation back and forth.
  if (_type == Type::ResultDeck && ending_scene_) {
    // Looked up each frame instead of being kept, so the view simply stops steering once the
    // animation is gone.
    if (UIEndingAnimation* a = UIEndingAnimation::Find(world())) {
      a->SetTime(EndingAnimationShare(input().pointer_position().x, 1.0f) * a->Duration);
    }
  }
}

void UIDeckCards::Draw(engine::DrawContext& context) {
  // The backdrop runs ahead of the rest during the fade: at a view alpha of 0.5 its factor is
  // already 0.7.
  context.renderer.FillRect(engine::kReferenceScreen, ui_style::kBackdrop.Faded(context.alpha * 1.4f));
  context.renderer.FillRoundedRect({40, 40, 1840, 1010}, 28, engine::Color{36, 40, 60, 235}.Faded(context.alpha));
  if (context.text == nullptr) return;
  engine::TextDrawOptions o;
  o.size = ui_style::kTitleSize;
  o.bold = true;
  o.alpha = context.alpha;
  o.pivot = {0.5f, 0.5f};
  o.align = engine::TextAlign::Center;
  std::string title = DB::Text(title_key_);
  // Only one of the two lists is filled by the openers here, so the sum is the number of items
  // shown.
  if (_type != Type::ResultDeck) title += "  (" + std::to_string(mCards.size() + mGears.size()) + ")";
  context.text->Draw(context.renderer, title, {engine::kReferenceCentre.x, 92}, o);
  if (_type == Type::ResultDeck) DrawResult(context);
}

void UIDeckCards::DrawResult(engine::DrawContext& context) {
  // The climb's lines under the title: the mountain large, the challenge and the score beside.
  engine::TextDrawOptions o;
  o.alpha = context.alpha;
  o.pivot = {0.5f, 0.5f};
  o.align = engine::TextAlign::Center;
  o.bold = true;
  o.size = 54;
  o.color = engine::Color{255, 236, 190, 255};
  const std::string mountain = mountain_text();
  if (!mountain.empty()) context.text->Draw(context.renderer, mountain, {engine::kReferenceCentre.x, 180}, o);
  o.size = 36;
  o.bold = false;
  o.color = engine::Color{200, 214, 240, 255};
  // Challenge and score share one line, and either may be missing: the gap goes in only between
  // two parts, and with neither nothing is drawn.
  std::string line = challenge_text();
  if (!_memory.empty()) {
    if (!line.empty()) line += "    ";
    line += DB::Text("Result_Total") + " " + _memory;
  }
  if (!line.empty()) context.text->Draw(context.renderer, line, {engine::kReferenceCentre.x, 250}, o);
  if (!ending_scene_) return;
  // Over the summit a few sparks twinkle round the lines.
  for (int i = 0; i < 14; ++i) {
    const float k = static_cast<float>(i);
    // The index alone fixes each spark's place and offset, so no state is kept between frames. A
    // cycle lasts about 1.7 seconds, during which the spark drifts 30 pixels upwards.
    const float phase = std::fmod(elapsed_ * 0.6f + k * 0.37f, 1.0f);
    const float x = engine::kReferenceCentre.x + std::cos(k * 2.1f) * (380.0f + 60.0f * std::sin(k));
    const float y = 215.0f + std::sin(k * 1.7f) * 70.0f - phase * 30.0f;
    // The sine is zero at both ends of the cycle, which hides the jump back to the start. At phase
    // 0.5 with full alpha it is 1 and the radius reaches 7.
    const float a = std::sin(phase * 3.14159f) * context.alpha;
    context.renderer.FillCircle({x, y}, 4.0f + 3.0f * a, engine::Color{255, 240, 170, 255}.Faded(a));
  }
}

}  // namespace alpenglow

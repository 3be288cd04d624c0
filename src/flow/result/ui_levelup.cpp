/*
 * Shows the climb's score being added as experience, while the outcome is settled beforehand.
 * Setup computes the new level with GainLevels and stores it in the save record; what follows is
 * display only. Update advances the timers, Progress turns them into a share from 0 to 1, and
 * UpdateDisplay walks that share of the gain up from FromLevel to refill the texts and the bar.
 * Next and the deck view can be reached by button or through Choose.
 */
#include "flow/result/ui_levelup.h"

#include <algorithm>
#include <cmath>

#include "battle/arithmetic.h"
#include "core/log.h"
#include "data/db.h"
#include "data/msg.h"
#include "data/save_enums.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "flow/flow_views.h"
#include "engine/app.h"
#include "engine/input_state.h"
#include "flow/result/result_levels.h"
#include "flow/result/result_sequence.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/deck_view.h"
#include "ui/ui_button.h"

namespace alpenglow {

namespace {
// Without a save record the default type is used, so the level walk still has records to ask for.
PlayerTypes ClimberType() {
  const SaveData* s = Util::Save();
  return s != nullptr ? s->PlayerType : PlayerTypes::Player;
}
}  // namespace

UILevelUp* UILevelUp::Create(int iGetExp) {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("UILevelUp: no world to show the window in");
    return nullptr;
  }
  engine::GameObject& o = w->CreateObject("UI_LevelUp", Util::GetModalRoot());
  o.SetLocalPosition({engine::kReferenceCentre.x, 520.0f});
  o.SetSize({1100.0f, 620.0f});
  o.SetPivot({0.5f, 0.5f});
  UILevelUp& l = o.AddComponent<UILevelUp>();
  UIButton& next = UIButton::Create(o, "LevelUpOk", "Ok", {190.0f, 230.0f}, {340.0f, 100.0f}, [&l] { l.Next(); });
  l.mButton = next.HandleAs<UIButton>();
  // The cards this climb picked up, in the list window; the filling waits while it is open.
  engine::Handle<UILevelUp> self = l.HandleAs<UILevelUp>();
  // The callbacks hold a handle, not a reference, so a list that closes after the window is gone
  // does nothing.
  UIButton& deck = UIButton::Create(o, "LevelUpDeck", "Deck", {-190.0f, 230.0f}, {340.0f, 100.0f}, [self] {
    UILevelUp* win = self.Get();
    if (win == nullptr || win->DeckOpen() || win->IsDone) return;
    win->OpenDeckCards();
    const engine::App* app = engine::App::Current();
    // Headless, the deck counts as open but no list is made, so the closing has to come through
    // Choose("DeckClosed").
    if (app == nullptr || app->headless()) return;
    UIDeckCards& list = DialogSystem::CreateDialog(win->world(), DialogSystem::Type::ResultDeck, 0, nullptr, [self] {
      if (UILevelUp* x = self.Get()) x->DeckCardsClosed();
    });
    list.SetTitle("Deck");
    list.SetButton("Ok");
    if (const ResultSequence* r = ResultSequence::Current()) list.SetResultScore(r->Score().TotalScore);
  });
  l._activates = {next.object().handle(), deck.object().handle()};
  l.Setup(iGetExp);
  return &l;
}

void UILevelUp::Setup(int iGetExp) {
  SaveData* save = Util::Save();
  const PlayerTypes type = ClimberType();
  SaveData::PlayerMP held;
  if (save != nullptr) {
    if (!save->player_levels.Contains(type)) Log::Warning("UILevelUp: no level entry for " + EnumName(type));
    held = save->player_levels[type];
  }
  mExpBase = held.Exp;
  mGetExp = iGetExp;
  FromLevel = ToLevel = held.Level;
  Max.clear();
  const LevelGain gain = GainLevels(type, held.Level, held.Exp, iGetExp);
  ToLevel = gain.ToLevel;
  // Stored before the filling starts, so skipping it or closing the window early loses nothing.
  if (save != nullptr) save->player_levels[type] = SaveData::PlayerMP{ToLevel, gain.RestExp};
  mWait = WaitTime;
  mElapsed = 0.0f;
  _memopad_moved = false;
  mMemoElapsed = 0.0f;
  IsDone = false;
  UpdateDisplay();
}

float UILevelUp::Progress() const {
  if (mWait > 0.0f) return 0.0f;
  return std::clamp(engine::EaseValue(EffectCurve, mElapsed - WaitTime), 0.0f, 1.0f);
}

void UILevelUp::Next() {
  if (IsDone) return;
  if (mElapsed < EffectTime) {
    // To the end of the filling: the whole gain shows.
    mWait = 0.0f;
    // With the defaults this is max(1.5, 1.0 + 1.0) = 2.0. Progress subtracts WaitTime and eases
    // 1.0, the end of the curve.
    mElapsed = std::max(EffectTime, WaitTime + 1.0f);
    UpdateDisplay();
    return;
  }
  IsDone = true;
}

void UILevelUp::OpenDeckCards() {
  mDeckOpen = true;
  // Both buttons are hidden while the deck is open; DeckCardsClosed walks the same handles to
  // bring them back.
  for (auto& h : _activates) {
    if (engine::GameObject* o = h.Get()) o->SetActive(false);
  }
}

void UILevelUp::DeckCardsClosed() {
  mDeckOpen = false;
  for (auto& h : _activates) {
    if (engine::GameObject* o = h.Get()) o->SetActive(true);
  }
  Log::Debug("DeckCardsClosed");
}

void UILevelUp::Update() {
  if (Util::IsModal()) return;
  const float dt = time().delta;
  mWait -= dt;
  // The floor of 0.001 keeps an EffectTime of 0 from dividing by zero.
  mElapsed += dt / std::max(EffectTime, 0.001f);
  // Comes before the flag is set below, so the pad's clock is still 0 in the frame it starts to
  // move.
  if (_memopad_moved) mMemoElapsed += dt;
  if (mElapsed >= EffectTime && !_memopad_moved) _memopad_moved = true;
  UpdateDisplay();
  const engine::InputState& in = input();
  // Keys do not pass through the buttons, so hiding those is not enough: the open deck has to be
  // checked here as well.
  if (!mDeckOpen && (in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter"))) Next();
}

void UILevelUp::UpdateDisplay() {
  const float p = Progress();
  // Halfway through a gain of 20 on a base of 5 this gives 15, and 10 are still to come. With a
  // need of 10 the window shows one level up and 5 towards the next.
  const double c = static_cast<double>(mExpBase) + static_cast<double>(p) * static_cast<double>(mGetExp);
  const ExpDisplay d = WalkExp(ClimberType(), FromLevel, c);
  const int still = TruncToInt((1.0 - static_cast<double>(p)) * static_cast<double>(mGetExp));
  ShownLevel = d.Level;
  GetValue = still != 0 ? std::to_string(still) : "";
  // At LEVEL_MAX there is no need to compare with, so the experience stands alone in the
  // separator's place beside a full bar.
  if (d.Level >= LEVEL_MAX) {
    Max = DB::Text("Memory_Max");
    ValueFrom.clear();
    ValueTo.clear();
    ValueSeparate = std::to_string(TruncToInt(d.Exp));
    BarFill = 1.0f;
    mExpToNext = 0;
  } else {
    Max.clear();
    ValueFrom = std::to_string(TruncToInt(d.Exp));
    ValueTo = std::to_string(d.NextExp);
    ValueSeparate = "/";
    mExpToNext = std::max(0, d.NextExp - TruncToInt(d.Exp));
    // A need of 0 would divide by zero, so it shows as a full bar.
    BarFill = d.NextExp > 0 ? std::clamp(static_cast<float>(d.Exp / d.NextExp), 0.0f, 1.0f) : 1.0f;
  }
}

std::string UILevelUp::MemoPadText() const {
  if (!_memopad_moved) return {};
  // Tested before the rise, so a climb from 7 to 8 gets the top-level note.
  if (ShownLevel >= LEVEL_MAX) return DB::Text("LevelUp_MemoMax");
  if (ShownLevel > FromLevel) return DB::Text("LevelUp_MemoRise");
  // The number has to be in slot 0 before Msg::Get builds the text.
  Msg::Set(0, mExpToNext);
  return Msg::Get(DB::Text("LevelUp_MemoNext"));
}

FlowChoices UILevelUp::Choices() const {
  if (IsDone) return {};
  if (mDeckOpen) return {{"DeckClosed", true}};
  return {{"Next", true}, {"Deck", true}};
}

bool UILevelUp::Choose(const std::string& iName) {
  if (IsDone) {
    Log::Warning("UILevelUp: already closed");
    return false;
  }
  // Handled ahead of the refusal below, which would otherwise block the one choice that closes the
  // deck.
  if (iName == "DeckClosed" && mDeckOpen) {
    DeckCardsClosed();
    return true;
  }
  if (mDeckOpen) {
    Log::Warning("UILevelUp: the deck view is open; close it first");
    return false;
  }
  if (iName == "Next") {
    Next();
    return true;
  }
  if (iName == "Deck") {
    OpenDeckCards();
    return true;
  }
  Log::Warning("UILevelUp: no choice " + iName);
  return false;
}

void UILevelUp::Draw(engine::DrawContext& c) {
  const engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless() || mDeckOpen) return;
  if (FlowViews().DrawLevelUp) FlowViews().DrawLevelUp(c, *this);
}

}  // namespace alpenglow

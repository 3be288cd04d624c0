#pragma once
// The experience window of the result screen: the climb's total score is the experience
// gained. The new level and the experience left are saved at once (Setup); the window then
// shows the experience filling up level by level. Its button first ends the filling and then
// closes the window. It carries no Binder: the result sequence keeps running while it is open.
//
// Choices without a pointer: "Next" (`Next()`), and "Deck" / "DeckClosed" for the deck view.
//
// On screen (window mode only): the level, the bar and the numbers, and the memo pad that slides
// in beside the window once the bar has filled; "LevelUpOk" (Enter or
// Space) is Next, "LevelUpDeck" opens the list of the cards the climb picked up.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/easing.h"
#include "engine/handle.h"
#include "flow/deal_camp_choices.h"

namespace alpenglow {

class UIButton;

class UILevelUp : public engine::Component {
 public:
  static constexpr int LEVEL_MAX = 8;

  // Places the window under the modal root and sets it up.
  static UILevelUp* Create(int iGetExp);

  void Setup(int iGetExp);
  void Next();
  void OpenDeckCards();
  void DeckCardsClosed();

  bool IsDone = false;
  int FromLevel = 0;
  int ToLevel = 0;
  float WaitTime = 1.0f;
  float EffectTime = 1.5f;
  engine::Ease EffectCurve = engine::Ease::InOutQuad;

  // The texts as shown now.
  std::string GetValue, ValueFrom, ValueTo, ValueSeparate, Max;
  // The bar's fill, 0..1 (1 at the top level).
  float BarFill = 0.0f;
  // The level the shown experience has reached (FromLevel up to ToLevel).
  int ShownLevel = 0;
  bool MemoPadMoved() const { return _memopad_moved; }
  // Seconds since the memo pad began to slide in (0 before).
  float MemoPadElapsed() const { return mMemoElapsed; }
  // What the memo pad notes once the bar has filled: the new cards and gear a risen level
  // brings, else the experience still needed, or at the top level that memories keep adding up.
  std::string MemoPadText() const;
  // Experience still needed for the next level as shown now (0 at the top level).
  int ExpToNext() const { return mExpToNext; }
  bool DeckOpen() const { return mDeckOpen; }
  // Progress of the filling, 0..1.
  float Progress() const;
  int GetExp() const { return mGetExp; }
  int ExpBase() const { return mExpBase; }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void UpdateDisplay();

  int mExpBase = 0;
  int mGetExp = 0;
  float mWait = 0.0f;
  float mElapsed = 0.0f;
  bool _memopad_moved = false;
  float mMemoElapsed = 0.0f;
  int mExpToNext = 0;
  bool mDeckOpen = false;
  engine::Handle<UIButton> mButton;
  // Hidden while the deck list is open.
  std::vector<engine::Handle<engine::GameObject>> _activates;
};

}  // namespace alpenglow

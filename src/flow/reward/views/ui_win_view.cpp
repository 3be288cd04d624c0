/*
 * Shows a UIWin with real card and gear widgets, and adds keys, fly-in animations and check marks.
 * Build asks MakeWinViewLayout for positions, creates one widget per item and hooks their
 * callbacks to ForwardTap, which keeps the window's focus in step with the widget. Rules and
 * results stay in UIWin; the view keeps only its layout, key focus and the last seen check marks.
 * Update polls the window and handles keys, Draw paints panel and texts. Since an acting tap can
 * destroy window and view together, code must not touch members after one.
 */
#include "flow/reward/views/ui_win_view.h"

#include <algorithm>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "shell/util.h"
#include "sound/sound_manager.h"
#include "ui/hover_help_system.h"
#include "ui/ui_button.h"
#include "ui/ui_card_button.h"
#include "ui/ui_gear_button.h"
#include "ui/ui_mover.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

// The reward stands right of the climber (the battle moves it 320 to the right), so it keeps
// inside the screen's right edge from there.
constexpr float kWinMaxWidth = 1180.0f;
// The deal is not moved aside like the reward, so its row may be wider.
constexpr float kDealMaxWidth = 1500.0f;
constexpr float kItemGap = 24.0f;
constexpr float kMaxCardScale = 1.1f;
constexpr float kPanelHeight = 660.0f;
constexpr float kItemsY = 318.0f;
// Seconds between the starts of two cards: the third card sets off after 0.15.
constexpr float kFlyInStep = 0.075f;

void PlaySe(const std::string& cue) {
  if (UICardButton::Hooks().PlaySe) {
    UICardButton::Hooks().PlaySe(cue);
  } else {
    SoundManager::Inst().PlaySe(cue);
  }
}

bool AnyKey(const engine::InputState& in, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (in.key_down(n)) return true;
  }
  return false;
}

}  // namespace

// Scales the cards to the width available, then fits the window around the row. Were a card 300
// wide, three reward cards would give (1180 - 140 - 48) / 900 = 1.102, held to 1.1. The step is
// then 354, the row 1038 and the window 1178 wide, with items at x 235, 589 and 943.
WinViewLayout MakeWinViewLayout(UIWin::Kind iKind, int iCount) {
  WinViewLayout l;
  // Counting at least one item keeps the division below valid for an empty list; the loop uses
  // iCount, so no position is added then.
  const int n = std::max(iCount, 1);
  const float maxWidth = iKind == UIWin::Kind::Deal ? kDealMaxWidth : kWinMaxWidth;
  const float margin = 70.0f;
  // Cards as large as fit, never larger than a little over their own size.
  const float fitScale = (maxWidth - 2.0f * margin - kItemGap * static_cast<float>(n - 1)) /
                         (UICardButton::kSize.x * static_cast<float>(n));
  // Below half size the cards shrink no further. A longer row then widens the window beyond
  // maxWidth, as the size follows the row.
  l.CardScale = std::clamp(fitScale, 0.5f, kMaxCardScale);
  const float step = UICardButton::kSize.x * l.CardScale + kItemGap;
  const float rowWidth = step * static_cast<float>(n) - kItemGap;
  l.Size = {std::max(rowWidth + 2.0f * margin, 760.0f), kPanelHeight};
  const float firstX = l.Size.x * 0.5f - rowWidth * 0.5f + UICardButton::kSize.x * l.CardScale * 0.5f;
  for (int i = 0; i < iCount; ++i) l.Items.push_back({firstX + step * static_cast<float>(i), kItemsY});
  l.ButtonSize = {440.0f, 92.0f};
  l.Button = {l.Size.x * 0.5f, 548.0f};
  return l;
}

std::string UIWinView::ItemObjectName(UIWin::Kind iKind, int iIndex) {
  return (iKind == UIWin::Kind::Deal ? "DealOffer" : "WinCard") + std::to_string(iIndex);
}

UIWinView& UIWinView::Attach(UIWin& iWin) {
  engine::GameObject& o = iWin.object();
  UIWinView& v = o.GetOrAddComponent<UIWinView>();
  v.Build();
  return v;
}

UIWin* UIWinView::Win() const { return object().GetComponent<UIWin>(); }

// mCards and mGears both have one slot per item. A null result means an index out of range, an
// item of the other category or a widget that is gone.
UICardButton* UIWinView::Card(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(mCards.size())) return nullptr;
  return mCards[static_cast<size_t>(iIndex)].Get();
}

UIGearButton* UIWinView::Gear(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(mGears.size())) return nullptr;
  return mGears[static_cast<size_t>(iIndex)].Get();
}

void UIWinView::Build() {
  UIWin* win = Win();
  if (win == nullptr) return;
  engine::GameObject& self = object();
  for (auto& c : mCards) {
    if (UICardButton* card = c.Get(); card != nullptr && !card->object().destroy_pending()) world().Destroy(&card->object());
  }
  for (auto& g : mGears) {
    if (UIGearButton* gear = g.Get(); gear != nullptr && !gear->object().destroy_pending()) world().Destroy(&gear->object());
  }
  mCards.clear();
  mGears.clear();
  mKeyFocus = -1;
  const UIWin::Kind kind = win->kind();
  const std::vector<UIWin::Item>& items = win->Items();
  const int n = static_cast<int>(items.size());
  mLayout = MakeWinViewLayout(kind, n);
  // Starts with nothing checked, so an offer already taken pops once at the next SyncChecks.
  mChecked.assign(static_cast<size_t>(n), false);

  // The window keeps its centre; clicks on the panel stay on it.
  const engine::Vec2 centre = self.WorldRect().Center();
  const engine::Vec2 parentPos = self.parent() != nullptr ? self.parent()->WorldPosition() : engine::Vec2{};
  self.SetSize(mLayout.Size);
  self.SetLocalPosition({centre.x - parentPos.x - mLayout.Size.x * 0.5f, centre.y - parentPos.y - mLayout.Size.y * 0.5f});
  self.SetHitTarget(true);

  // The card's mode follows the window's kind: Hold for the deal, GetImmediate for the gift, Get
  // for the reward.
  const UICardButton::ModeType mode = kind == UIWin::Kind::Deal     ? UICardButton::ModeType::Hold
                                      : kind == UIWin::Kind::Friend ? UICardButton::ModeType::GetImmediate
                                                                    : UICardButton::ModeType::Get;
  // The callbacks and timers below capture handles, not `this`, because they may run after the
  // window has been destroyed.
  engine::Handle<UIWinView> me = HandleAs<UIWinView>();
  engine::Handle<engine::GameObject> selfHandle = self.handle();
  // Counts cards only, so gears leave no pause in the fly-in. For card, gear, card the delays are
  // 0 and 0.075.
  int cardsSoFar = 0;
  for (int i = 0; i < n; ++i) {
    const UIWin::Item& it = items[static_cast<size_t>(i)];
    const engine::Vec2 at = mLayout.Items[static_cast<size_t>(i)];
    if (it.Category == DealCategory::Gear) {
      UIGearButton& g = UIGearButton::Create(self, static_cast<Gear::Type>(it.Type), UIGearButton::ModeType::Hold,
                                             {at.x, at.y - 30.0f}, i);
      g.object().SetName(ItemObjectName(kind, i));
      // Asks the window each time, so the gear holds no copy of the taken state that could go
      // stale.
      g.Selected = [me](int idx) {
        UIWinView* v = me.Get();
        UIWin* w = v != nullptr ? v->Win() : nullptr;
        return w != nullptr && w->Taken(idx);
      };
      // A gear reports only taps that act; ForwardTap adds the focusing tap if the window has not
      // had one.
      g.CallBackClickGo = [me, i](engine::GameObject*) {
        if (UIWinView* v = me.Get()) v->ForwardTap(i, true);
      };
      // The empty slot keeps both lists aligned with the item index.
      mCards.emplace_back();
      mGears.push_back(g.HandleAs<UIGearButton>());
      continue;
    }
    UICardButton& c = UICardButton::Create(self, static_cast<Card::Type>(it.Type), mode, at, i);
    c.object().SetName(ItemObjectName(kind, i));
    c.SetBaseScale(mLayout.CardScale);
    // The help stands above the card, never over it, wherever the pointer is (keys, touch).
    c.HelpOffset = HoverHelpSystem::OffsetType::Card_Use;
    c.CallBackTap = [me](UICardButton& card, bool acts) {
      if (UIWinView* v = me.Get()) v->ForwardTap(card.Index, acts);
    };
    mCards.push_back(c.HandleAs<UICardButton>());
    mGears.emplace_back();
    // The cards fly in from the screen centre one after another, above the panel.
    const float delay = kFlyInStep * static_cast<float>(cardsSoFar++);
    // Hidden slightly longer than the delay, so the card does not flash up in its place before its
    // flying copy starts. The timer then extends the hiding for the length of the flight, or 0.4
    // if there is no mover to ask.
    c.SetHideTime(delay + 0.01f);
    engine::Handle<UICardButton> card = c.HandleAs<UICardButton>();
    world().After(&self, delay, [card, selfHandle] {
      UICardButton* cb = card.Get();
      engine::GameObject* parent = selfHandle.Get();
      if (cb == nullptr || parent == nullptr) return;
      UICardButton* copy = cb->CreateMove(parent, UICardButton::MoveType::Win);
      UIMover* m = copy != nullptr ? copy->object().GetComponent<UIMover>() : nullptr;
      cb->SetHideTime(m != nullptr ? m->MoveTime : 0.4f);
    });
  }
  if (UIButton* b = win->Button()) {
    // Departing from the deal sends the taken cards to the deck before the window goes.
    if (kind == UIWin::Kind::Deal) {
      // Replaces the click action UIWin gave the button. The copies have to leave first, because
      // PressButton destroys the window with its cards; the HasButton test stops a second click
      // from sending them again.
      b->SetOnClick([me] {
        UIWinView* v = me.Get();
        UIWin* w = v != nullptr ? v->Win() : nullptr;
        if (w == nullptr || !w->HasButton()) return;
        v->SendTakenToDeck();
        w->PressButton();
      });
    }
    b->object().SetLocalPosition(mLayout.Button);
    b->object().SetSize(mLayout.ButtonSize);
    // The button was made before the items, so it is moved to the end of the children.
    b->object().SetSiblingIndex(static_cast<int>(self.children().size()) - 1);
  }
  // The cards and gears explain themselves through the scene's help window.
  if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(world());
}

// A first tap comes with iActs false and only moves the window's focus. The second finds the focus
// in place and makes one acting tap. An acting tap on an unfocused item makes both.
void UIWinView::ForwardTap(int iIndex, bool iActs) {
  UIWin* w = Win();
  if (w == nullptr) return;
  // The window counts its own two taps; it acts exactly when the widget does.
  if (w->focused() != iIndex) w->Tap(iIndex);
  if (iActs) w->Tap(iIndex);  // may destroy the window and this view
}

void UIWinView::SendTakenToDeck() {
  UIWin* w = Win();
  if (w == nullptr) return;
  for (int i = 0; i < item_count(); ++i) {
    // Card() is null for gears, so only taken cards fly to the deck.
    UICardButton* c = Card(i);
    if (c != nullptr && w->Taken(i)) c->CreateMove(nullptr, UICardButton::MoveType::Deck);
  }
}

void UIWinView::TapItem(int iIndex) {
  // Stored before the tap, since the tap may destroy this view.
  mKeyFocus = iIndex;
  if (UICardButton* c = Card(iIndex)) {
    if (c->accepts_input()) c->Tap();
  } else if (UIGearButton* g = Gear(iIndex)) {
    g->Click();
  }
}

// Steps through the items and then the button, stopping at the ends. With three items and a button
// there are four slots: from no focus, a step right lands on 0 and a step left on 3, the button.
void UIWinView::MoveFocus(int iStep) {
  UIWin* w = Win();
  const int n = item_count();
  const int slots = n + (w != nullptr && w->HasButton() ? 1 : 0);
  if (slots == 0) return;
  int next = mKeyFocus < 0 ? (iStep > 0 ? 0 : slots - 1) : std::clamp(mKeyFocus + iStep, 0, slots - 1);
  // At an end the focus does not move and nothing is tapped; otherwise one more arrow press could
  // count as the second tap and take the item.
  if (next == mKeyFocus) return;
  mKeyFocus = next;
  // Arriving on an item selects it (a first tap: it lifts and explains itself).
  if (UICardButton* c = Card(next); c != nullptr && !c->flags().Clicked && c->accepts_input()) c->Tap();
  // A gear already clicked is left alone, because another click would act on it.
  if (UIGearButton* g = Gear(next); g != nullptr && !g->clicked()) g->Click();
}

void UIWinView::SyncChecks() {
  UIWin* w = Win();
  if (w == nullptr || w->kind() != UIWin::Kind::Deal) return;
  for (int i = 0; i < item_count(); ++i) {
    UICardButton* c = Card(i);
    if (c == nullptr) continue;
    const bool taken = w->Taken(i);
    // Only the change from untaken to taken plays the pop. The last state is kept per item, so an
    // offer given back and taken again pops anew.
    if (taken && !mChecked[static_cast<size_t>(i)]) {
      world().tweens().PunchScale(c->object(), {0.25f, 0.25f}, 0.25f, 1, 0.0f);
      PlaySe("CardPop");
    }
    mChecked[static_cast<size_t>(i)] = taken;
    c->ShowChecked = taken;
  }
}

void UIWinView::Update() {
  // Runs before the early return, so the check marks stay right even while a modal window blocks
  // the input.
  SyncChecks();
  UIWin* w = Win();
  if (w == nullptr || w->IsDone || Util::IsModal()) return;
  // An offer's help stands clear of the window, never over its title or another offer's name.
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->KeepClear(object().WorldRect());
  const engine::InputState& in = input();
  const int n = item_count();
  // Keys 1 to 9 stand for items 0 to 8; later items are reached with the arrows.
  for (int i = 0; i < n && i < 9; ++i) {
    const std::string digit = std::to_string(i + 1);
    if (in.key_down(digit) || in.key_down("Keypad " + digit)) {
      TapItem(i);
      return;  // the tap may have closed the window
    }
  }
  if (AnyKey(in, {"Left", "Up"})) MoveFocus(-1);
  if (AnyKey(in, {"Right", "Down", "Tab"})) MoveFocus(1);
  // Enter does nothing until something has the key focus. A focus equal to n means the button.
  if (AnyKey(in, {"Return", "Space", "Keypad Enter"}) && mKeyFocus >= 0) {
    if (mKeyFocus < n) {
      TapItem(mKeyFocus);
    } else if (UIButton* b = w->Button()) {
      // Clicks the button instead of calling PressButton, so its confirmation and the deal's own
      // click action still apply.
      b->Click();
    }
    return;
  }
  // Escape declines where the button is a decline: the reward (stones instead) and the gift.
  if (in.key_down("Escape") && w->kind() != UIWin::Kind::Deal && w->HasButton()) {
    if (UIButton* b = w->Button()) b->Click();
  }
}

void UIWinView::Draw(engine::DrawContext& c) {
  UIWin* w = Win();
  if (w == nullptr) return;
  const engine::Rect r = object().WorldRect();
  const float a = c.alpha;
  engine::Renderer& g = c.renderer;
  DrawWindowPanel(g, r, a);
  g.FillRoundedRect({r.x + 24, r.y + 100, r.w - 48, 4}, 2, ui_style::kAccent.Faded(a * 0.7f));
  if (c.text == nullptr) return;
  engine::TextDrawOptions title = WindowTitleText(a);
  title.max_width = r.w - 80.0f;
  c.text->Draw(g, w->title(), {r.x + r.w * 0.5f, r.y + 56.0f}, title);
  // The deal's gears carry their names under the picture (cards show theirs on the face).
  engine::TextDrawOptions label;
  label.size = 26;
  label.bold = true;
  label.color = ui_style::kInk;
  label.alpha = a;
  label.align = engine::TextAlign::Center;
  label.pivot = {0.5f, 0.0f};
  // The name may be only 10 wider than a card, less than the gap of 24, so neighbouring names do
  // not meet.
  label.max_width = UICardButton::kSize.x * mLayout.CardScale + 10.0f;
  for (int i = 0; i < item_count(); ++i) {
    if (Gear(i) == nullptr) continue;
    const engine::Vec2 at = mLayout.Items[static_cast<size_t>(i)];
    // The offset of -30 matches the one Build gives the gear, so the name stays under the picture.
    c.text->Draw(g, w->ItemName(i), {r.x + at.x, r.y + at.y - 30.0f + UIGearButton::kSize.y * 0.5f + 26.0f}, label);
  }
  if (!w->bonus_text().empty()) {
    engine::TextDrawOptions bonus;
    bonus.size = 30;
    bonus.color = {120, 84, 20, 255};
    bonus.alpha = a;
    bonus.align = engine::TextAlign::Center;
    bonus.pivot = {0.5f, 0.5f};
    bonus.max_width = r.w - 80.0f;
    // Centred 32 below the button's lower edge: 548 + 46 + 32 = 626, inside the panel's height of
    // 660.
    c.text->Draw(g, w->bonus_text(), {r.x + mLayout.Button.x, r.y + mLayout.Button.y + mLayout.ButtonSize.y * 0.5f + 32.0f}, bonus);
  }
  // The key focus on the button (items show theirs by lifting).
  if (mKeyFocus == item_count() && w->HasButton()) {
    const engine::Vec2 b = mLayout.Button;
    const engine::Vec2 s = mLayout.ButtonSize;
    g.DrawRoundedRect({r.x + b.x - s.x * 0.5f - 8, r.y + b.y - s.y * 0.5f - 8, s.x + 16, s.y + 16}, 20,
                      ui_style::kAccent.Faded(a), 4);
  }
}

}  // namespace alpenglow

#pragma once
// One card on screen, wherever a card is shown: its face (frame by rarity, picture, name, info
// and battery cost), the two-tap choice, the seal grey-out, the hover lift with its help, and the
// flights of card copies between the hand, the piles and the screen centre.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/condition_enums.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "ui/card_info.h"
#include "ui/card_tap.h"
#include "ui/hover_help_layout.h"

namespace alpenglow {

class PlayerStatus;
class UIMover;

// What the widget asks of the rest of the game; the flow fills these in (all may stay empty),
// in the current context (`UICardButton::Hooks()`).
struct CardButtonHooks {
  std::function<void(const std::string&)> PlaySe;           // "PickCard", "CardPop"
  std::function<void(engine::Vec2)> StepEffect;             // at the pointer
  std::function<void(const std::string&)> Speak;            // the companion's balloon, a text key
  std::function<void(int, Card::Type)> DecideCard;          // default: the run state's DecideCard
  std::function<bool(int)> DealSelected;                    // the deal's Selected(index)
};

class UICardButton : public engine::Component {
 public:
  using ModeType = CardMode;
  enum class MoveType : int32_t { Hand = 0, Used = 1, Trash = 2, Deck = 3, Win = 4, IntoDeck = 5 };
  enum class LineType : int32_t { Base = 0, Line = 1 };
  static constexpr engine::Vec2 kSize{210.0f, 300.0f};

  static CardButtonHooks& Hooks();

  // A card widget under `parent` at a local position.
  static UICardButton& Create(engine::GameObject& parent, Card::Type iType, ModeType iMode, engine::Vec2 iPosition, int iIndex = 0);
  // A copy that drops into the deck near the screen centre (a gained card).
  static UICardButton* CreateIntoDeck(engine::World& world, int iIndex, Card::Type iType, bool iIsRandom);

  Card::Type CardType() const { return mCardType; }
  void SetCardType(Card::Type iType);
  ModeType Mode() const { return mode_; }
  void SetMode(ModeType iMode);
  void UpdateInfo();
  void Seal(Condition::Type iCond);
  void SealClear() { mSealedCondition = Condition::Type::None; }
  Condition::Type Sealed() const { return mSealedCondition; }
  bool CanUse() const;
  bool Pickable() const { return IsPickableMode(mode_); }

  // A copy flies for the move while this card hides for the flight.
  void MoveIn(MoveType iMoveType);
  // A copy flies away; this card stops taking input.
  void MoveOut(MoveType iType);
  UICardButton* CreateMove(engine::GameObject* iParent, MoveType iType);

  // The tap as a pointer or key gives it.
  void Tap();
  // Forgets the taps (lost focus to another element).
  void LoseFocus();

  const CardTapFlags& flags() const { return flags_; }
  bool hovered() const { return flags_.Hovered; }
  const std::string& info_text() const { return info_; }
  const CardValues& values() const { return values_; }
  const MstCardEntity* record() const { return MstCard; }
  bool accepts_input() const { return accepts_input_; }
  bool is_copy() const { return _isMoveOut; }
  void SetHideTime(float t) { _hideTime = t; }

  // The climber whose totals a hand card shows; default: the run state's.
  void SetStatus(PlayerStatus* iStatus) { status_ = iStatus; }
  void SetRestY(float y) { mBasePos.y = y; }
  // The size the card rests at (lists shrink their cards); hover growth is relative to it.
  void SetBaseScale(float s);

  int Index = 0;
  float HoverOffsetY = 48.0f;
  float MoveInterpolateUp = 0.3f;
  float MoveInterpolateDown = 0.25f;
  bool ShowChecked = false;  // the deal's check mark
  std::function<void(Card::Type)> CallBackCard;
  std::function<void(engine::GameObject*)> CallBackClickGo;
  // A window with a choice logic of its own takes the card's taps: when set, the card still
  // follows a tap with its looks (selection, lift, help, the reward card's flight to the deck)
  // but reports it here instead of deciding, adding to the deck or running the click action;
  // `iActs` is true for the tap that would act. The owner may destroy the card in it.
  std::function<void(UICardButton&, bool iActs)> CallBackTap;
  // Where the card's help stands; by default above a hand card and at the pointer elsewhere. A
  // window whose cards are chosen by keys as well puts it above the card, so it never hides it.
  std::optional<HoverHelpOffsetType> HelpOffset;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerStatus* Status() const;
  void ClickEffects();
  void HoverLift();
  void StepIntoDeck();
  void ScaleTo(float s);

  const MstCardEntity* MstCard = nullptr;
  Card::Type mCardType{};  // None
  ModeType mode_ = ModeType::View;
  Condition::Type mSealedCondition = Condition::Type::None;
  CardTapFlags flags_;
  bool mouse_over_ = false;
  bool pressed_ = false;
  bool accepts_input_ = true;
  int mTouchIndex = 0;
  engine::Vec2 mBasePos;
  float _hideTime = 0.0f;
  bool _isMoveOut = false;
  float into_deck_clock_ = -1.0f;  // running into-deck routine (copies only)
  engine::Vec2 into_deck_point_;
  CardValues values_;
  std::string info_;
  std::string name_;
  PlayerStatus* status_ = nullptr;
  float scale_target_ = 1.0f;
  float base_scale_ = 1.0f;
};

// Shortcuts used by the scenes (a card drawn into the hand, a list of rewards, a gained card).
void MoveInCard(engine::GameObject& iParent, UICardButton& iCard, float iDelay, UICardButton::MoveType iType);
void MoveInCards(engine::GameObject& iParent, const std::vector<UICardButton*>& iCards, UICardButton::MoveType iType);
void MoveIntoDeck(engine::GameObject& iParent, int iIndex, Card::Type iCard, float iDelay, bool iIsRandom);

}  // namespace alpenglow

#pragma once
// A window listing cards (the deck, the used pile, the trash, a pick-one search, the collection,
// the cards of a finished climb) or gears. A pick closes it through `CbSetCard`; the closing
// button and Escape close it without a pick.
#include <functional>
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "ui/text_ref.h"

namespace alpenglow {

class PlayerStatus;
class UICardButton;
class UIGearButton;

class UIDeckCards : public engine::Component {
 public:
  enum class Type : int32_t { SearchDeck = 0, SearchUsed = 1, TrushDeck = 2, ResultDeck = 3, View = 4 };

  // A window under the modal root (or a root of its own), fading in.
  static UIDeckCards& Create(engine::World& world);
  static UIDeckCards* OpenDeck(engine::World& world);
  static UIDeckCards* OpenUsed(engine::World& world);
  static UIDeckCards* OpenTrash(engine::World& world);
  static UIDeckCards* OpenFindCards(engine::World& world);
  static UIDeckCards* OpenFindGears(engine::World& world);

  void Open(Type iType, std::function<void(Card::Type)> iCbSetCard, std::function<void()> iCbDone);
  void Setup(const std::vector<Card::Type>& iCards, bool iIsEnding);
  void SetupGears(const std::vector<Gear::Type>& iGears);
  void SetTitle(const std::string& iTextKey) { title_key_ = iTextKey; }
  void SetButton(const std::string& iTextKey);
  void CbSetCard(Card::Type t);
  void Close();

  void SetStatus(PlayerStatus* iStatus) { status_ = iStatus; }
  // A climb's result list: the climb's total score for its score line.
  void SetResultScore(int iScore);
  // The result list's cards stand at this size.
  static constexpr float kResultScale = 0.4f;
  static constexpr float kResultFadeSeconds = 1.0f;
  // The result's lines, looked up when read (a language switch shows at once).
  std::string challenge_text() const { return _challange.Get(); }
  std::string mountain_text() const;
  const std::string& score_text() const { return _memory; }
  bool ending_scene() const { return ending_scene_; }
  const std::vector<UICardButton*>& cards() const { return mCards; }
  const std::vector<UIGearButton*>& gear_buttons() const { return mGears; }
  const std::string& title_key() const { return title_key_; }
  float spacing() const { return spacing_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  PlayerStatus* Status() const;
  void Layout();
  void DrawResult(engine::DrawContext& context);

  Type _type = Type::View;
  std::string title_key_;
  std::vector<UICardButton*> mCards;
  std::vector<UIGearButton*> mGears;
  engine::GameObject* content_ = nullptr;
  class UIButton* button_ = nullptr;
  std::function<void(Card::Type)> mCbSetCard;
  std::function<void()> mCbDone;
  PlayerStatus* status_ = nullptr;
  float spacing_ = 12.0f;
  bool closing_ = false;
  // The result list's lines: the challenge level, the mountain, the score.
  TextRef _challange;
  std::string _mountainLabel, _memory;
  bool ending_scene_ = false;
  float elapsed_ = 0.0f;
};

// Opens the list windows by kind: the searches, the trash choice and a climb's result list.
struct DialogSystem {
  using Type = UIDeckCards::Type;
  // `iNum` is not used (kept for the callers' shape).
  static UIDeckCards& CreateDialog(engine::World& world, Type iType, int iNum, std::function<void(Card::Type)> iCbSetCard,
                                   std::function<void()> iCbDone);
};

// The horizontal spacing of a climb's result list: 12 up to 20 cards, shrinking to -12 at 22.
float ResultListSpacing(int iCount);
// The cards picked during the climb that are still in the deck, one for one.
std::vector<Card::Type> PickedStillInDeck(const std::vector<Card::Type>& iPicked, const std::vector<Card::Type>& iDeck);

}  // namespace alpenglow

#pragma once
// The deck lists that ask for one card: a search of the deck or of the used pile (an item's
// search) and the removal of one card from the deck (the card removal gear). The window lies
// under the modal root and carries a Binder, so scene drivers skip their frames while it is open
// (see Util::IsModal); the battle is also bound for that time.
//
// Picking a card runs the pick action with it, then closes; closing runs the close action and
// destroys the window. Each action runs at most once.
//
// In a window the list shows as the deck view (UIDeckCards) with the listed cards "SearchCard{i}"
// (two taps pick one) and the button "SearchNoPick"; Escape picks nothing too.
//
// Choices without a pointer: "Pick:i" for every listed card, "Close" for the button.
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "shell/util.h"

namespace alpenglow {

namespace engine {
class World;
}
class PlayerStatus;
class UIDeckCards;

class SearchDialog : public engine::Component {
 public:
  // The types of `DialogSystem`; the result list is the result screen's business.
  enum class Type { SearchDeck = 0, SearchUsed = 1, TrushDeck = 2 };

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_DeckCards";

  // Opens the list of its type from the climber's piles under the modal root. iNum is not used.
  static SearchDialog* CreateDialog(engine::World& iWorld, Type iType, const PlayerStatus& iStatus, int iNum,
                                    Util::CallBackCard iCbSetCard, Util::CallBackDone iCbDone);
  // The card removal gear's list of the whole deck: the picked card leaves the deck
  // (PlayerStatus::TrushCard); closing removes nothing. The battle, the deal and the camp open it.
  static SearchDialog* CreateTrushDeck(engine::World& iWorld, PlayerStatus& ioStatus);

  // Picks listed card iIndex (nothing for an index outside the list).
  void Pick(int iIndex);
  void Close();

  Type type() const { return mType; }
  // The listed cards, sorted by card type.
  const std::vector<Card::Type>& Cards() const { return mCards; }
  // In the language of the moment.
  std::string title() const;
  std::string button_text() const;
  bool closed() const { return mClosed; }

  std::vector<std::string> Choices() const;
  bool Choose(const std::string& iName);

  // Shows the list on screen (CreateDialog does it in a window) and the list there.
  void OpenList();
  UIDeckCards* List() const { return mList.Get(); }

 private:

  Type mType = Type::SearchDeck;
  std::vector<Card::Type> mCards;
  std::string mTitleKey, mButtonKey;
  engine::Handle<UIDeckCards> mList;
  Util::CallBackCard mCbSetCard;
  Util::CallBackDone mCbDone;
  bool mClosed = false;
  bool mPicked = false;  // closed by a pick, not by the close button
};

}  // namespace alpenglow

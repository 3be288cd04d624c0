/*
 * Looks up whichever sequences exist at the moment and answers them from the bot's decisions, in
 * the order deal, camp, battle, world map, result screen. Within each, windows opened by a gear or
 * an item are dealt with before the choice beneath them. The calls on the bot share one random
 * source, so adding, dropping or reordering a call can change what later calls draw for the same
 * seed. AnswerPages and OpenWindows do without the bot: the first turns tutorial pages, the second
 * reports what is up.
 */
#include "sim/sim_answer.h"

#include "progress/world_map/ui_mountain_info.h"
#include "progress/world_map/world_map_rules.h"
#include "progress/world_map/world_map_sequence.h"

#include "battle/player_status.h"
#include "data/card_classes.h"
#include "data/climb_enums.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/deal/deal_talk_balloon.h"
#include "flow/result/result_sequence.h"
#include "flow/battle/search_dialog.h"
#include "sim/sim_bot.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

// Keeps the order of the items, so the index the bot returns can go straight back to the window as
// "Take:" and that number.
std::vector<Card::Type> CardsOf(const std::vector<UIWin::Item>& items) {
  std::vector<Card::Type> cards;
  for (const UIWin::Item& it : items) cards.push_back(static_cast<Card::Type>(it.Type));
  return cards;
}

// A deck list (an item's search, the card removal gear): the bot's pick, or nothing.
bool AnswerSearchDialog(SearchDialog* s, SimBot& bot, PlayerStatus& ps, Random& rnd) {
  if (s == nullptr || s->closed()) return false;
  // The third argument lets the bot tell a TrushDeck list from the other kinds. A negative result
  // means no pick; the list is then closed, which counts as an answer too.
  const int k = bot.Search(ps, s->Cards(), s->type() == SearchDialog::Type::TrushDeck, rnd);
  if (k >= 0) {
    s->Pick(k);
  } else {
    s->Close();
  }
  return true;
}

// The companion's gift: the bot takes a card as from a reward, or none.
bool AnswerGiftWindow(UIWin* g, SimBot& bot, PlayerStatus& ps, Random& rnd) {
  if (g == nullptr || g->IsDone) return false;
  const int k = bot.Reward(ps, CardsOf(g->Items()), rnd);
  // A pick of 2 becomes "Take:2"; a negative one presses "Button" and takes no card.
  g->Choose(k >= 0 ? "Take:" + std::to_string(k) : "Button");
  return true;
}

}  // namespace

SimAnswerer::SimAnswerer(PublicData& iPd, SimBot& iBot, uint64_t iSeed)
    : mPd(iPd), mBot(iBot), mRandom(iSeed ^ 0x9e3779b97f4a7c15ull) {}

bool SimAnswerer::Answer() {
  PlayerStatus& ps = mPd.GetPlayerStatus();
  bool answered = false;
  // `|=` does not short-circuit, so one call can answer several sequences.
  if (DealSequence* d = DealSequence::inst()) answered |= AnswerDeal(*d, ps);
  if (CampSequence* c = CampSequence::inst()) answered |= AnswerCamp(*c, ps);
  if (BattleSequencer* b = BattleSequencer::Inst()) answered |= AnswerBattle(*b, ps);
  if (WorldMapSequence* map = WorldMapSequence::inst()) answered |= AnswerWorldMap(*map);
  if (ResultSequence* res = ResultSequence::Current()) {
    for (const FlowChoice& c : res->Choices()) {
      if (c.enabled) {
        res->Choose(c.name);
        answered = true;
        break;
      }
    }
  }
  return answered;
}

bool SimAnswerer::AnswerWorldMap(WorldMapSequence& iMap) {
  if (iMap.state() != WorldMapSequence::State::Select) return false;
  const std::string last = iMap.last_mountain() != nullptr ? iMap.last_mountain()->Label : "";
  // The label is empty when there is no last mountain, and an empty pick means there is nothing to
  // choose.
  const std::string pick = world_map::BotMountain(mPd.GetSaveData(), iMap.VisibleMountains(), last);
  if (pick.empty()) return false;
  if (UIMountainInfo* info = iMap.info_window()) {
    // The pick's window climbs; any other window goes back first.
    return info->Choose(info->Mountain() != nullptr && info->Mountain()->Label == pick ? "Decide" : "Close");
  }
  // With no window up, the pick is chosen on the map; "Decide" follows on a later call, once its
  // window is there.
  return iMap.Choose(pick);
}

bool SimAnswerer::AnswerPages() {
  BattleSequencer* b = BattleSequencer::Inst();
  BattleTutorialPage* t = b != nullptr ? b->Tutorial() : nullptr;
  if (t == nullptr) return false;
  t->Choose("Next");
  return true;
}

// Goes by whether a window exists, not by whether it still takes input, so one that is already
// done can be listed. The numbers after the colons are raw enum values.
std::vector<std::string> SimAnswerer::OpenWindows() const {
  std::vector<std::string> out;
  if (DealSequence* d = DealSequence::inst()) out.push_back("DealSequence:" + std::to_string(static_cast<int>(d->seq())));
  if (CampSequence* c = CampSequence::inst()) {
    out.push_back("CampSequence");
    if (SearchDialog* s = c->Dialog()) out.push_back("DeckCards:" + std::to_string(static_cast<int>(s->type())));
    if (c->GiftWindow()) out.push_back("UIWin:Friend");
  }
  if (BattleSequencer* b = BattleSequencer::Inst()) {
    if (b->Tutorial()) out.push_back("UITutorial");
    if (SearchDialog* s = b->Dialog()) out.push_back("DeckCards:" + std::to_string(static_cast<int>(s->type())));
    if (b->GiftWindow()) out.push_back("UIWin:Friend");
    if (b->RewardWindow()) out.push_back("UIWin:Win");
    if (b->BranchWindow()) out.push_back("UIBranch");
    if (b->IsBind()) out.push_back("Bound");
  }
  if (ResultSequence* r = ResultSequence::Current()) out.push_back("ResultSequence:" + std::to_string(static_cast<int>(r->state())));
  if (Util::IsModal()) out.push_back("Modal");
  return out;
}

bool SimAnswerer::AnswerDeal(DealSequence& d, PlayerStatus& ps) {
  if (d.seq() == DealSequence::Sequence::Talk) {
    // Only while a page is up: the balloon opening or closing has nothing to press.
    const DealTalkBalloon* b = d.Balloon();
    if (b == nullptr || b->IsDone || b->state() != DealTalkBalloon::State::Messaging) return false;
    d.Choose("Talk");
    return true;
  }
  if (d.seq() != DealSequence::Sequence::Select || d.IsDecided()) return false;
  std::vector<DealOffer> offers;
  // Built in the order of Offers(), so the bot's indices are the deal's slots.
  for (const DealSelected& s : d.Offers()) offers.push_back({s.CategoryType, s.ItemIndex});
  for (int i : mBot.Deal(ps, offers, d.SelectLimit(), mRandom)) {
    // An offer that is already selected is passed over, so an index named twice by the bot is not
    // selected again.
    if (!d.Selected(i)) d.Select(i);
  }
  d.Close();
  // The gears taken may have opened their windows; the deal waits for them.
  while (AnswerSearchDialog(d.Dialog(), mBot, ps, mRandom) || AnswerGiftWindow(d.GiftWindow(), mBot, ps, mRandom)) {
  }
  return true;
}

bool SimAnswerer::AnswerCamp(CampSequence& c, PlayerStatus& ps) {
  if (!c.CanDecideGear()) return false;
  // A window left open from before takes up this call; the shopping starts on a later one.
  if (AnswerSearchDialog(c.Dialog(), mBot, ps, mRandom) || AnswerGiftWindow(c.GiftWindow(), mBot, ps, mRandom)) return true;
  std::vector<Gear::Type> offers;
  std::vector<int> prices;
  for (int i = 0; i < static_cast<int>(c.Offers().size()); ++i) {
    offers.push_back(c.Offers()[static_cast<size_t>(i)].Type);
    prices.push_back(c.Price(i));
  }
  for (int i : mBot.Camp(ps, offers, prices, mRandom)) {
    // Money and price are read again for each purchase: with 100 and picks at 60 and 50, the
    // second is skipped once the first has brought Money down to 40. The range test covers indices
    // that are not on offer.
    if (i >= 0 && i < static_cast<int>(offers.size()) && ps.Money >= c.Price(i)) c.BuyGear(i);
    // A bought gear's window is answered before the next purchase, as a player must.
    AnswerSearchDialog(c.Dialog(), mBot, ps, mRandom);
    AnswerGiftWindow(c.GiftWindow(), mBot, ps, mRandom);
  }
  c.DecideRest();
  return true;
}

bool SimAnswerer::AnswerBattle(BattleSequencer& b, PlayerStatus& ps) {
  if (BattleTutorialPage* t = b.Tutorial()) {
    t->Choose("Next");
    return true;
  }
  if (AnswerSearchDialog(b.Dialog(), mBot, ps, mRandom)) return true;
  // Does not return yet, as a reward or a branch may be open as well; the result is carried to the
  // later exits so that an answered gift is still reported.
  bool answered = AnswerGiftWindow(b.GiftWindow(), mBot, ps, mRandom);
  if (UIWin* w = b.RewardWindow(); w != nullptr && !w->Choices().empty()) {
    const int k = mBot.Reward(ps, CardsOf(w->Items()), mRandom);
    w->Choose(k >= 0 ? "Take:" + std::to_string(k) : "Button");
    return true;
  }
  if (UIBranch* br = b.BranchWindow(); br != nullptr && !br->IsDone()) {
    const RouteDifficulty route = mBot.Branch(ps, br->gear(), mRandom);
    br->Choose(route == RouteDifficulty::Hard ? "Hard" : "Normal");
    return true;
  }
  // The enemy is dereferenced for the command below, so it has to exist by then.
  if (!b.WaitingForCommand() || b.GetEnemy() == nullptr) return answered;
  // The slot list lives on between commands: a command allocates nothing.
  mUsable.clear();
  for (int i = 0; i < static_cast<int>(ps.CardHand.size()); ++i) {
    if (b.CanUse(i)) mUsable.push_back(i);
  }
  // The list is moved into the command and moved back after the bot has answered, which keeps its
  // storage for the next command. A return placed between the two would lose it.
  SimCommand c{ps, *b.GetEnemy(), std::move(mUsable), b.CanCallFriend()};
  int slot = mBot.Command(c, mRandom);
  // Read before the list is moved out of the command again; -1 stands for no playable card.
  const int firstUsable = c.usable.empty() ? -1 : c.usable.front();
  mUsable = std::move(c.usable);
  if (slot == SimBot::kCallFriend) {
    if (b.Choose("Friend")) return true;
    // When the friend cannot be called the first playable card is used instead, and with none the
    // slot is -1 and no card is played.
    slot = firstUsable;
  }
  if (slot < 0) return answered;
  // Noted before the card is played, because playing it can change the hand and put another card
  // in this slot.
  const Card::Type card = ps.CardHand[static_cast<size_t>(slot)];
  if (!b.DecideHandCard(slot)) return answered;
  const MstCardEntity* rec = ps.CardRecord(card);
  const bool isItem = rec != nullptr && rec->Category == Card::Category::Item;
  // Reached only when the battle accepted the card. A card without a record reports to neither
  // callback, and any category but Item counts as an attack.
  if (rec != nullptr && !isItem && onAttackCard) onAttackCard(card);
  if (isItem && onItemCard) onItemCard(card);
  return true;
}

}  // namespace alpenglow

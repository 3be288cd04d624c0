/*
 * Plays a whole climb without a player: RunSimClimb restores the master data, seeds the
 * randomness, prepares a save in a new SimWorld and loads the first scene. Its loop then lets
 * ClimbPlayer pass what is open to the bot, may skip idle battle time and runs one frame, until
 * the world map, a cleared ending or the frame budget stops it. Both write to one SimClimbResult:
 * the player adds turns and played cards, the loop frames, time and score.
 */
#include "flow/sim_climb.h"

#include "battle/player_status.h"
#include "core/log.h"
#include "core/random.h"
#include "data/db.h"
#include "engine/frame_steps.h"
#include "flow/battle_sequencer.h"
#include "flow/battle_tutorial.h"
#include "flow/camp_sequence.h"
#include "flow/deal_sequence.h"
#include "flow/result_score.h"
#include "flow/result_sequence.h"
#include "flow/search_dialog.h"
#include "flow/sim_bot.h"
#include "flow/sim_world.h"
#include "flow/ui_branch.h"
#include "flow/ui_win.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

using Mode = BattleSequencer::ModeType;

// Every frame is one update step of the largest length.
constexpr float kFrame = engine::kMaxStepSeconds;

// Keeps the order of the window's items, so the index a bot returns for this list also names the
// item in "Take:". Every Type is read as a card, so a window that offers gears must not be passed
// here.
std::vector<Card::Type> CardsOf(const std::vector<UIWin::Item>& items) {
  std::vector<Card::Type> cards;
  for (const UIWin::Item& it : items) cards.push_back(static_cast<Card::Type>(it.Type));
  return cards;
}

// Plays one climb: answers what is open, runs a frame, and keeps the tally.
class ClimbPlayer {
 public:
  // Holds the world, the bot and the result by reference, so they must outlive it. The bot's
  // choices get their own generator, derived from the climb's seed, so their draws don't shift the
  // sequence of Random::Global().
  ClimbPlayer(SimWorld& w, SimBot& bot, uint64_t seed, SimClimbResult& r)
      : mWorld(w), mBot(bot), mRandom(seed ^ 0x9e3779b97f4a7c15ull), mResult(r) {}

  // Answers every choice that is open now.
  void Answer() {
    PublicData& pd = mWorld.pd();
    PlayerStatus& ps = pd.GetPlayerStatus();
    if (DealSequence* d = DealSequence::inst()) AnswerDeal(*d, ps);
    if (CampSequence* c = CampSequence::inst()) AnswerCamp(*c, ps);
    if (BattleSequencer* b = BattleSequencer::Inst()) AnswerBattle(*b, ps);
    if (ResultSequence* res = ResultSequence::Current()) {
      for (const FlowChoice& c : res->Choices()) {
        if (c.enabled) {
          res->Choose(c.name);
          break;
        }
      }
    }
  }

  std::vector<std::string> OpenWindows() const {
    std::vector<std::string> out;
    if (DealSequence* d = DealSequence::inst()) out.push_back("DealSequence:" + std::to_string(static_cast<int>(d->seq())));
    if (CampSequence::inst() != nullptr) out.push_back("CampSequence");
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

 private:
  void AnswerDeal(DealSequence& d, PlayerStatus& ps) {
    if (d.seq() == DealSequence::Sequence::Talk) {
      d.Choose("Talk");
      return;
    }
    if (d.seq() != DealSequence::Sequence::Select || d.IsDecided()) return;
    std::vector<DealOffer> offers;
    for (const DealSelected& s : d.Offers()) offers.push_back({s.CategoryType, s.ItemIndex});
    for (int i : mBot.Deal(ps, offers, d.SelectLimit(), mRandom)) {
      if (!d.Selected(i)) d.Select(i);
    }
    d.Close();
  }

  void AnswerCamp(CampSequence& c, PlayerStatus& ps) {
    if (!c.CanDecideGear()) return;
    std::vector<Gear::Type> offers;
    std::vector<int> prices;
    for (int i = 0; i < static_cast<int>(c.Offers().size()); ++i) {
      offers.push_back(c.Offers()[static_cast<size_t>(i)].Type);
      prices.push_back(c.Price(i));
    }
    for (int i : mBot.Camp(ps, offers, prices, mRandom)) {
      // Money and price are read again before each purchase, so one that lowers the money can rule
      // out the next: with 50 left, a gear at 60 is passed over.
      if (i >= 0 && i < static_cast<int>(offers.size()) && ps.Money >= c.Price(i)) c.BuyGear(i);
    }
    c.DecideRest();
  }

  // Open windows come before commands: a hand card is played only when the battle waits for a
  // command and has an enemy. A negative answer from the bot means no pick, which becomes Close in
  // the card search and "Button" in a gift or reward window.
  void AnswerBattle(BattleSequencer& b, PlayerStatus& ps) {
    if (BattleTutorialPage* t = b.Tutorial()) {
      t->Choose("Next");
      return;
    }
    if (SearchDialog* s = b.Dialog(); s != nullptr && !s->closed()) {
      const int k = mBot.Search(ps, s->Cards(), s->type() == SearchDialog::Type::TrushDeck, mRandom);
      if (k >= 0) {
        s->Pick(k);
      } else {
        s->Close();
      }
      return;
    }
    if (UIWin* g = b.GiftWindow(); g != nullptr && !g->IsDone) {
      const int k = mBot.Reward(ps, CardsOf(g->Items()), mRandom);
      g->Choose(k >= 0 ? "Take:" + std::to_string(k) : "Button");
    }
    if (UIWin* w = b.RewardWindow(); w != nullptr && !w->Choices().empty()) {
      const int k = mBot.Reward(ps, CardsOf(w->Items()), mRandom);
      w->Choose(k >= 0 ? "Take:" + std::to_string(k) : "Button");
      return;
    }
    if (UIBranch* br = b.BranchWindow(); br != nullptr && !br->IsDone()) {
      const RouteDifficulty route = mBot.Branch(ps, br->gear(), mRandom);
      br->Choose(route == RouteDifficulty::Hard ? "Hard" : "Normal");
      return;
    }
    if (!b.WaitingForCommand() || b.GetEnemy() == nullptr) return;
    SimCommand c{ps, *b.GetEnemy(), {}, b.CanCallFriend()};
    for (int i = 0; i < static_cast<int>(ps.CardHand.size()); ++i) {
      if (b.CanUse(i)) c.usable.push_back(i);
    }
    int slot = mBot.Command(c, mRandom);
    // If the call for the friend is refused, the first usable card is played instead; with none
    // usable the slot becomes -1 and no card is played in this call.
    if (slot == SimBot::kCallFriend) {
      if (b.Choose("Friend")) return;
      slot = c.usable.empty() ? -1 : c.usable.front();
    }
    if (slot < 0) return;
    // The type is read before DecideHandCard, which may change the hand. A bot must return a slot
    // inside the hand, as there is no upper check here.
    const Card::Type card = ps.CardHand[static_cast<size_t>(slot)];
    if (!b.DecideHandCard(slot)) return;
    const MstCardEntity* rec = ps.CardRecord(card);
    // Item cards, and cards without a record, count neither as turns nor in played.
    if (rec != nullptr && rec->Category != Card::Category::Item) {
      ++mResult.turns;
      ++mResult.played[card];
    }
  }

  SimWorld& mWorld;
  SimBot& mBot;
  Random mRandom;
  SimClimbResult& mResult;
};

void PrepareSave(SaveData& save, const SimClimbOptions& o, const MstMountainEntity& m) {
  if (o.save) {
    save = *o.save;
    // As the title does after loading a save: the default cards and gears are always there.
    for (const MstCardEntity& c : DB::Data()->Card) {
      if (c.Default) save.EnableCard(c.Type);
    }
    for (const MstGearEntity& g : DB::Data()->Gear) {
      if (g.Default) save.EnableGear(g.Type);
    }
  }
  save.LanguageSelected = true;
  save.PlayerType = o.climber;
  save.SetOpenedGroup(m.Group, true);
  auto& d = save.player_difficulty[o.climber];
  d.Current = static_cast<ChallengeLevels>(o.challenge);
  // Max is only ever raised: challenge 3 turns a Max of 1 into 3 but leaves a Max of 5 alone.
  if (static_cast<int>(d.Max) < o.challenge) d.Max = static_cast<ChallengeLevels>(o.challenge);
}

}  // namespace

void SimMasterState::Capture() {
  if (MstCard* d = DB::Data()) {
    mGears = d->Gear;
    mAutoGears = d->AutoGear;
  }
}

// All or nothing: if either table differs in size from its captured copy, neither is written, so
// no index can run past the end of a table.
void SimMasterState::Restore() const {
  MstCard* d = DB::Data();
  if (d == nullptr || d->Gear.size() != mGears.size() || d->AutoGear.size() != mAutoGears.size()) return;
  // Element by element: the records stay where they are, so pointers to them stay good.
  for (size_t i = 0; i < mGears.size(); ++i) d->Gear[i] = mGears[i];
  for (size_t i = 0; i < mAutoGears.size(); ++i) d->AutoGear[i] = mAutoGears[i];
}

SimClimbResult RunSimClimb(const SimClimbOptions& o, SimBot& iBot) {
  SimClimbResult r;
  r.seed = o.seed;
  r.mountain = o.mountain;
  r.climber = o.climber;
  const MstMountainEntity* m = DB::Mountain(o.mountain);
  if (m == nullptr) {
    r.stuck = true;
    r.stuckMode = "NoMountain";
    return r;
  }
  // The master data as it was before any climb of this process.
  static SimMasterState pristine;
  // Remembers which data pristine was taken from, so the copy is made on the first climb and again
  // only when DB::Data() points elsewhere. Both statics are shared by all calls without a lock, so
  // climbs in one process must run one after another.
  static const MstCard* captured = nullptr;
  if (captured != DB::Data()) {
    pristine.Capture();
    captured = DB::Data();
  }
  pristine.Restore();
  Random::Global().Seed(o.seed);
  SimWorld w(o.dataFolder);
  PublicData& pd = w.pd();
  SaveData& save = pd.MutableSaveData();
  PrepareSave(save, o, *m);
  // As the world map starts a climb.
  pd.SetMountainLabel(o.mountain);
  pd.MountainReset();
  // Has to be read before AddMountainTryCount below: a first try at A00 starts in GameMain, but
  // once that try is counted the test would fail and send it to GameDeal.
  const bool direct = o.mountain == "A00" && save.GetMountainTryCount(o.mountain) == 0;
  save.SetLastPlayMountain(o.mountain);
  save.AddMountainTryCount(o.mountain);
  w.LoadNow(Util::SceneName(direct ? Util::Scenes::GameMain : Util::Scenes::GameDeal));

  ClimbPlayer player(w, iBot, o.seed, r);
  bool scoredLoss = false;
  while (r.frames < o.frameBudget) {
    player.Answer();
    BattleSequencer* b = BattleSequencer::Inst();
    if (b != nullptr && b->Mode() == Mode::Lose && !scoredLoss) {
      // The screen may still be null while the mode is already Lose, so the flag is set only when
      // a score has been read, and later frames try again.
      if (ResultSequence* res = b->ResultScreen()) {
        r.score = res->Score().TotalScore;
        scoredLoss = true;
      }
    }
    if (o.skipIdle && b != nullptr) {
      const float idle = b->IdleSeconds();
      if (idle > kFrame) {
        // Leaves half a frame of the wait for the next frame to run out: if a frame were 0.1 s and
        // 2 s were idle, 1.95 s would be skipped and 0.05 s left.
        const float skip = idle - kFrame * 0.5f;
        b->SkipSeconds(skip);
        r.gameSeconds += skip;
      }
    }
    w.Frame(kFrame);
    ++r.frames;
    r.gameSeconds += kFrame;
    const std::string scene = w.Scene();
    if (scene == "WorldMap") break;
    if (pd.IsAllCleared && scene != "GameMain") {
      // The ending's result screen scores the climb as it stands now.
      r.cleared = true;
      r.score = CScoreCalculater::FromRun(&pd).TotalScore;
      break;
    }
  }
  r.round = pd.Round();
  r.height = pd.Height();
  if (r.frames >= o.frameBudget) {
    r.stuck = true;
    BattleSequencer* b = BattleSequencer::Inst();
    r.stuckMode = b != nullptr ? BattleSequencer::ModeName(b->Mode()) : w.Scene();
    r.openWindows = player.OpenWindows();
  }
  return r;
}

}  // namespace alpenglow

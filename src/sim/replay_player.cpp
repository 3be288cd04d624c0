/*
 * Plays recorded choices by polling: each call to Answer first presses what the recording leaves
 * out, then carries out recorded choices for as long as the game accepts them. Play returns false
 * for a choice that cannot be made yet, and the same one is tried again on the next call, so the
 * position moves only past choices that were carried out. When nothing moved, Offered tells
 * whether the game is waiting on the player; enough such frames make Stop fill in the report, and
 * Answer does nothing from then on. The text functions turn a stop or an end into one line.
 */
#include "sim/replay_player.h"

#include <algorithm>
#include <cstdlib>

#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/battle/search_dialog.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/result/result_sequence.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

// Reads the number after the colon: "Card:7" gives 7. Without a colon, npos + 1 wraps to 0 and the
// whole name is read, so a plain word gives 0.
int SlotOf(const std::string& name) { return std::atoi(name.c_str() + name.find(':') + 1); }

// The deck list and the gift window are the battle's, or those a gear opened at the camp or the deal.
SearchDialog* OpenSearchDialog(BattleSequencer* b) {
  // A running battle settles the matter even when it has no dialog open; the camp and the deal are
  // asked only without one.
  if (b != nullptr) return b->Dialog();
  if (CampSequence* c = CampSequence::inst()) return c->Dialog();
  if (DealSequence* d = DealSequence::inst()) return d->Dialog();
  return nullptr;
}
UIWin* OpenGiftWindow(BattleSequencer* b) {
  if (b != nullptr) return b->GiftWindow();
  if (CampSequence* c = CampSequence::inst()) return c->GiftWindow();
  if (DealSequence* d = DealSequence::inst()) return d->GiftWindow();
  return nullptr;
}

void AddOffered(std::vector<ReplayChoice>& out, ReplayPlace iPlace, const std::vector<std::string>& iNames) {
  for (const std::string& n : iNames) out.push_back({iPlace, n});
}

std::string OfferedText(const std::vector<ReplayChoice>& iOffered) {
  std::string s;
  for (size_t i = 0; i < iOffered.size(); ++i) {
    // A place is named once per run of equal places, so the list must come grouped by place, as
    // Offered builds it.
    const bool newPlace = i == 0 || iOffered[i].place != iOffered[i - 1].place;
    if (newPlace && i > 0) s += "; ";
    if (newPlace) s += std::string(ReplayPlaceName(iOffered[i].place));
    s += " " + iOffered[i].name;
  }
  return s;
}

std::string ActiveSceneName() {
  const engine::World* w = Util::World();
  const engine::SceneInfo* active = w != nullptr ? w->scenes().active() : nullptr;
  return active != nullptr ? active->name : "no scene";
}

}  // namespace

// Answer counts a frame as waiting whenever this list is not empty. A place listed while the
// player cannot act there would push a sound playback towards "stuck".
std::vector<ReplayChoice> ReplayPlayer::Offered() {
  std::vector<ReplayChoice> out;
  BattleSequencer* b = BattleSequencer::Inst();
  // While a gift window is open the hand (or the camp, or the deal) waits for it.
  UIWin* gift = OpenGiftWindow(b);
  const bool giftOpen = gift != nullptr && !gift->IsDone;
  if (giftOpen) AddOffered(out, ReplayPlace::Gift, gift->Choices());
  if (SearchDialog* s = OpenSearchDialog(b); s != nullptr && !s->closed()) {
    AddOffered(out, ReplayPlace::Search, s->Choices());
  }
  if (b != nullptr) {
    if (!giftOpen) AddOffered(out, ReplayPlace::Battle, b->Choices());
    if (UIWin* w = b->RewardWindow()) AddOffered(out, ReplayPlace::Reward, w->Choices());
    if (UIBranch* br = b->BranchWindow()) AddOffered(out, ReplayPlace::Branch, br->Choices());
  }
  if (DealSequence* d = DealSequence::inst(); d != nullptr && d->seq() == DealSequence::Sequence::Select) {
    // Every offer, taken or not: a tap on a full deal is a choice too (it changes nothing).
    for (const FlowChoice& c : d->Choices()) out.push_back({ReplayPlace::Deal, c.name});
  }
  if (CampSequence* camp = CampSequence::inst(); camp != nullptr && camp->CanDecideGear() && !camp->Waiting()) {
    AddOffered(out, ReplayPlace::Camp, EnabledChoiceNames(camp->Choices()));
  }
  return out;
}

std::string DescribeReplayStop(const ReplayStop& s) {
  const std::string where = ", in " + s.scene + " at round " + std::to_string(s.round);
  const std::string offered = s.offered.empty() ? "nothing" : OfferedText(s.offered);
  if (s.kind == ReplayStopKind::EndedEarly) {
    return "ended early: all " + std::to_string(s.total) + " choices played, the game still waits for " + offered +
           where;
  }
  // The index counts from 0 and the text from 1: index 12 of 40 reads "choice 13 of 40".
  return "stuck at choice " + std::to_string(s.index + 1) + " of " + std::to_string(s.total) + " (" +
         ReplayPlaceName(s.expected.place) + " " + s.expected.name + "): the game offered " + offered + where;
}

void ReplayPlayer::Stop(std::vector<ReplayChoice> iOffered) {
  ReplayStop& s = mStop;
  // Setting the kind is what makes stopped() true. With choices left the playback is stuck and the
  // expected one is copied; with none left it ended early and `expected` stays at its default.
  s.kind = mNext < mReplay.choices.size() ? ReplayStopKind::Stuck : ReplayStopKind::EndedEarly;
  s.index = mNext;
  s.total = mReplay.choices.size();
  if (mNext < mReplay.choices.size()) s.expected = mReplay.choices[mNext];
  s.offered = std::move(iOffered);
  s.scene = ActiveSceneName();
  const PublicData* pd = PublicData::Inst();
  s.round = pd != nullptr ? pd->Round() : 0;
}

bool ReplayPlayer::HoldsTime() const {
  return mNext < mReplay.choices.size() && mReplay.choices[mNext].place == ReplayPlace::GiveUp;
}

bool ReplayPlayer::Answer() {
  if (stopped()) return false;
  // Presses go first, since a tutorial page or the deal's talk can stand in front of the next
  // recorded choice.
  bool answered = AnswerPresses();
  // Several choices can be ready in one frame (deal offers, camp purchases).
  bool played = false;
  // A false from Play means either "not ready yet" or "refused". Both leave mNext where it is, so
  // a choice the game will never take is retried until the waiting count runs out.
  while (mNext < mReplay.choices.size() && Play(mReplay.choices[mNext])) {
    ++mNext;
    played = true;
  }
  // Must come before mWaited is cleared. A press alone clears the count too, but does not enter
  // the longest wait, which is about recorded choices.
  if (played) mLongestWait = std::max(mLongestWait, mWaited);
  if (answered || played) {
    mWaited = 0;
    return true;
  }
  // Nothing offered: the game is busy (an animation, a fade, the enemy's turn) and will go on.
  std::vector<ReplayChoice> offered = Offered();
  // A busy frame neither adds to the count nor clears it: 200 waiting frames, an animation and 100
  // more waiting frames reach the limit of 300.
  if (offered.empty()) return false;
  if (++mWaited >= kStuckFrames) Stop(std::move(offered));
  return false;
}

bool ReplayPlayer::AnswerPresses() {
  bool answered = false;
  if (BattleSequencer* b = BattleSequencer::Inst()) {
    if (BattleTutorialPage* t = b->Tutorial()) answered |= t->Choose("Next");
  }
  if (DealSequence* d = DealSequence::inst(); d != nullptr && d->seq() == DealSequence::Sequence::Talk) {
    if (IsChoiceOpen(d->Choices(), "Talk")) answered |= d->Choose("Talk");
  }
  if (ResultSequence* res = ResultSequence::Current()) {
    // Presses only the first enabled choice in a call; whatever it leads to is answered on a later
    // one.
    for (const FlowChoice& c : res->Choices()) {
      if (c.enabled) {
        answered |= res->Choose(c.name);
        break;
      }
    }
  }
  return answered;
}

// Carries out one choice if its place is open and ready. True moves the playback on to the next
// choice, so each case returns it only for something that was handed to the game.
bool ReplayPlayer::Play(const ReplayChoice& c) {
  BattleSequencer* b = BattleSequencer::Inst();
  switch (c.place) {
    case ReplayPlace::Battle:
      // The hand is played only when the battle asks for a command and nothing modal lies over it;
      // a choice made earlier would not meet the state it was recorded in.
      if (b == nullptr || !b->WaitingForCommand() || Util::IsModal()) return false;
      if (const UIWin* gift = b->GiftWindow(); gift != nullptr && !gift->IsDone) return false;
      return c.name == "Friend" ? b->CallFriend() : b->DecideHandCard(SlotOf(c.name));
    case ReplayPlace::Gift: {
      UIWin* g = OpenGiftWindow(b);
      return g != nullptr && !g->IsDone && g->Choose(c.name);
    }
    case ReplayPlace::Reward: {
      UIWin* w = b != nullptr ? b->RewardWindow() : nullptr;
      return w != nullptr && !w->Choices().empty() && w->Choose(c.name);
    }
    case ReplayPlace::Branch: {
      UIBranch* br = b != nullptr ? b->BranchWindow() : nullptr;
      return br != nullptr && !br->IsDone() && br->Choose(c.name);
    }
    case ReplayPlace::Search: {
      SearchDialog* s = OpenSearchDialog(b);
      // A pick outside the list is refused (an edited file), not taken as done.
      return s != nullptr && !s->closed() && s->Choose(c.name);
    }
    case ReplayPlace::Deal: {
      DealSequence* d = DealSequence::inst();
      if (d == nullptr || d->seq() != DealSequence::Sequence::Select || d->IsDecided()) return false;
      if (c.name == "Depart") {
        d->Close();
        return true;
      }
      // Any offer there is (a tap on a full deal changes nothing but was made); none beyond them.
      const int slot = SlotOf(c.name);
      // With four offers, slots 0 to 3 pass; other numbers are refused and end in a stop.
      if (slot < 0 || slot >= static_cast<int>(d->Offers().size())) return false;
      d->Select(slot);
      return true;
    }
    case ReplayPlace::Camp: {
      CampSequence* camp = CampSequence::inst();
      if (camp == nullptr || !camp->CanDecideGear() || camp->Waiting()) return false;
      if (c.name == "Rest") {
        camp->DecideRest();
        return true;
      }
      // Any other result leaves the purchase as the next choice, to be tried again.
      return camp->BuyGear(SlotOf(c.name)) == CampBuyResult::Bought;
    }
    case ReplayPlace::GiveUp: {
      // At the battle's point of the recording, so the same cards have resolved; a bare
      // "GiveUp" at the first chance.
      if (b == nullptr || Util::IsModal() || !b->CanGiveUp()) return false;
      const size_t colon = c.name.find(':');
      // Everything after the first colon is compared with the battle's current point, so a point
      // that contains colons itself still matches.
      if (colon != std::string::npos && b->GiveUpPoint() != c.name.substr(colon + 1)) return false;
      b->GiveUp();
      return true;
    }
  }
  return false;
}

std::string ReplayEndText(const ReplayEnd& e) {
  return std::string(ReplayEndName(e.kind)) + " at round " + std::to_string(e.round) + ", height " +
         std::to_string(e.height) + ", score " + std::to_string(e.score);
}

std::string DescribeReplayEnd(const ReplayEnd& p, const Replay& r, size_t iChoicesPlayed, bool& same) {
  const auto text = ReplayEndText;
  const ReplayEnd& e = r.end;
  // Written before the early return, so the caller gets it on both paths. An equal end reached
  // with 38 of 40 choices played is not the same, and the text then adds the two counts.
  same = p.kind == e.kind && p.round == e.round && p.height == e.height && p.score == e.score &&
         iChoicesPlayed == r.choices.size();
  std::string s = text(p) + ": ";
  if (same) return s + "as recorded";
  s += "recorded " + text(e);
  if (iChoicesPlayed != r.choices.size()) {
    s += " (" + std::to_string(iChoicesPlayed) + " of " + std::to_string(r.choices.size()) + " choices played)";
  }
  return s;
}

}  // namespace alpenglow

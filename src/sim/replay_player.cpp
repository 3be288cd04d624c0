#include "sim/replay_player.h"

#include <cstdlib>

#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/battle/search_dialog.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/result/result_sequence.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

int SlotOf(const std::string& name) { return std::atoi(name.c_str() + name.find(':') + 1); }

// The deck list and the gift window are the battle's, or those a gear opened at the camp or the deal.
SearchDialog* OpenSearchDialog(BattleSequencer* b) {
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

}  // namespace

bool ReplayPlayer::HoldsTime() const {
  return mNext < mReplay.choices.size() && mReplay.choices[mNext].place == ReplayPlace::GiveUp;
}

bool ReplayPlayer::Answer() {
  bool answered = AnswerPresses();
  // Several choices can be ready in one frame (deal offers, camp purchases).
  while (mNext < mReplay.choices.size() && Play(mReplay.choices[mNext])) {
    ++mNext;
    answered = true;
  }
  return answered;
}

bool ReplayPlayer::AnswerPresses() {
  bool answered = false;
  if (BattleSequencer* b = BattleSequencer::Inst()) {
    if (BattleTutorialPage* t = b->Tutorial()) answered |= t->Choose("Next");
  }
  if (DealSequence* d = DealSequence::inst(); d != nullptr && d->seq() == DealSequence::Sequence::Talk) {
    for (const FlowChoice& c : d->Choices()) {
      if (c.enabled && c.name == "Talk") answered |= d->Choose("Talk");
    }
  }
  if (ResultSequence* res = ResultSequence::Current()) {
    for (const FlowChoice& c : res->Choices()) {
      if (c.enabled) {
        answered |= res->Choose(c.name);
        break;
      }
    }
  }
  return answered;
}

bool ReplayPlayer::Play(const ReplayChoice& c) {
  BattleSequencer* b = BattleSequencer::Inst();
  switch (c.place) {
    case ReplayPlace::Battle:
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
      if (s == nullptr || s->closed()) return false;
      if (c.name == "Close") {
        s->Close();
      } else {
        s->Pick(SlotOf(c.name));
      }
      return true;
    }
    case ReplayPlace::Deal: {
      DealSequence* d = DealSequence::inst();
      if (d == nullptr || d->seq() != DealSequence::Sequence::Select || d->IsDecided()) return false;
      if (c.name == "Depart") {
        d->Close();
      } else {
        d->Select(SlotOf(c.name));
      }
      return true;
    }
    case ReplayPlace::Camp: {
      CampSequence* camp = CampSequence::inst();
      if (camp == nullptr || !camp->CanDecideGear() || camp->Waiting()) return false;
      if (c.name == "Rest") {
        camp->DecideRest();
        return true;
      }
      return camp->BuyGear(SlotOf(c.name)) == CampBuyResult::Bought;
    }
    case ReplayPlace::GiveUp: {
      // At the battle's point of the recording, so the same cards have resolved; a bare
      // "GiveUp" at the first chance.
      if (b == nullptr || Util::IsModal() || !b->CanGiveUp()) return false;
      const size_t colon = c.name.find(':');
      if (colon != std::string::npos && b->GiveUpPoint() != c.name.substr(colon + 1)) return false;
      b->GiveUp();
      return true;
    }
  }
  return false;
}

std::string DescribeReplayEnd(const ReplayEnd& p, const Replay& r, size_t iChoicesPlayed, bool& same) {
  auto text = [](const ReplayEnd& e) {
    return std::string(ReplayEndName(e.kind)) + " at round " + std::to_string(e.round) + ", height " +
           std::to_string(e.height) + ", score " + std::to_string(e.score);
  };
  const ReplayEnd& e = r.end;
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

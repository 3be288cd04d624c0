// A won round: the card reward (pick one card, or decline for 10 stones), the round's stones
// paid out, and the move to the next round, a camp or (for the last round) the ending.
#include <algorithm>
#include <string>

#include "battle/card_lottery.h"
#include "battle/player_status.h"
#include "data/enum_decls.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "flow/reward/ui_win.h"
#include "progress/public_data.h"

namespace alpenglow {

std::vector<Card::Type> BattleSequencer::GetWinCards() { return ::alpenglow::GetWinCards(Ps()); }

void BattleSequencer::WinCardCancel() {
  if (mIsWinCardCanceled) return;
  FlowPresentation& v = View();
  v.effects->Play("Pop");
  mIsWinCardCanceled = true;
  v.sound->PlaySe("IntoTheBucket");
  mStones.Add(kDeclineStones);
}

void BattleSequencer::Update_Win(float) {
  PublicData& pd = Pd();
  PlayerStatus& ps = Ps();
  FlowPresentation& v = View();
  if (mModeSequence == 0) {
    const std::vector<Card::Type> cards = GetWinCards();
    UIWin* win = UIWin::Create(world());
    engine::Handle<BattleSequencer> self = HandleAs<BattleSequencer>();
    win->SetupWin(cards, [self] {
      if (BattleSequencer* b = self.Get()) b->WinCardCancel();
    });
    engine::GameObject& o = win->object();
    o.SetLocalPosition(o.local_position() + engine::Vec2{UIWin::kWinOffsetX, 0.0f});
    mUIWin = win->HandleAs<UIWin>();
    // The bucket steps aside a moment later; the timer dies with the battle.
    After(kBucketStepAsideDelay, [self] {
      if (BattleSequencer* b = self.Get()) b->View().stage->Bucket("StepAside");
    });
    mModeSequence = 1;
    return;
  }
  if (mModeSequence == 1) {
    Card::Type picked = pd.DecidedCard.CardType;
    if (picked != kNoCard) {
      // Only a card of this offer counts; anything else is dropped and the window waits on.
      UIWin* win = mUIWin.Get();
      const int i = pd.DecidedCard.Index;
      const bool offered = win != nullptr && i >= 0 && i < static_cast<int>(win->Items().size()) &&
                           win->Items()[static_cast<size_t>(i)].Type == static_cast<int>(picked);
      if (!offered) {
        pd.DecidedCard.Clear();
        picked = kNoCard;
      }
    }
    if (picked == kNoCard && !mIsWinCardCanceled) return;
    mModeSequence = 2;
    v.stage->Fader("FadeOut");
    if (IsCampRound(pd.Round()) || pd.Round() == 8) {
      // The next battle scene resumes the music where it stopped: the cue is read before the
      // stop (which answers the position), in that order and not as one call's arguments.
      const std::string cue = v.sound->PlayingBgm();
      const float position = v.sound->StopBgm(1.0f);
      pd.SetBgmPosition(cue, position);
      v.sound->StopBgm(1.0f);
      v.sound->StopEnv(1.0f);
    }
    if (!mIsWinCardCanceled) {
      ps.GainCard(picked, CardSource::Reward);
    }
    pd.DecidedCard.Clear();
    if (UIWin* win = mUIWin.Get()) win->Delete();
    mUIWin = {};
    mStones.PayOut(ps);
    mElapsed = 0.0f;
    return;
  }
  if (mModeSequence == 2 && mElapsed >= kWinNextRoundTime) {
    mModeSequence = 3;
    if (pd.Round() < 9) {
      pd.SetRound(pd.Round() + 1);
    } else {
      pd.DoubleBossPhase += 1;
    }
    // Auto gears never outlive a round.
    ps.ClearAutoGears();
    SetMode(IsCampRound(pd.Round() - 1) ? ModeType::Camp : ModeType::Introduction);
  }
}

}  // namespace alpenglow

/*
 * Runs the deal before a climb as a chain of steps: fade in, a talk if one is unread, the
 * companion cards on the Fuji mountain, the open selection, fade out and the change to the main
 * scene. SetSequence does the work of entering a step, and Update decides when to leave it. Taking
 * an offer just flips a flag in mSelected; cards, gears and stones reach the player in Close. The
 * window's callbacks and the named choices both end in Select and Close, so the two ways of
 * playing share their checks.
 */
#include "flow/deal/deal_sequence.h"
#include "engine/reference_screen.h"
#include "progress/replay/climb_recorder.h"

#include "battle/player_status.h"
#include "core/log.h"
#include "data/card_names.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/msg.h"
#include "data/save_enums.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/routine.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "flow/flow_views.h"
#include "flow/deal/deal_talk_balloon.h"
#include "flow/reward/ui_win.h"
#include "progress/history/offer_tally.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"
#include "ui/player_status_panel.h"

namespace alpenglow {

namespace {

bool DealClimberIsFriend(const PublicData& pd) { return pd.GetSaveData().PlayerType == PlayerTypes::Friend; }

// Both parameters are taken by value so that they live in the coroutine's own frame. A reference
// could be dangling by the time the delay is over.
engine::Routine DealWaitThen(float iDelay, std::function<void()> iAction) {
  co_await engine::Seconds(iDelay);
  iAction();
}

}  // namespace

DealSequence::DealSequence(PublicData& iPd) : mPd(&iPd) {}

DealSequence* DealSequence::inst() { return engine::LiveView<DealSequence>(); }

bool DealSequence::Selected(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(mSelected.size())) return false;
  return mSelected[static_cast<size_t>(iIndex)].Selected;
}

int DealSequence::TakenCount() const { return CountTaken(mSelected); }

int DealSequence::GetStoneNum() const { return DealStoneNum(mSelectLimit, TakenCount()); }

std::string DealSequence::TalkLabel() const {
  const PublicData& pd = *mPd;
  return DealTalkLabel(pd.GetSaveData(), mSelectLimit, Util::IsFuji(pd.MountainLabel()), DealClimberIsFriend(pd));
}

bool DealSequence::NeedTalk() const {
  const std::string label = TalkLabel();
  return !label.empty() && !mPd->GetSaveData().IsReadTalk(label);
}

void DealSequence::Start() {
  mIsPlayedBGM = false;
  mElapsed = 0.0f;
  mSeqElapsed = 0.0f;
  mIsDecided = false;
  SetSequence(Sequence::FadeIn);

  const std::string label = mPd->MountainLabel();
  mMst_mountain = DB::Mountain(label);
  if (mMst_mountain == nullptr) {
    Log::Error("DealSequence: no mountain record for \"" + label + "\"; dealing " + std::to_string(mSelectLimit));
  } else if (mMst_mountain->Deal < 0) {
    Log::Warning("DealSequence: mountain " + label + " deals " + std::to_string(mMst_mountain->Deal) + "; taken as 0");
    // With a limit of 0 no offer can be taken and no stones are paid, yet the climb can still
    // start.
    mSelectLimit = 0;
  } else {
    mSelectLimit = mMst_mountain->Deal;
  }
  // Gears taken here act as anywhere else: the rules reach the deal's windows and sounds.
  mPd->Climb().View = &mRulesView;
  // The offers must be drawn before the Select step opens, since the window is built from
  // mSelected.
  GetDeals();
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  Setup();
}

void DealSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
  // Cleared only while it still points at this deal's view, so a view set by someone else in the
  // meantime is kept.
  if (mPd->Climb().View == &mRulesView) mPd->Climb().View = nullptr;
}

void DealSequence::Setup() {
  // The place, the models and the camera belong to the presentation; the deal only tells its
  // caption and the talk's pose through its fields.
  Log::Debug("DealSequence: " + std::string(kCaptionKey) + " at " + mPd->MountainLabel());
}

void DealSequence::GetDeals() {
  mSelected.clear();
  PublicData& pd = *mPd;
  // The full qualification is needed: inside the class the plain name finds this method, which
  // hides the free function that draws the offers. A short list is accepted and shown as it is.
  const std::vector<DealOffer> offers =
      ::alpenglow::GetDeals(pd.GetPlayerStatus(), Util::GetMountainAttackTypes(pd.MountainLabel()), DEAL_NUM);
  if (static_cast<int>(offers.size()) < DEAL_NUM) {
    Log::Warning("DealSequence: only " + std::to_string(offers.size()) + " different items to offer");
  }
  mSelected = MakeDealSelection(offers);
}

void DealSequence::SetSequence(Sequence iSeq) {
  mSeq = iSeq;
  mSeqElapsed = 0.0f;
  // Without this reset the flag left by the fade in would let the FadeOut step change the scene
  // before its own fade had run.
  mIsFadeDone = false;
  // The callbacks below run later, when this component may be gone. They capture the handle and do
  // nothing once it is empty.
  engine::Handle<DealSequence> self = HandleAs<DealSequence>();
  switch (iSeq) {
    case Sequence::FadeIn: {
      FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Cutout);
      fs->SetTexture(FadeSystem::PatternTexture::Circle);
      fs->SetColor(engine::Color::White());
      fs->FadeIn(FadeTime, [self] {
        if (DealSequence* d = self.Get()) d->FadeCallBack();
      });
      mFade = fs->HandleAs<FadeSystem>();
      break;
    }
    case Sequence::Talk: {
      // Kept in a local because ReadTalk below changes what TalkLabel returns: after "Deal_2" is
      // marked as read, the next call may give "Deal_3" or an empty label.
      const std::string label = TalkLabel();
      DealTalkBalloon* b = DealTalkBalloon::Create(world());
      b->Setup(label, label == "Deal_F2");
      b->SetPos(BalloonPos);
      mBalloon = b->HandleAs<DealTalkBalloon>();
      // Read as soon as it opens: leaving the game in the middle does not bring it back.
      mPd->MutableSaveData().ReadTalk(label);
      break;
    }
    case Sequence::Select: {
      UIWin* w = UIWin::Create(world());
      w->SetupDealList(
          mSelected, mSelectLimit,
          [self](int i) {
            if (DealSequence* d = self.Get()) d->Select(i);
          },
          [self] {
            if (DealSequence* d = self.Get()) d->Close();
          },
          [self](int i) { return self.Get() != nullptr && self.Get()->Selected(i); });
      mWin = w->HandleAs<UIWin>();
      // Has to follow the assignment of mWin, as UpdateText finds the window through that handle.
      UpdateText();
      break;
    }
    case Sequence::FadeOut: {
      StartRoutine(DealWaitThen(FadeOutDelay, [self] {
        DealSequence* d = self.Get();
        if (d == nullptr) return;
        // The overlay of the fade in is used again when it still exists; otherwise a new one is
        // made. Either way the colour changes from white to black before the fade starts.
        FadeSystem* fs = d->mFade.Get();
        if (fs == nullptr) {
          fs = FadeSystem::Create(d->world(), FadeImage::MaterialType::Cutout);
          d->mFade = fs->HandleAs<FadeSystem>();
        }
        fs->SetColor(engine::Color::Black());
        fs->FadeOut(d->FadeOutTime, [self] {
          if (DealSequence* dd = self.Get()) dd->FadeCallBack();
        });
      }));
      break;
    }
    // These two have no entry work. Update hands the cards over on its next running frame and then
    // lets LastTakeAfterTime pass before the selection opens.
    case Sequence::LastTake:
    case Sequence::LastTakeAfter:
      break;
  }
}

// Reached with or without a talk, so the companion cards do not depend on whether the talk was
// already read.
void DealSequence::GoOnAfterTalk() {
  if (Util::IsFuji(mPd->MountainLabel())) {
    SetSequence(Sequence::LastTake);
  } else {
    SetSequence(Sequence::Select);
  }
}

void DealSequence::LastTake() {
  PlayerStatus& ps = mPd->GetPlayerStatus();
  // Always handed over, even when the deck already holds them.
  for (Card::Type c : DealCompanionCards(DealClimberIsFriend(*mPd))) ps.GainCard(c, CardSource::Handover);
}

void DealSequence::Update() {
  // The step clocks stand still as well while a modal window or the debug window is open, so no
  // step can run out behind it.
  if (mPd->DShowDebugWindow || Util::IsModal()) return;
  const float dt = time().delta;
  mElapsed += dt;
  mSeqElapsed += dt;
  if (!mIsPlayedBGM) {
    mIsPlayedBGM = true;
    FlowPresentation::Current().sound->PlayBgm("Rest", 0.0f, true, 0);
    FlowPresentation::Current().sound->PlayEnv("EnvWind", 1.0f);
  }
  switch (mSeq) {
    case Sequence::FadeIn:
      // Both conditions count: a quick fade still waits for SeqStartTime, and a slow one is not
      // cut short by it.
      if (mIsFadeDone && mSeqElapsed >= SeqStartTime) {
        if (NeedTalk()) {
          SetSequence(Sequence::Talk);
        } else {
          GoOnAfterTalk();
        }
      }
      break;
    case Sequence::Talk: {
      DealTalkBalloon* b = mBalloon.Get();
      // A missing balloon counts as a finished talk, otherwise the deal would wait here for good.
      if (b == nullptr || b->IsDone) {
        if (b != nullptr) world().Destroy(&b->object());
        mBalloon = {};
        GoOnAfterTalk();
      }
      break;
    }
    case Sequence::LastTake:
      LastTake();
      SetSequence(Sequence::LastTakeAfter);
      break;
    case Sequence::LastTakeAfter:
      if (mSeqElapsed >= LastTakeAfterTime) SetSequence(Sequence::Select);
      break;
    case Sequence::Select:
      // A taken gear's window (the deck list, the gift) is answered before the climb starts.
      if (mIsDecided && !mRulesView.Waiting()) SetSequence(Sequence::FadeOut);
      break;
    case Sequence::FadeOut:
      // mLeft makes the scene change a single request even if more frames run before this scene is
      // gone.
      if (mIsFadeDone && !mLeft) {
        mLeft = true;
        Util::ChangeScene(Util::Scenes::GameMain);
      }
      break;
  }
}

void DealSequence::Select(int iIndex) {
  if (mSeq != Sequence::Select || mIsDecided) {
    Log::Warning("DealSequence: an offer can be taken only while the deal is open");
    return;
  }
  // Checked before the recorder's note, so that a recorded "Take" names an offer that exists. The
  // note is written even when the full deal then refuses the flip.
  if (iIndex < 0 || iIndex >= static_cast<int>(mSelected.size())) {
    Log::Warning("DealSequence: there is no offer " + std::to_string(iIndex));
    return;
  }
  // A free offer while the deal is full stays as it is.
  ClimbRecorder::Inst().Note(ReplayPlace::Deal, "Take:" + std::to_string(iIndex));
  ToggleDeal(mSelected, iIndex, mSelectLimit);
  UpdateText();
}

void DealSequence::UpdateText() {
  UIWin* w = mWin.Get();
  if (w == nullptr || !w->HasButton()) return;
  const int stones = GetStoneNum();
  // With a limit of 3 and one offer taken the button promises 20 stones. At 0 the bonus line is
  // left empty.
  const TextRef bonus = stones > 0 ? TextRef::Key("FirstDeal_AddStone", {std::to_string(stones)}) : TextRef{};
  w->SetBtnText(TextRef::Key("FirstDeal_Departure"), bonus);
}

void DealSequence::Close() {
  if (mSeq != Sequence::Select || mIsDecided) {
    Log::Warning("DealSequence: the climb can start only once, from the open deal");
    return;
  }
  // Set before anything is handed out: from here on Select, Choose and a second Close are refused,
  // so the rewards are given once and the flags in mSelected stay as they are.
  mIsDecided = true;
  ClimbRecorder::Inst().Note(ReplayPlace::Deal, "Depart");
  PlayerStatus& ps = mPd->GetPlayerStatus();
  const bool withCompanion = !ps.Context().IsFriend();
  // The random draw is made just for a climb with a companion; without one DealDeparture ignores
  // the value, so 0 will do.
  mDeparture = DealDeparture(withCompanion, withCompanion ? mPd->ShowRandom().Value() : 0.0f);
  const int stones = GetStoneNum();
  if (stones > 0) ps.GainMoney(stones);
  FlowPresentation::Current().sound->PlaySe("IntoTheBucket");
  for (size_t k = 0; k < mSelected.size(); ++k) {
    const DealSelected& s = mSelected[k];
    // The climb history counts every card offered here, taken or not.
    if (s.CategoryType == Category::Card) OfferTally::Inst().Offered(EnumName(static_cast<Card::Type>(s.ItemIndex)), s.Selected);
    if (!s.Selected) continue;
    if (s.CategoryType == Category::Gear) {
      // The taken gear flies from its place in the window to the climber's row as the deal ends.
      Vector3f from;
      // The place is read while the window is still open, which is why the window is deleted at
      // the end of this method. If the object is not found, `from` keeps its default value.
      if (const engine::GameObject* o = world().Find("DealOffer" + std::to_string(k))) {
        const engine::Vec2 p = o->WorldRect().Center();
        from = {p.x, p.y, 0.0f};
      }
      ps.AddGear(static_cast<Gear::Type>(s.ItemIndex), from);
    } else {
      ps.GainCard(static_cast<Card::Type>(s.ItemIndex), CardSource::Deal);
    }
  }
  if (UIPlayerStatus* p = UIPlayerStatus::inst()) p->UpdateGears();
  // The help of an offer goes with the window it explained.
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  // Leaving without the window's button (a bot) closes the window too.
  if (UIWin* w = mWin.Get()) w->Delete();
}

// Lists what Choose accepts at this moment. Offers that cannot flip now are listed too, marked as
// not available, so the index in "Take:2" always matches the place in mSelected. The list is empty
// during the fades, the handover and after the departure.
FlowChoices DealSequence::Choices() const {
  FlowChoices out;
  if (mSeq == Sequence::Talk) {
    if (DealTalkBalloon* b = mBalloon.Get()) return b->Choices();
    return out;
  }
  if (mSeq != Sequence::Select || mIsDecided) return out;
  for (int i = 0; i < static_cast<int>(mSelected.size()); ++i) {
    out.push_back({"Take:" + std::to_string(i), CanToggleDeal(mSelected, i, mSelectLimit)});
  }
  out.push_back({"Depart", true});
  return out;
}

bool DealSequence::Choose(const std::string& iName) {
  if (iName == "Talk") {
    DealTalkBalloon* b = mSeq == Sequence::Talk ? mBalloon.Get() : nullptr;
    if (b == nullptr) {
      Log::Warning("DealSequence: no talk to go on with");
      return false;
    }
    return b->Choose(iName);
  }
  if (mSeq != Sequence::Select || mIsDecided) {
    Log::Warning("DealSequence: no choice " + iName + " now");
    return false;
  }
  if (iName == "Depart") {
    Close();
    return true;
  }
  const int i = ChoiceIndex(iName, "Take");
  // Select returns nothing and leaves a free offer alone when the deal is full, so the limit is
  // tested here to give the caller a false. With 2 of 2 taken, "Take" on a third offer fails,
  // while on a taken one it puts that offer back.
  if (i < 0 || !CanToggleDeal(mSelected, i, mSelectLimit)) {
    Log::Warning("DealSequence: cannot choose " + iName + " (" + std::to_string(TakenCount()) + " of " +
                 std::to_string(mSelectLimit) + " taken)");
    return false;
  }
  Select(i);
  return true;
}

void DealSequence::Draw(engine::DrawContext& c) {
  // In a window the stage and the caption of the deal's view take this place.
  if (FlowWindowViews()) return;
  // Painted from back to front: the light triangle shares the peak at (1000, 240) with the large
  // one and would vanish under it if drawn first.
  c.renderer.FillRect(engine::kReferenceScreen, engine::Color{120, 150, 196, 255});
  c.renderer.FillTriangle({260.0f, engine::kReferenceHeight}, {1000.0f, 240.0f}, {1780.0f, engine::kReferenceHeight}, engine::Color{88, 96, 128, 255});
  c.renderer.FillTriangle({860.0f, 380.0f}, {1000.0f, 240.0f}, {1140.0f, 380.0f}, engine::Color{244, 244, 250, 255});
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = 48;
  opt.bold = true;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.0f};
  c.text->Draw(c.renderer, DB::Text(kCaptionKey), {engine::kReferenceCentre.x, 40.0f}, opt);
  // Start leaves the record null for an unknown mountain; the caption then stands without a name
  // below it.
  if (mMst_mountain != nullptr) {
    opt.size = 36;
    opt.bold = false;
    c.text->Draw(c.renderer, mMst_mountain->GetName(), {engine::kReferenceCentre.x, 110.0f}, opt);
  }
}

}  // namespace alpenglow

#pragma once
// The deal scene's driver. The climber stands at the foot of the mountain: a first-time talk
// may play, on the Fuji mountain the companion's three cards go into the deck, then five cards
// and gears are offered and up to the mountain's `Deal` of them may be taken, free. Every pick
// left unused is worth 10 stones. The departure fades out and opens the battle.
//
// Choices without a pointer (the simulator): `Choices()` lists what can be done now and
// `Choose(name)` does it; the same as the typed calls
//   "Talk"    the talk balloon's press: the whole page, then the next one (Talk state),
//   "Take:i"  `Select(i)`: takes offer i, or puts it back (Select state; disabled while the deal
//             is full and i is not taken),
//   "Depart"  `Close()`: starts the climb with what is taken (Select state).
// `Offers()` and `Selected(i)` tell what is offered and taken, `SelectLimit()` how many may be.
// A gear taken at the departure may open a window (the Stuff Sack's deck list, the companion's
// gift); the deal waits for it before it fades out, and `Dialog()`/`GiftWindow()` name it.
#include <string>
#include <vector>

#include "battle/deal_lottery.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/reference_screen.h"
#include "flow/deal_camp_choices.h"
#include "flow/deal/deal_rules.h"
#include "flow/deal_camp_rules_view.h"

namespace alpenglow {

struct MstMountainEntity;
class PublicData;
class UIWin;
class SearchDialog;
class DealTalkBalloon;
class FadeSystem;

class DealSequence : public engine::Component {
 public:
  enum class Sequence { FadeIn = 0, Talk = 1, LastTake = 2, LastTakeAfter = 3, Select = 4, FadeOut = 5 };
  using Category = DealCategory;
  using DealSelected = alpenglow::DealSelected;

  static constexpr int DEAL_NUM = 5;

  // Made by the deal scene with the run state it deals from, which outlives the scene.
  explicit DealSequence(PublicData& iPd);

  // The running deal, or null.
  static DealSequence* inst();

  // Whether offer iIndex is taken (the offer widgets show their check mark by it).
  bool Selected(int iIndex) const;
  // The offer widget's action: takes offer iIndex or puts it back. Nothing happens for a free
  // offer while the deal is full, outside the Select state or after the departure.
  void Select(int iIndex);
  // The departure: stones for the unused picks, the taken gears and cards, then the fade-out.
  // Only once, and only in the Select state.
  void Close();
  // (limit - taken) x 10.
  int GetStoneNum() const;
  std::string TalkLabel() const;
  bool NeedTalk() const;

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  Sequence seq() const { return mSeq; }
  const std::vector<DealSelected>& Offers() const { return mSelected; }
  int SelectLimit() const { return mSelectLimit; }
  int TakenCount() const;
  bool IsDecided() const { return mIsDecided; }
  DealTalkBalloon* Balloon() const { return mBalloon.Get(); }
  UIWin* Window() const { return mWin.Get(); }
  // The window a taken gear opened and the deal waits for, or null.
  SearchDialog* Dialog() const { return mRulesView.Dialog(); }
  UIWin* GiftWindow() const { return mRulesView.GiftWindow(); }
  // The poses chosen at the departure (for the presentation).
  const DealDeparturePose& DeparturePose() const { return mDeparture; }
  // The area caption's text key.
  static constexpr const char* kCaptionKey = "DealFirst";

  float FadeTime = 1.0f;
  float FadeOutTime = 0.5f;
  float SeqStartTime = 1.5f;
  // Wait before the fade-out starts, and after the companion's cards went in.
  float FadeOutDelay = 0.5f;
  float LastTakeAfterTime = 2.5f;
  engine::Vec2 BalloonPos{engine::kReferenceCentre.x, 300.0f};

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetSequence(Sequence iSeq);
  void GoOnAfterTalk();
  void UpdateText();
  void GetDeals();
  void Setup();
  void LastTake();
  void FadeCallBack() { mIsFadeDone = true; }

  PublicData* mPd;
  DealCampRulesView mRulesView{*this};
  Sequence mSeq = Sequence::FadeIn;
  bool mIsPlayedBGM = false;
  float mElapsed = 0.0f;
  float mSeqElapsed = 0.0f;
  bool mIsDecided = false;
  bool mIsFadeDone = false;
  bool mLeft = false;
  int mSelectLimit = 2;
  std::vector<DealSelected> mSelected;
  const MstMountainEntity* mMst_mountain = nullptr;
  DealDeparturePose mDeparture;
  engine::Handle<UIWin> mWin;
  engine::Handle<DealTalkBalloon> mBalloon;
  engine::Handle<FadeSystem> mFade;
};

}  // namespace alpenglow

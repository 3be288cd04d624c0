#pragma once
// The camp scene's driver. The climber may buy the offered gears with stones, each at most
// once and only before resting, at the price of the challenge level and the current round; then
// rests. The rest heals the base rest heal three times, less once per gear bought (none from
// the third purchase on), plus the camp gears' bonuses. Resting ends the camp: the scene's
// cover closes and a fresh battle scene opens for the next round.
//
// Choices without a pointer (the simulator): `Choices()` and `Choose(name)`, or the typed calls
//   "Buy:i"  `BuyGear(i)`: buys offer i (disabled when sold, after resting, or without the
//            stones for `Price(i)`; `BuyGear` then answers why and changes nothing),
//   "Rest"   `DecideRest()`: rests and leaves (disabled after resting).
// A bought gear may open a window (the Stuff Sack's deck list, the companion's gift): both
// choices are disabled until it is answered through its own `Choices()`/`Choose`; `Dialog()`
// and `GiftWindow()` name it.
// `Offers()`, `Price(i)`, `RestHP()` and `RestText()` tell what the camp shows; in a window the
// camp view (camp_view.h) shows them and taps come back here through `BuyGear` and `Choose`.
#include <string>
#include <vector>

#include "data/gear_enums.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "flow/camp/camp_fade.h"
#include "flow/camp/camp_rules.h"
#include "flow/deal_camp_choices.h"
#include "flow/deal_camp_rules_view.h"

namespace alpenglow {

class FadeSystem;
class PublicData;
class PlayerStatus;
class SearchDialog;
class UIWin;

class CampSequence : public engine::Component {
 public:
  struct GearOffer {
    Gear::Type Type = Gear::Type::None;
    bool Sold = false;
  };

  // The running camp, or null.
  // Made by the camp scene with the run state it serves, which outlives the scene.
  explicit CampSequence(PublicData& iPd);

  static CampSequence* inst();

  // The rest heal before boosts.
  int RestHP() const;
  // True while the rest button is usable (gears can be bought only before resting).
  bool CanDecideGear() const;
  // Counts a purchase: the rest heal shrinks. Called by BuyGear (and by a gear widget that made
  // the purchase itself).
  void DecideGear();
  // The rest button: heal, stop selling, cover the camp and leave. Only once.
  void DecideRest();
  void UpdateRestText();

  // What the offer's second tap does: the purchase, or why not (nothing changes then).
  CampBuyResult BuyGear(int iIndex);
  // The price of offer iIndex now (challenge surcharge by round included); 0 outside the list.
  int Price(int iIndex) const;
  const std::vector<GearOffer>& Offers() const { return mOffers; }
  int GearCreatedCount() const { return mGearCreatedCount; }
  const std::string& RestText() const { return mRestText; }
  const std::string& RestTextKey() const { return mRestTextKey; }
  // The pose the climber may play at the fire ("" for none).
  const std::string& StretchMotion() const { return mStretchMotion; }
  const CampFade& Fade() const { return mFade; }
  // The window a bought gear opened and the camp waits for, or null.
  SearchDialog* Dialog() const { return mRulesView.Dialog(); }
  UIWin* GiftWindow() const { return mRulesView.GiftWindow(); }
  bool Waiting() const { return mRulesView.Waiting(); }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

  // The on-screen widget of offer iIndex (window mode): a bought gear flies in from there.
  void AttachOfferButton(int iIndex, engine::GameObject& iButton);

  static constexpr const char* kCaptionKey = "Camp_Rest";
  static constexpr const char* kTitleKey = "Camp_CreateGear";

  int AddMHP = 0;  // the maximum life gained by resting (MHPPlusByCamp gears)
  float OffsetButtonX = 80.0f;
  float FadeTime = 1.0f;
  float LeaveDelay = 0.5f;
  float LeaveFadeTime = 0.125f;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerStatus& Climber() const;
  void GetGears(std::vector<GearOffer>& ioList);
  void SetupPlayer();
  void RefreshAddMHP();
  void StartLeaving();
  void FadeOutCallBack();

  PublicData* mPd;
  DealCampRulesView mRulesView{*this};
  bool mIsPlayedBGM = false;
  int mGearCreatedCount = 0;
  float mElapsed = 0.0f;
  bool mRested = false;
  bool mLeft = false;
  CampFade mFade;
  std::vector<GearOffer> mOffers;
  std::string mRestText;
  std::string mRestTextKey;
  std::string mStretchMotion;
  std::vector<engine::Handle<engine::GameObject>> mGearButtons;
  engine::Handle<engine::GameObject> UIFade;
  engine::Handle<FadeSystem> mLeaveFade;
};

}  // namespace alpenglow

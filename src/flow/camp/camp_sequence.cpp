/*
 * Drives one stay at the camp, from drawing the offers to the change of scene. Start fills the
 * offers and the rest text, then claims the live view; after that BuyGear and DecideRest change
 * the run state, and Choose leads to the same two calls. A purchase raises mGearCreatedCount,
 * which shrinks the rest heal, so the rest text is rebuilt after it. Resting sets mRested, which
 * closes both choices, and after LeaveDelay StartLeaving begins the fade whose callback loads
 * GameMain. OnDestroy takes back what Start put into the climb context.
 */
#include "flow/camp/camp_sequence.h"
#include "engine/reference_screen.h"
#include "progress/replay/climb_recorder.h"

#include <algorithm>

#include "battle/challenge.h"
#include "battle/gear_lottery.h"
#include "battle/player_status.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/msg.h"
#include "engine/draw_components.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/util.h"

namespace alpenglow {

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame during the wait; a
// reference could dangle by the time iAction runs.
engine::Routine WaitThen(float iDelay, std::function<void()> iAction) {
  co_await engine::Seconds(iDelay);
  iAction();
}

}  // namespace

CampSequence::CampSequence(PublicData& iPd) : mPd(&iPd) {}

CampSequence* CampSequence::inst() { return engine::LiveView<CampSequence>(); }

PlayerStatus& CampSequence::Climber() const { return mPd->GetPlayerStatus(); }

int CampSequence::RestHP() const {
  return CampRestHP(Climber(), mGearCreatedCount);
}

bool CampSequence::CanDecideGear() const { return !mRested; }

// Worked out from the climb context on every call, so it follows changes during the stay. A gear
// without a record also gives 0.
int CampSequence::Price(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(mOffers.size())) return 0;
  const MstGearEntity* g = DB::Gear(mOffers[static_cast<size_t>(iIndex)].Type);
  return g != nullptr ? Challenge::GetPrice(Climber().Context(), *g) : 0;
}

void CampSequence::Start() {
  mIsPlayedBGM = false;
  mGearCreatedCount = 0;
  mElapsed = 0.0f;
  mFade.FadeTime = FadeTime;
  mFade.Start(true);
  FlowPresentation::Current().stage->SettingsButton(true);
  PlayerStatus& ps = Climber();
  // InCamp and View outlast this component unless they are reset, and mRulesView is a member of
  // it, so OnDestroy has to undo both.
  ps.Context().InCamp = true;
  // Gears bought here act as anywhere else: the rules reach the camp's windows and sounds.
  ps.Context().View = &mRulesView;

  // The camp's own cover, above its interface.
  engine::GameObject& cover = world().CreateObject("UIFade");
  cover.SetDrawOrder(40000);
  cover.SetSize(engine::kReferenceSize);
  cover.SetPivot({0.0f, 0.0f});
  cover.AddComponent<engine::ImageView>(engine::Color::Black());
  cover.SetAlpha(mFade.Alpha());
  UIFade = cover.handle();

  // The widgets are the camp view's (window mode); it attaches them once the offer is known.
  GetGears(mOffers);
  // One empty handle per offer, which is why this follows GetGears. Without a widget the slot
  // stays empty and a purchase still works.
  mGearButtons.assign(mOffers.size(), {});
  // Must come before UpdateRestText, which adds AddMHP to the heal and to the missing life.
  RefreshAddMHP();
  UpdateRestText();
  for (Gear::SpecialType s : {Gear::SpecialType::HealByCamp, Gear::SpecialType::HealBoost}) {
    if (!ps.HasGearEffect(s)) continue;
    ps.ActivateFirst(s);
  }
  SetupPlayer();
  // Claimed last, so that whoever finds this camp through inst() gets filled offers and a finished
  // rest text.
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void CampSequence::AttachOfferButton(int iIndex, engine::GameObject& iButton) {
  if (iIndex < 0 || iIndex >= static_cast<int>(mGearButtons.size())) return;
  mGearButtons[static_cast<size_t>(iIndex)] = iButton.handle();
}

void CampSequence::OnDestroy() {
  engine::ReleaseLiveView(*this);
  ClimbContext& climb = Climber().Context();
  climb.InCamp = false;
  // Cleared only while it is still this camp's view, so a view that something else has set
  // meanwhile stays in place.
  if (climb.View == &mRulesView) climb.View = nullptr;
}

void CampSequence::GetGears(std::vector<GearOffer>& ioList) {
  ioList.clear();
  PublicData* pd = mPd;
  PlayerStatus& ps = pd->GetPlayerStatus();
  std::vector<Gear::Type> gears = GetCampGears(ps, Util::GetMountainAttackTypes(pd->MountainLabel()));
  // Shown in random order, not in the order drawn.
  ps.Context().Rand().ShuffleByKeys(gears);
  for (Gear::Type g : gears) ioList.push_back(GearOffer{g, false});
}

void CampSequence::SetupPlayer() {
  // The models are the presentation's; the camp chooses the climber's pose at the fire.
  mStretchMotion.clear();
  PublicData* pd = mPd;
  PlayerStatus& ps = pd->GetPlayerStatus();
  const bool isFriend = ps.Context().IsFriend();
  const SaveData::PlayerMP* level = pd->GetSaveData().player_levels.Find(pd->GetSaveData().PlayerType);
  const Card::Type stretch = isFriend ? Card::Type::FStretch : Card::Type::Stretch;
  // The value comes from ShowRandom, not from the climb's Rand that shuffles the offers, so this
  // pose does not use up a draw there. It is drawn only when the level is above 1, because &&
  // stops at the first false test.
  if (level != nullptr && level->Level > 1 && pd->ShowRandom().Value() <= 0.05f &&
      std::find(ps.Deck.begin(), ps.Deck.end(), stretch) != ps.Deck.end()) {
    mStretchMotion = isFriend ? "StretchCamp" : "Stretch";
  }
}

// Without such a gear AddMHP keeps its value, which starts at 0.
void CampSequence::RefreshAddMHP() {
  const PlayerStatus& ps = Climber();
  if (ps.HasGearEffect(Gear::SpecialType::MHPPlusByCamp)) {
    AddMHP = ps.GearEffectSumInt1(Gear::SpecialType::MHPPlusByCamp);
  }
}

void CampSequence::UpdateRestText() {
  const PlayerStatus& ps = Climber();
  const int rest = RestHP();
  // The rest heals its own amount and the maximum it adds, boosted as one heal (DecideRest); the
  // button offers only what life can take.
  const int heal = ps.GetBoostedHeal(rest + AddMHP);
  // Counts from the maximum as it will be after the rest. With MHP 70, HP 60 and AddMHP 5, 15 is
  // missing; a boosted heal of 26 is then offered as 15 with the "to full" text.
  const int missing = ps.MHP + AddMHP - ps.HP;
  const CampRestOffer offer = MakeCampRestOffer(rest + AddMHP, heal, missing);
  mRestTextKey = offer.TextKey;
  Msg::Set(0, offer.Healed);
  mRestText = Msg::Get(DB::Text(mRestTextKey));
}

void CampSequence::DecideGear() {
  // Raised first because RestHP reads it: on the second purchase the factor falls from 2 to 1
  // before the text is rebuilt.
  ++mGearCreatedCount;
  RefreshAddMHP();
  UpdateRestText();
  FlowPresentation::Current().director->Call(DirectorEvent::Camp_CreateGear);
}

CampBuyResult CampSequence::BuyGear(int iIndex) {
  PlayerStatus& ps = Climber();
  if (iIndex < 0 || iIndex >= static_cast<int>(mOffers.size())) {
    Log::Warning("CampSequence: there is no gear offer " + std::to_string(iIndex));
    return CampBuyResult::NoSuchOffer;
  }
  GearOffer& offer = mOffers[static_cast<size_t>(iIndex)];
  // Tested ahead of the other reasons, so while a window is open even a sold offer answers
  // Waiting.
  if (Waiting()) {
    Log::Info("CampSequence: gear " + EnumName(offer.Type) + " not bought: " + CampBuyResultName(CampBuyResult::Waiting));
    return CampBuyResult::Waiting;
  }
  // Read before AddGear, so the price that was checked is the price paid even if the new gear
  // changes the context.
  const int price = Price(iIndex);
  const CampBuyResult r = CheckCampBuy(CanDecideGear(), offer.Sold, ps.Money, price);
  if (r != CampBuyResult::Bought) {
    Log::Info("CampSequence: gear " + EnumName(offer.Type) + " not bought: " + CampBuyResultName(r));
    return r;
  }
  // Noted only after the checks have passed, so refused purchases leave no entry in the recording.
  ClimbRecorder::Inst().Note(ReplayPlace::Camp, "Buy:" + std::to_string(iIndex));
  FlowPresentation::Current().sound->PlaySe("GetCoin");
  // The run state's purchase: the gear flies in from its button and the price is paid.
  FlowPresentation::Current().sound->PlaySe("DecideCard");
  Vector3f from;
  // An offer without an attached widget, or whose widget is gone, leaves `from` at its default.
  if (engine::GameObject* b = mGearButtons.size() > static_cast<size_t>(iIndex)
                                  ? mGearButtons[static_cast<size_t>(iIndex)].Get()
                                  : nullptr) {
    const engine::Vec2 p = b->WorldPosition();
    from = {p.x, p.y, 0.0f};
  }
  ps.AddGear(offer.Type, from);
  ps.UseMoney(price);
  offer.Sold = true;
  DecideGear();
  return CampBuyResult::Bought;
}

void CampSequence::DecideRest() {
  if (mRested) {
    Log::Warning("CampSequence: already rested");
    return;
  }
  if (Waiting()) {
    Log::Warning("CampSequence: a window of the last gear is still open");
    return;
  }
  ClimbRecorder::Inst().Note(ReplayPlace::Camp, "Rest");
  PlayerStatus& ps = Climber();
  RefreshAddMHP();
  // Taken before MHPUp, because the base heal is computed from MHP; read afterwards it could
  // differ from what the button offered.
  const int rest = RestHP();
  if (AddMHP > 0) {
    ps.MHPUp(AddMHP, true);
    ps.FlashFirst(Gear::SpecialType::MHPPlusByCamp);
  }
  // Bonus and rest go into one Heal call, matching the single boosted heal that UpdateRestText
  // shows. After three purchases without camp gears the sum is 0 and no heal is made.
  if (AddMHP + rest > 0) {
    ps.Heal(AddMHP + rest, true, false);
    if (ps.HasGearEffect(Gear::SpecialType::HealByCamp)) {
      ps.FlashFirst(Gear::SpecialType::HealByCamp);
    }
  }
  mRested = true;
  // The delayed action holds a handle instead of `this`, so it does nothing if the camp has been
  // destroyed during the wait.
  engine::Handle<CampSequence> self = HandleAs<CampSequence>();
  StartRoutine(WaitThen(LeaveDelay, [self] {
    if (CampSequence* c = self.Get()) c->StartLeaving();
  }));
  FlowPresentation::Current().sound->StopBgm(0.5f);
  FlowPresentation::Current().sound->StopEnv(0.5f);
}

void CampSequence::StartLeaving() {
  // Two covers run from here: mFade, stepped by Update, and the FadeSystem. The FadeSystem's
  // callback changes the scene, not the end of mFade.
  mFade.Start(false);
  FlowPresentation::Current().stage->SettingsButton(false);
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::Black());
  engine::Handle<CampSequence> self = HandleAs<CampSequence>();
  fs->FadeOut(LeaveFadeTime, [self] {
    if (CampSequence* c = self.Get()) c->FadeOutCallBack();
  });
  mLeaveFade = fs->HandleAs<FadeSystem>();
}

void CampSequence::FadeOutCallBack() {
  // Lets the scene change be requested once, however often the callback arrives.
  if (mLeft) return;
  mLeft = true;
  Util::ChangeScene(Util::Scenes::GameMain);
}

void CampSequence::Update() {
  // An open modal window or the debug window holds the music start and the cover's fade as well.
  // The delayed leaving is not driven from here.
  if (mPd->DShowDebugWindow || Util::IsModal()) return;
  RefreshAddMHP();
  if (!mIsPlayedBGM) {
    mIsPlayedBGM = true;
    FlowPresentation::Current().sound->PlayBgm(CampBgm(mPd->Height()), 0.0f, true, 0);
    FlowPresentation::Current().sound->PlayEnv("EnvWind", 1.0f);
  }
  const float dt = time().delta;
  mElapsed += dt;
  const float alpha = mFade.Step(dt);
  if (engine::GameObject* cover = UIFade.Get()) cover->SetAlpha(alpha);
}

FlowChoices CampSequence::Choices() const {
  FlowChoices out;
  const PlayerStatus& ps = Climber();
  for (int i = 0; i < static_cast<int>(mOffers.size()); ++i) {
    // The same check as BuyGear makes, Waiting included, so an enabled choice is one that BuyGear
    // accepts in the same state.
    const bool ok = !Waiting() && CheckCampBuy(CanDecideGear(), mOffers[static_cast<size_t>(i)].Sold, ps.Money,
                                                  Price(i)) == CampBuyResult::Bought;
    out.push_back({"Buy:" + std::to_string(i), ok});
  }
  out.push_back({"Rest", CanDecideGear() && !Waiting()});
  return out;
}

bool CampSequence::Choose(const std::string& iName) {
  if (iName == "Rest") {
    if (!CanDecideGear() || Waiting()) {
      Log::Warning(Waiting() ? "CampSequence: a window of the last gear is still open" : "CampSequence: already rested");
      return false;
    }
    DecideRest();
    return true;
  }
  // A negative index means the name is no "Buy" choice; an index past the offers goes on to
  // BuyGear, which refuses it.
  const int i = ChoiceIndex(iName, "Buy");
  if (i < 0) {
    Log::Warning("CampSequence: no choice " + iName);
    return false;
  }
  return BuyGear(i) == CampBuyResult::Bought;
}

}  // namespace alpenglow

#pragma once
// The enumerations of texts on screen: hover help entries and colour tags.
// Values are numbered from 0 in list order and are stored by value in the save file, so members
// are only ever appended, never reordered. Tables write them by member name (see enum_info.h).
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

#define ALPENGLOW_HELP_TEXT_TYPE(X) \
  X(None) X(AtkPow) X(DefPow) X(Heal) X(TempAtkPow) X(TempDefPow) \
  X(RoundAtkPow) X(RoundDefPow) X(ChainPow) X(MHPPlusByDefeat) X(CarryOverDef) X(Prevent) \
  X(HoldingHands) X(Coordinate) X(Busy) X(DmgDraw) X(Hold) X(Hero) \
  X(Miracle) X(PlayerName) X(FriendName) X(Life) X(StatusAtk) X(StatusDef) \
  X(StatusMoney) X(NextTempAtkPow) X(NextTempDefPow) X(SearchDeck) X(SearchUsed) X(HealByRoundDef) \
  X(ChangeRoundAtkDef) X(TurnDrawOne) X(Friend) X(FriendMulti) X(FriendUsed) X(FFriend) \
  X(FFriendMulti) X(FFriendUsed) X(CheetTime) X(Echo) X(AtkTurn) X(AntiBadStatus) \
  X(StoneUp) X(MoneyPool) X(Height) X(Rest) X(Option) X(GearBell) \
  X(GearSack) X(RockFall) X(EnemyHP) X(CardDeck) X(CardUsed) X(Branch) \
  X(BranchHard) X(CharaSelect_A) X(CharaSelect_B) X(Collect_Card) X(Collect_Gear) X(Result_List) \
  X(Strong) X(Signal) X(GoodFeel) X(Sunlight) X(Bond) X(Timid) \
  X(Covered) X(Silent) X(StarChain) X(Balance) X(Glow) X(Heat) \
  X(Shiver) X(Ice) X(Crack) X(Stagger) X(Saturate) X(Flood) \
  X(Curtain) X(Nullity) X(Grope) X(Aurora) X(Rock) X(Shine) \
  X(Wind) X(Rain) X(Cold) X(Snow) X(Fog) X(Dark) \
  X(Hypoxia) X(Blast) X(Blizzard) X(CantUse) X(Ether) X(Discard) \
  X(Round) X(Battery) X(Boost) X(Stabilize) X(Powered) X(Overed) \
  X(Offload) X(Tuning) X(Packing) X(Prism) X(Soul) X(Force) \
  X(ChargeBattery) X(Release) X(AutoGear) X(Walker) X(Roader) X(Floater) \
  X(Cheerer) X(Charm) X(Generator) X(Turbine) X(Charger) X(Challenge_0) \
  X(Challenge_1) X(Challenge_2) X(Challenge_3) X(Challenge_4) X(Challenge_5) X(Challenge_6) \
  X(Challenge_7) X(Challenge_8) X(Challenge_9) X(Challenge_10) X(BgmSelect) X(MusicRoom) \
  X(Balbum) X(PenaltyCard) \

#define ALPENGLOW_FONT_COLOR(X) \
  X(HelpWindow) X(HelpTitle) X(HelpMain) X(ButtonBack) X(ButtonText) X(EffectDamageText) X(EffectHealText) X(CardNumNormal) \
  X(StatusNumUp) X(StatusNumDown) X(StatusNumNormal) X(CanBuy) X(CantBuy) \

// clang-format on

namespace alpenglow {

enum class HelpTextType : int32_t { ALPENGLOW_HELP_TEXT_TYPE(ALPENGLOW_ENUM_ID) };
enum class FontColorType : int32_t { ALPENGLOW_FONT_COLOR(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(HelpTextType, "HoverHelp.TextType", ALPENGLOW_HELP_TEXT_TYPE)
ALPENGLOW_ENUM_INFO(FontColorType, "CFontColor.Type", ALPENGLOW_FONT_COLOR)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<HelpTextType>() == 134);

}  // namespace alpenglow

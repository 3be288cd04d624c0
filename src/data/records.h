/*
 * Holds the rows of the master tables as plain structs, each made by expanding its field list with
 * ALPENGLOW_DECLARE_FIELD. The methods on them are const: they pick a language, test whether an
 * optional field is set, or derive a value such as a round or a colour, and leave the record as it
 * was. One input comes from outside the tables, the climbed height, which reaches MstCardEntity
 * through the function given to SetClimbedHeightSource.
 */
#pragma once
// The master data records: one struct per table, fields in table order. Each field list is an
// X-macro so the struct and the table schema (table_schema.cpp) come from the same list.
// Text fields are UTF-8; accessors pick the Japanese or English twin by `Lang::Now`.
#include <array>
#include <cstdint>
#include <string>

#include "data/enum_decls.h"
#include "data/lang.h"

namespace alpenglow {

// Turns X(int32_t, Rank) into "int32_t Rank{};", semicolon included, which is why the lists have
// no separators. The braces matter: a field that nothing fills is 0, false, an empty string or the
// enum's zero value, not garbage. A type with a comma outside parentheses cannot be used in a
// list, as the preprocessor would split it into two arguments.
#define ALPENGLOW_DECLARE_FIELD(type, name) type name{};

// clang-format off
#define ALPENGLOW_LEVEL_FIELDS(X) \
  X(PlayerTypes, Type) X(int32_t, Level) X(int32_t, Exp) X(Card::Type, CardType) X(Gear::Type, GearType)

// Walker to Charger are the nine auto gear fields; a value above 0 means that the card builds that
// auto gear. MstCardEntity::IsAutoGear and kAutoGearFields in rule_checks.cpp name them one by
// one, so a new one has to be added in both places as well as here.
#define ALPENGLOW_CARD_FIELDS(X) \
  X(Card::Type, Type) X(std::string, Name) X(std::string, Name_en) X(bool, Default) X(bool, Drop) \
  X(bool, Friend) X(Card::Rarity, Rarity) X(Card::Category, Category) X(int32_t, Rank) \
  X(std::string, Image) X(int32_t, Attack) X(int32_t, Heal) X(int32_t, Defence) X(int32_t, Battery) \
  X(std::string, EffectName) X(std::string, ReadyMotionName) X(std::string, UseMotionName) \
  X(std::string, UseMotionFace) X(bool, Ether) X(bool, Discard) X(bool, Round) X(bool, CheetTime) \
  X(int32_t, Echo) X(int32_t, CarryOverDef) X(bool, ChangeRoundAtkDef) X(int32_t, ChainPow) \
  X(int32_t, ChainMulti) X(int32_t, AtkBuffNextTemp) X(int32_t, DefBuffNextTemp) \
  X(int32_t, AtkBuffTemp) X(int32_t, DefBuffTemp) X(int32_t, AtkBuffTempMulti) \
  X(int32_t, AtkBuffTempMultiUp) X(int32_t, AtkBuffRound) X(int32_t, DefBuffRound) \
  X(int32_t, AttackTurn) X(float, StoneRate) X(float, HealByRoundDef) X(int32_t, AntiBadStatus) \
  X(int32_t, MHPPlusByDefeat) X(int32_t, AtkByHand) X(int32_t, AtkDefByHand) X(int32_t, AtkByDef) \
  X(int32_t, AtkByAutoGear) X(int32_t, DefMulti) X(int32_t, Prevent) X(int32_t, Hot) X(int32_t, Cold) \
  X(int32_t, Busy) X(int32_t, Draw) X(int32_t, SearchDeck) X(int32_t, SearchUsed) \
  X(int32_t, AtkDefByInHand) X(int32_t, DefByInHand) X(int32_t, AtkByInHand) X(float, DefByAtkTemp) \
  X(int32_t, HealUpByInHand) X(int32_t, DrawHot) X(int32_t, DrawCold) X(int32_t, DrawRain) \
  X(int32_t, DrawDark) X(int32_t, DrawEnemyPow) X(int32_t, DrawPowRound) X(int32_t, DrawDefBuffNextTemp) \
  X(int32_t, TurnHeal) X(bool, Invisible) X(int32_t, ChargeBattery) X(int32_t, Release) \
  X(int32_t, Walker) X(int32_t, Roader) X(int32_t, Floater) X(int32_t, Balbum) X(int32_t, Cheerer) \
  X(int32_t, Charm) X(int32_t, Generator) X(int32_t, Turbine) X(int32_t, Charger) \
  X(int32_t, AtkByBattery) X(int32_t, DefByBattery) X(int32_t, AtkDefByBattery) X(int32_t, Offload) \
  X(int32_t, Tuning) X(int32_t, Packing)

// SubHelp and SubHelp2 have the same type as this table's own key, so an entry can name two
// further entries.
#define ALPENGLOW_HELP_FIELDS(X) \
  X(HelpTextType, Type) X(std::string, Name) X(std::string, Name_en) X(std::string, Info) \
  X(std::string, Info_en) X(HelpTextType, SubHelp) X(HelpTextType, SubHelp2)

#define ALPENGLOW_TEXT_FIELDS(X) X(std::string, Label) X(std::string, Text) X(std::string, Text_en)

// Text has no English twin here, so MstTutorialEntity has no accessor that chooses by language.
#define ALPENGLOW_TUTORIAL_FIELDS(X) \
  X(std::string, Label) X(int32_t, WinX) X(int32_t, WinY) X(int32_t, TargetX) X(int32_t, TargetY) \
  X(int32_t, TargetW) X(int32_t, TargetH) X(std::string, Text)

// What SPValue1, SPValueF and SPValue2 mean depends on SPType. The rule checks treat SPValue2 as
// the interval for HealByTurn, but SPValue1 as the interval for HealByAtkTime. With a Down
// counter, SPValue1 is also the counter's starting value.
#define ALPENGLOW_GEAR_FIELDS(X) \
  X(Gear::Type, Type) X(std::string, Name) X(std::string, Name_en) X(std::string, Mountain) \
  X(bool, Default) X(bool, Player) X(bool, Friend) X(Gear::Rarity, Rarity) X(std::string, Info) \
  X(std::string, Info_en) X(int32_t, Price) X(int32_t, Rank) X(std::string, Image) \
  X(Gear::SpecialType, SPType) X(int32_t, SPValue1) X(float, SPValueF) X(int32_t, SPValue2) \
  X(Gear::Counter, CounterType) X(HelpTextType, SubHelp) X(HelpTextType, SubHelp2)

// Two effects share one row: the Auto fields describe what happens every AutoValue2 turns, the
// Release fields what happens when the auto gear is released. The type of Card is written in full
// from the global namespace because the member takes over the name Card inside the struct, and an
// unqualified use before it would change its meaning.
#define ALPENGLOW_AUTOGEAR_FIELDS(X) \
  X(AutoGearType, Type) X(::alpenglow::Card::Type, Card) X(std::string, Name) X(std::string, Name_en) \
  X(std::string, Mountain) X(bool, Default) X(Gear::Rarity, Rarity) X(std::string, Info) \
  X(std::string, Info_en) X(AutoGearMoveType, Move) X(int32_t, Price) X(int32_t, Rank) \
  X(std::string, Prefab) X(Gear::SpecialType, AutoType) X(int32_t, AutoValue1) X(float, AutoValueF) \
  X(int32_t, AutoValue2) X(Gear::SpecialType, ReleaseType) X(int32_t, ReleaseValue1) \
  X(float, ReleaseValueF) X(int32_t, ReleaseValue2) X(Gear::Counter, CounterType) \
  X(HelpTextType, SubHelp) X(HelpTextType, SubHelp2)

// Category decides whether Prevent can block the condition and AntiBadStatus can clear it; Timing
// decides when it counts down, and Eternal means that it does not.
#define ALPENGLOW_CONDITION_FIELDS(X) \
  X(Condition::Type, Type) X(Condition::Category, Category) X(Condition::TimingType, Timing) \
  X(HelpTextType, Help) X(std::string, Image)

// The label carries the round as well as the mountain, and Round reads it from a fixed position. A
// label therefore needs exactly four characters before the digit.
#define ALPENGLOW_ENEMY_FIELDS(X) \
  X(std::string, Label) X(std::string, ModelName) X(int32_t, HP) X(int32_t, BranchHP)

#define ALPENGLOW_ENEMY_DECK_FIELDS(X) \
  X(std::string, Label) X(EnemyAttack::Type, Type) X(int32_t, Rank) X(int32_t, Atk) X(int32_t, Ex1) \
  X(int32_t, Ex2)

// Atk is a strength relative to the Slope record's, not an amount of damage. A flag that inflicts
// a condition on the climber also needs an entry in kInflicts in rule_checks.cpp, or the check for
// a matching Bad condition passes it over.
#define ALPENGLOW_ENEMY_ATK_FIELDS(X) \
  X(EnemyAttack::Type, Type) X(std::string, Name) X(std::string, Name_en) X(std::string, Info) \
  X(std::string, Info_en) X(std::string, Icon) X(float, Atk) X(bool, Scree) X(bool, Wind) \
  X(bool, Shine) X(bool, Rain) X(bool, Cold) X(bool, Snow) X(bool, Fog) X(bool, Dark) \
  X(bool, Hypoxia) X(bool, RockAdd) X(bool, Gust) X(bool, DrawHot) X(bool, DrawCold) \
  X(bool, Brocken) X(bool, Stagger) X(bool, Saturate) X(bool, Curtain) X(bool, Aurora) \
  X(std::string, ReadyMotion) X(std::string, AtkMotion) X(bool, UseEffectNode) \
  X(std::string, ReadyEffect) X(std::string, AtkEffect) X(std::string, HitEffect) \
  X(HelpTextType, SubHelp)

#define ALPENGLOW_MOUNTAIN_FIELDS(X) \
  X(std::string, Label) X(std::string, Group) X(int32_t, Difficulty) X(int32_t, Level) \
  X(int32_t, Deal) X(bool, Random) X(int32_t, AddChoice) X(bool, World) X(std::string, Name) \
  X(std::string, Name_en) X(std::string, Info) X(std::string, Info_en) X(std::string, Enemy) \
  X(std::string, Prefab) X(std::string, BgmRound) X(int32_t, CampRound0) X(int32_t, CampRound1) \
  X(int32_t, CampRound2) X(int32_t, CampRound3) X(std::string, EndingScene) X(float, WindBase) \
  X(float, WindX) X(float, WindY) X(float, WindZ) X(float, WindEnd) X(float, WindEndX) \
  X(float, WindEndY) X(float, WindEndZ) X(std::string, EffectName) X(float, PosX) X(float, PosY)

// For Light, Shadow, Sky, the particle fields and Massive, an empty string means that the location
// goes without; the struct's tests rely on that.
#define ALPENGLOW_MOUNT_LOCATION_FIELDS(X) \
  X(std::string, Label) X(std::string, Scene) X(std::string, Locator) X(std::string, Light) \
  X(std::string, Shadow) X(std::string, Sky) X(float, SkyRotation) X(float, SkySpeed) \
  X(int32_t, FogR) X(int32_t, FogG) X(int32_t, FogB) X(int32_t, FogSt) X(int32_t, FogEd) \
  X(float, ParaA) X(std::string, CamParticle) X(std::string, EnvParticle) \
  X(std::string, EnvParticle2) X(bool, Env2Loop) X(std::string, Massive) X(bool, CampFire) \
  X(bool, Winter) X(bool, WithFire)

#define ALPENGLOW_WORLD_MAP_ROUTE_FIELDS(X) \
  X(std::string, Label) X(std::string, Route1) X(std::string, Route2) X(std::string, Route3) \
  X(std::string, Mountain1) X(std::string, Mountain2) X(std::string, Mountain3)

#define ALPENGLOW_COLOR_FIELDS(X) \
  X(FontColorType, Type) X(int32_t, R) X(int32_t, G) X(int32_t, B) X(int32_t, A)

// One field for each round digit. ForRound picks among them with a switch, so a further field also
// needs a case there.
#define ALPENGLOW_BGM_ROUND_FIELDS(X) \
  X(std::string, Label) X(std::string, R0) X(std::string, R1) X(std::string, R2) X(std::string, R3) \
  X(std::string, R4) X(std::string, R5) X(std::string, R6) X(std::string, R7) X(std::string, R8) \
  X(std::string, R9)

#define ALPENGLOW_BGM_SET_FIELDS(X) \
  X(std::string, Label) X(std::string, Env) X(std::string, A) X(std::string, B) X(std::string, C)

#define ALPENGLOW_GLOSSARY_FIELDS(X) \
  X(std::string, Label) X(HelpTextType, Help) X(std::string, Term) X(std::string, Term_en) \
  X(std::string, AvoidJp) X(std::string, AvoidEn)

#define ALPENGLOW_MUSIC_ROOM_FIELDS(X) \
  X(std::string, Label) X(std::string, Env) X(std::string, SoundLabel) X(int64_t, Samples) \
  X(bool, Enable) X(std::string, DispName) X(std::string, DispName_en) X(std::string, NashName) \
  X(std::string, NashName_en) X(std::string, CamParticle) X(std::string, EnvParticle1) \
  X(std::string, EnvParticle2) X(bool, Env2Loop)
// clang-format on

struct MstLevelEntity {
  ALPENGLOW_LEVEL_FIELDS(ALPENGLOW_DECLARE_FIELD)
};

// One card as the table gives it. Nothing that changes during a climb is stored here:
// AtkBuffTemp_Calced works out its sum on each call, so the result follows the height without the
// record being touched.
struct MstCardEntity {
  ALPENGLOW_CARD_FIELDS(ALPENGLOW_DECLARE_FIELD)

  const std::string& GetName() const { return Lang::Pick(Name, Name_en); }
  // True when at least one of the nine auto gear fields is above 0. It does not tell which one;
  // BuiltAutoGear in rule_checks.cpp does that for the checks.
  bool IsAutoGear() const;
  // `AtkBuffTemp`, plus the climbed height / 100 for echo cards (see SetClimbedHeightSource).
  int AtkBuffTemp_Calced() const;
};

struct MstHelpEntity {
  ALPENGLOW_HELP_FIELDS(ALPENGLOW_DECLARE_FIELD)
  const std::string& GetName() const { return Lang::Pick(Name, Name_en); }
  const std::string& GetInfo() const { return Lang::Pick(Info, Info_en); }
};

struct MstTextEntity {
  ALPENGLOW_TEXT_FIELDS(ALPENGLOW_DECLARE_FIELD)
  const std::string& GetText() const { return Lang::Pick(Text, Text_en); }
};

struct MstTutorialEntity {
  ALPENGLOW_TUTORIAL_FIELDS(ALPENGLOW_DECLARE_FIELD)
};

// One gear, with its special effect and the parameters of that effect.
struct MstGearEntity {
  ALPENGLOW_GEAR_FIELDS(ALPENGLOW_DECLARE_FIELD)
  // What a gear holds during a climb (its counter, the panel's marks) is the climber's
  // (`OwnedGear` in battle/gear_list.h): the master records are read-only.

  const std::string& GetName() const { return Lang::Pick(Name, Name_en); }
  const std::string& GetInfo() const { return Lang::Pick(Info, Info_en); }
  // The image named in the table, or the name of the Type value when Image is empty, so a gear
  // without an image entry still yields a name.
  std::string GetSpriteName() const;
};

// One auto gear and the card that builds it. The link runs both ways: Card names the card here,
// and that card's own auto gear field must name this Type, which CheckAutoGears verifies.
struct MstAutoGearEntity {
  ALPENGLOW_AUTOGEAR_FIELDS(ALPENGLOW_DECLARE_FIELD)

  const std::string& GetName() const { return Lang::Pick(Name, Name_en); }
  const std::string& GetInfo() const { return Lang::Pick(Info, Info_en); }
};

struct MstConditionEntity {
  ALPENGLOW_CONDITION_FIELDS(ALPENGLOW_DECLARE_FIELD)
};

struct MstEnemyEntity {
  ALPENGLOW_ENEMY_FIELDS(ALPENGLOW_DECLARE_FIELD)
  // The round digit at index 4 of the label ("A03_7" → 7); -1 when the label is too short.
  int Round() const;
};

struct MstEnemyDeckEntity {
  // The constructor taking a rank would suppress the implicit default constructor, so that one is
  // declared again below. It is explicit, so a plain number does not turn into a deck entry by
  // accident. An entry made from a rank has an empty Label, a zero Type and zero strengths.
  ALPENGLOW_ENEMY_DECK_FIELDS(ALPENGLOW_DECLARE_FIELD)

  MstEnemyDeckEntity() = default;
  // A bare hazard of a given strength, used for shuffled decks.
  explicit MstEnemyDeckEntity(int iRank) : Rank(iRank) {}
  // Joins mountain and round with an underscore: "A03" and 7 give "A03_7", the form whose digit
  // MstEnemyEntity::Round reads back.
  static std::string GetDeckLabel(const std::string& iMountain, int iRound);
};

struct MstEnemyAtkEntity {
  ALPENGLOW_ENEMY_ATK_FIELDS(ALPENGLOW_DECLARE_FIELD)
  const std::string& GetName() const { return Lang::Pick(Name, Name_en); }
  const std::string& GetInfo() const { return Lang::Pick(Info, Info_en); }
};

struct MstMountainEntity {
  ALPENGLOW_MOUNTAIN_FIELDS(ALPENGLOW_DECLARE_FIELD)
  const std::string& GetName() const { return Lang::Pick(Name, Name_en); }
  const std::string& GetInfo() const { return Lang::Pick(Info, Info_en); }
};

// One location's scene setup. Callers should ask the tests below before using a part, since an
// unused part is an empty string or, for fog, a zero colour.
struct MstMountLocationEntity {
  ALPENGLOW_MOUNT_LOCATION_FIELDS(ALPENGLOW_DECLARE_FIELD)
  bool IsEnableLight() const { return !Light.empty(); }
  bool IsEnableShadow() const { return !Shadow.empty(); }
  bool IsEnableSky() const { return !Sky.empty(); }
  // There is no separate switch for fog: a colour of 0, 0, 0 means none. One part above or below 0
  // is enough to turn it on, so 1, 0, 0 gives fog that is almost black.
  bool IsEnableFog() const { return FogR != 0 || FogG != 0 || FogB != 0; }
  // Still on the 0..255 scale; alpha is 255.
  std::array<int, 4> FogColor() const { return {FogR, FogG, FogB, 255}; }
  bool IsCamParticle() const { return !CamParticle.empty(); }
  bool IsEnvParticle() const { return !EnvParticle.empty(); }
  bool IsEnvParticle2() const { return !EnvParticle2.empty(); }
  bool IsMassive() const { return !Massive.empty(); }
};

struct MstWorldMapRoute {
  ALPENGLOW_WORLD_MAP_ROUTE_FIELDS(ALPENGLOW_DECLARE_FIELD)
};

// A colour with parts meant for 0..255. ColorSystem scales them to 0..1 and keeps alpha, without
// clamping: 255 gives 1.0 and 51 gives 0.2. ColorString clamps first, so 128, 300, -5 becomes
// "80FF00".
struct MstColorEntity {
  ALPENGLOW_COLOR_FIELDS(ALPENGLOW_DECLARE_FIELD)
  std::array<float, 4> ColorSystem() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }
  // "RRGGBB" in upper-case hexadecimal; alpha is dropped.
  std::string ColorString() const;
};

// The music cues of one set of rounds. ForRound returns a reference into this record, so it is
// valid only as long as the record is.
struct MstBgmRoundEntity {
  ALPENGLOW_BGM_ROUND_FIELDS(ALPENGLOW_DECLARE_FIELD)
  // The cue of round 0..9; "" outside that range.
  const std::string& ForRound(int iRound) const;
};

struct MstBgmSetEntity {
  ALPENGLOW_BGM_SET_FIELDS(ALPENGLOW_DECLARE_FIELD)
};

struct MstMusicRoomEntity {
  ALPENGLOW_MUSIC_ROOM_FIELDS(ALPENGLOW_DECLARE_FIELD)
  const std::string& GetDispName() const { return Lang::Pick(DispName, DispName_en); }
  const std::string& GetNashName() const { return Lang::Pick(NashName, NashName_en); }
  bool IsCamParticle() const { return !CamParticle.empty(); }
  // The first environment slot is called EnvParticle1 in this table, while MstMountLocationEntity
  // calls it EnvParticle.
  bool IsEnvParticle() const { return !EnvParticle1.empty(); }
  bool IsEnvParticle2() const { return !EnvParticle2.empty(); }
};

// One game term in both languages, and the words texts must not use for it (synonyms and other
// spellings, separated by "/", in `AvoidJp` and `AvoidEn`). A term bound to a help entry (`Help`) is that entry's name.
struct MstGlossaryEntity {
  // The two lists of avoided words are kept as the raw text of the table; splitting them at "/" is
  // left to whoever reads them.
  ALPENGLOW_GLOSSARY_FIELDS(ALPENGLOW_DECLARE_FIELD)
};

// The climbed height of the current run, for echo cards. The run state installs a source when it
// starts; without one (tools, tests of the data alone) echo adds nothing.
using ClimbedHeightSource = int (*)();
// The source is one pointer for the whole program, not one per context: a new call replaces the
// previous source for every card, and nullptr turns echo off again. Being a plain function pointer
// it carries no state, so the source has to find the current run itself.
void SetClimbedHeightSource(ClimbedHeightSource source);

}  // namespace alpenglow

// Which motif, colour and pips every card, gear, condition and hazard gets.
#include <cmath>
#include <string>
#include <unordered_map>

#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/gear_enums.h"
#include "data/records.h"
#include "ui/pictures.h"

namespace alpenglow {
namespace {

using M = Motif;

// Hues spread by the golden ratio, so neighbouring kinds never share a colour.
float SpreadHue(int i) {
  // Index 0 gives 0.07, index 1 about 0.688 and index 2 about 0.306 (1.306 without its whole
  // part), so the result stays between 0 and 1 and consecutive kinds land far apart.
  const float h = 0.07f + 0.618034f * static_cast<float>(i);
  return h - std::floor(h);
}

// Card kinds by their base name (the companion's twins share the look and carry a star).
const std::unordered_map<std::string, M>& CardLooks() {
  // Built on the first call and shared afterwards. The keys must equal the enum names, because
  // CardPictureKey searches with the result of EnumName; a card without an entry keeps the
  // question mark.
  static const std::unordered_map<std::string, M> looks = {
      {"Kill", M::Peak}, {"Walk", M::Boot}, {"Stride", M::Chevrons}, {"Run", M::Chevrons},
      {"TrailRun", M::Chevrons}, {"ZigZag", M::Zigzag}, {"Stay", M::Tent}, {"Heavily", M::Anvil},
      {"Breath", M::Wind}, {"Check", M::Eye}, {"Skip", M::Hop}, {"Whistle", M::Note},
      {"Firmly", M::Fist}, {"Jump", M::UpArrow}, {"Runway", M::Road}, {"Strong", M::Bolt},
      {"Mind", M::Heart}, {"Stretch", M::Spiral}, {"Staccato", M::Dots}, {"Talk", M::Speech},
      {"Contact", M::Speech}, {"Sing", M::Note}, {"Laugh", M::Smile}, {"Ale", M::Cup},
      {"Thanks", M::Heart}, {"Friend", M::Trio}, {"Food", M::Apple}, {"Candy", M::Candy},
      {"Yahho", M::Speech}, {"View", M::Peak}, {"Water", M::Drop}, {"Concentration", M::Target},
      {"Take", M::Hand}, {"Clap", M::Hand}, {"Passion", M::Flame}, {"Pose", M::Star},
      {"Nullity", M::Slash}, {"Balance", M::Scales}, {"Glow", M::Sun}, {"Yawn", M::Moon},
      {"Shiver", M::Snowflake}, {"Stagger", M::Spiral}, {"Saturate", M::Drop}, {"Grope", M::Question},
      {"Release", M::Burst}, {"Order", M::Flag}, {"Care", M::Cross}, {"Gathering", M::Trio},
      {"Packing", M::Box}, {"Walker", M::Cog}, {"Roader", M::Cog}, {"Floater", M::Cloud},
      {"Balbum", M::Cog}, {"Cheerer", M::Star}, {"Charm", M::Gem}, {"Charger", M::Battery},
      {"Generator", M::Bolt}, {"Turbine", M::Cog}, {"Shredder", M::Zigzag},
  };
  return looks;
}

// One rule of the gear table: Part may occur anywhere in the gear's enum name, with upper and
// lower case told apart.
struct Keyword {
  const char* Part;
  M Shape;
};

// Gears by words of their names; the first word found wins.
const Keyword kGearWords[] = {
    {"Bell", M::Bell}, {"Doll", M::Smile}, {"DrawPlus", M::Book}, {"Pack", M::Box}, {"Bull", M::Horns},
    {"Goat", M::Horns}, {"Wire", M::Rope}, {"Carabiner", M::Rope}, {"Boots", M::Boot}, {"Pole", M::Stick},
    {"Staff", M::Stick}, {"Ribbon", M::Flag}, {"HardWear", M::Shield}, {"Helmet", M::Shield}, {"HealBoost", M::Cross},
    {"MHPPlus", M::Heart}, {"Heal", M::Heart}, {"Grove", M::Hand}, {"Warmer", M::Flame}, {"Geothermal", M::Flame},
    {"Cooler", M::Snowflake}, {"Cryostat", M::Snowflake}, {"Permafrost", M::Snowflake}, {"Eisen", M::Pick},
    {"Pendant", M::Gem}, {"Locket", M::Gem}, {"Treasure", M::Coin}, {"Interest", M::Coin}, {"Fairy", M::Star},
    {"Star", M::Star}, {"Luna", M::Moon}, {"Lamp", M::Sun}, {"Snail", M::Shell}, {"Whistle", M::Note},
    {"Garland", M::Leaf}, {"Finder", M::Eye}, {"Photo", M::Eye}, {"Shraf", M::Wind}, {"Ventilation", M::Wind},
    {"Sack", M::Box}, {"Kochel", M::Flame}, {"PowerStove", M::Bolt}, {"Rainware", M::Drop}, {"Purifier", M::Drop}, {"KeyHolder", M::Key},
    {"Octopus", M::Trio}, {"Compass", M::Compass}, {"Horse", M::Horns}, {"Adzuki", M::Dots}, {"TeaSet", M::Cup},
    {"Memo", M::Book}, {"Parfum", M::Drop}, {"Wings", M::Wing}, {"Friend", M::Trio}, {"Discharger", M::Bolt},
    {"Antistatic", M::Slash}, {"Condenser", M::Battery}, {"Pedometer", M::Boot}, {"Optimum", M::Target},
    {"Miniature", M::Peak}, {"Yajirobe", M::Scales}, {"Lull", M::Moon}, {"Enjoyment", M::Smile},
    {"DefByCardChange", M::Shield}, {"DefTemp", M::Shield}, {"AtkTemp", M::Bolt}, {"AtkBy", M::Bolt},
    {"DoubleAtk", M::Chevrons}, {"Antifairy", M::Slash},
};

// A condition's motif and pip count. No two rows share both: the shield, for example, has no pips
// for RoundDefPow, 1 for TempDefPow, 2 for NextTempDefPow and 3 for CarryOverDef. A new row should
// keep that, or two icons differ by shade alone.
struct ConditionLook {
  Condition::Type Type;
  M Shape;
  int Pips;
};

const ConditionLook kConditionLooks[] = {
    {Condition::Type::TempAtkPow, M::Bolt, 1}, {Condition::Type::TempDefPow, M::Shield, 1},
    {Condition::Type::RoundAtkPow, M::Bolt, 0}, {Condition::Type::RoundDefPow, M::Shield, 0},
    {Condition::Type::ChainPow, M::Chevrons, 0}, {Condition::Type::NextTempAtkPow, M::Bolt, 2},
    {Condition::Type::NextTempDefPow, M::Shield, 2}, {Condition::Type::TurnDrawOne, M::Book, 0},
    {Condition::Type::CarryOverDef, M::Shield, 3}, {Condition::Type::Prevent, M::Lock, 0},
    {Condition::Type::Hold, M::Hand, 0}, {Condition::Type::Signal, M::Flag, 0},
    {Condition::Type::TurnHeal, M::Sun, 0}, {Condition::Type::Tuning, M::Cog, 0},
    {Condition::Type::BatReduce, M::Battery, 1}, {Condition::Type::EnemyAtkUp, M::UpArrow, 0},
    {Condition::Type::DamageUp, M::Burst, 0}, {Condition::Type::AtkReduce, M::Anvil, 0},
    {Condition::Type::CantItem, M::Drop, 0}, {Condition::Type::SlipDmg, M::Slope, 0},
    {Condition::Type::AtkDownTurn, M::Anvil, 1}, {Condition::Type::HiddenNextAtk, M::Cloud, 0},
    {Condition::Type::HandSeal, M::Moon, 0}, {Condition::Type::Aurora, M::Wing, 0},
    {Condition::Type::Gust, M::Wind, 0}, {Condition::Type::Hypoxia, M::Target, 1},
    {Condition::Type::Blast, M::Burst, 1}, {Condition::Type::Blizzard, M::Snowflake, 0},
    {Condition::Type::Brocken, M::Eye, 0}, {Condition::Type::Stagger, M::Spiral, 0},
    {Condition::Type::Saturate, M::Drop, 1}, {Condition::Type::Curtain, M::Cloud, 1},
    {Condition::Type::LackBattery, M::Battery, 0},
};

// Hue is a place on the colour circle from 0 to 1. HazardIconKey adds a fixed saturation and
// value; for Empty the saturation is zero, so its hue has no effect.
struct HazardLook {
  EnemyAttack::Type Type;
  M Shape;
  float Hue;
};

// Hazards in the colours of the weather they bring.
const HazardLook kHazardLooks[] = {
    {EnemyAttack::Type::Empty, M::Dots, 0.0f}, {EnemyAttack::Type::Unknown, M::Question, 0.75f},
    {EnemyAttack::Type::NotFound, M::Slash, 0.0f}, {EnemyAttack::Type::Slope, M::Slope, 0.08f},
    {EnemyAttack::Type::Shine, M::Sun, 0.13f}, {EnemyAttack::Type::Wind, M::Wind, 0.45f},
    {EnemyAttack::Type::Scree, M::Dots, 0.06f}, {EnemyAttack::Type::RockAdd, M::Rock, 0.05f},
    {EnemyAttack::Type::Fog, M::Cloud, 0.58f}, {EnemyAttack::Type::Rain, M::Drop, 0.6f},
    {EnemyAttack::Type::Snow, M::Snowflake, 0.55f}, {EnemyAttack::Type::Gust, M::Chevrons, 0.48f},
    {EnemyAttack::Type::Dark, M::Moon, 0.7f}, {EnemyAttack::Type::Blast, M::Burst, 0.02f},
    {EnemyAttack::Type::Hypoxia, M::Target, 0.9f}, {EnemyAttack::Type::Blizzard, M::Snowflake, 0.64f},
    {EnemyAttack::Type::Brocken, M::Eye, 0.8f}, {EnemyAttack::Type::Squall, M::Bolt, 0.66f},
    {EnemyAttack::Type::Crag, M::Peak, 0.1f}, {EnemyAttack::Type::Mist, M::Cloud, 0.5f},
    {EnemyAttack::Type::Aurora, M::Wing, 0.35f},
};

// substr cuts the count to the text's length, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

// The usual six-sector conversion: c is the spread between the strongest and the weakest channel,
// x belongs to the middle channel, and m lifts all three. For h 0.25, s 0.5, v 0.8: c is 0.4, x is
// 0.2, m is 0.4 and the sector is 1, which gives the bytes 153, 204, 102.
engine::Color HsvColor(float h, float s, float v, uint8_t a) {
  // Wraps the hue, so callers may pass sums beyond 1: 1.05 becomes 0.05. The bad conditions rely
  // on this.
  h = h - std::floor(h);
  const float c = v * s;
  const float x = c * (1.0f - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1.0f));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h * 6.0f) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  // Needs s and v between 0 and 1; then f + m stays in that range and the rounded result fits a
  // byte.
  auto byte = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.0f)); };
  return {byte(r), byte(g), byte(b), a};
}

// The enum name decides the look. FWalk, for example, loses its F because a capital follows and
// Walk is a known card; it then gets Walk's boot and Walk's hue, plus the star.
PictureKey CardPictureKey(Card::Type iType) {
  PictureKey k;
  std::string name = EnumName(iType);
  // Companion twins: "FWalk" shares "Walk"'s look (a name like "Friend" keeps its F).
  if (name.size() > 1 && name[0] == 'F' && std::isupper(static_cast<unsigned char>(name[1])) &&
      CardLooks().count(name.substr(1)) != 0) {
    k.Companion = true;
    // From here on name is the base name, which the motif lookup and the hue lookup below both
    // rely on.
    name = name.substr(1);
  }
  auto it = CardLooks().find(name);
  const int index = static_cast<int>(iType);
  // Cards that share a motif are told apart by their colour alone: small dots on a card read
  // as a mark with a meaning, and they have none.
  if (it != CardLooks().end()) k.Shape = it->second;
  // Parsing the base name gives a twin the hue of its base card; the card's own enum value is the
  // fallback when the name does not parse.
  const auto base = ParseEnum<Card::Type>(name);
  const int hue_index = base ? static_cast<int>(*base) : index;
  k.Back = HsvColor(SpreadHue(hue_index), 0.55f, 0.62f);
  k.Ink = {252, 250, 244, 255};
  return k;
}

PictureKey GearPictureKey(Gear::Type iType) {
  PictureKey k;
  const std::string name = EnumName(iType);
  // Stays when no word of the table occurs in the name.
  k.Shape = M::Cog;
  // Table order is the priority. A name with HealBoost stops there and gets the cross; if Heal
  // came first it would get the heart. So put a longer word before a shorter one it contains.
  // Antifairy does not match Fairy, because of its small f.
  for (const Keyword& w : kGearWords) {
    if (name.find(w.Part) != std::string::npos) {
      k.Shape = w.Shape;
      break;
    }
  }
  // Unlike on cards, the rest of the name is not looked up: an F and a capital are enough for the
  // star, while Finder or Fairy fail on their small second letter. The word search above has
  // already run on the full name, F included.
  if (name.size() > 1 && name[0] == 'F' && std::isupper(static_cast<unsigned char>(name[1])) &&
      name.rfind("Friend", 0) != 0) {
    k.Companion = true;
  }
  // No dots in the corner, as on cards: the three life gears are different things, not steps of
  // one, and their colours tell them apart.
  k.Back = HsvColor(SpreadHue(static_cast<int>(iType) + 31), 0.5f, 0.46f);
  k.Ink = {255, 236, 200, 255};
  return k;
}

// Joins the table's motif and pips with a background that tells good from bad. A type missing from
// the table keeps the question mark but still gets its colour.
PictureKey ConditionIconKey(Condition::Type iType) {
  PictureKey k;
  k.Round = true;
  for (const ConditionLook& c : kConditionLooks) {
    if (c.Type == iType) {
      k.Shape = c.Shape;
      k.Pips = c.Pips;
    }
  }
  // Without loaded data or a record, the enum order decides: EnemyAtkUp and everything after it
  // counts as bad, except Aurora. A new condition placed on the wrong side of EnemyAtkUp would get
  // the wrong colour here.
  const MstConditionEntity* rec = DB::Data() != nullptr ? DB::Condition(iType) : nullptr;
  const bool bad = rec != nullptr ? rec->Category == Condition::Category::Bad
                                  : static_cast<int>(iType) >= static_cast<int>(Condition::Type::EnemyAtkUp) &&
                                        iType != Condition::Type::Aurora;
  // Good states in cool colours, bad ones in warm colours; each kind its own shade.
  const float spread = SpreadHue(static_cast<int>(iType)) * 0.16f;
  // spread lies between 0 and 0.16, so good hues run from 0.42 to 0.58 and bad ones from 0.96
  // through the wrap to 0.12; the two bands do not meet.
  k.Back = bad ? HsvColor(0.96f + spread, 0.62f, 0.62f) : HsvColor(0.42f + spread, 0.58f, 0.5f);
  return k;
}

// The background is set only on a match, so a hazard missing from the table keeps PictureKey's
// default colour and question mark.
PictureKey HazardIconKey(EnemyAttack::Type iType) {
  PictureKey k;
  k.Round = true;
  for (const HazardLook& h : kHazardLooks) {
    if (h.Type == iType) {
      k.Shape = h.Shape;
      // Saturation 0 makes Empty a plain grey: each channel equals the value 0.5, stored as 128.
      k.Back = HsvColor(h.Hue, iType == EnemyAttack::Type::Empty ? 0.0f : 0.6f, 0.5f);
    }
  }
  // Pips part hazards that share a motif: Scree from Empty, Blizzard from Snow, and Mist from Fog.
  if (iType == EnemyAttack::Type::Scree) k.Pips = 3;
  if (iType == EnemyAttack::Type::Blizzard) k.Pips = 2;
  if (iType == EnemyAttack::Type::Mist) k.Pips = 1;
  return k;
}

// Tries prefixed names, buff names, the battery, gear enum names and last the pictures named in
// gear records. A prefixed name that does not parse fails at once and never reaches the gears.
// oKey is written only on success, so after false the caller's key is unchanged.
bool PictureKeyByName(std::string_view iName, PictureKey& oKey) {
  if (iName.empty()) return false;
  if (StartsWith(iName, "Card_")) {
    if (auto t = ParseEnum<Card::Type>(iName.substr(5))) {
      oKey = CardPictureKey(*t);
      return true;
    }
    return false;
  }
  if (StartsWith(iName, "Cond_")) {
    if (auto t = ParseEnum<Condition::Type>(iName.substr(5))) {
      oKey = ConditionIconKey(*t);
      return true;
    }
    return false;
  }
  if (StartsWith(iName, "Hazard_")) {
    if (auto t = ParseEnum<EnemyAttack::Type>(iName.substr(7))) {
      oKey = HazardIconKey(*t);
      return true;
    }
    return false;
  }
  // A buff icon is an alias for a condition's icon; changing that condition's look changes the
  // buff's too.
  struct Buff {
    const char* Name;
    Condition::Type As;
  };
  static const Buff buffs[] = {
      {"AttackPlus", Condition::Type::RoundAtkPow}, {"AttackTempPlus", Condition::Type::TempAtkPow},
      {"AttackTempNextPlus", Condition::Type::NextTempAtkPow}, {"DefencePlus", Condition::Type::RoundDefPow},
      {"DefenceTempPlus", Condition::Type::TempDefPow}, {"DefenceTempNextPlus", Condition::Type::NextTempDefPow},
      {"SM_Marching", Condition::Type::ChainPow},
  };
  for (const Buff& b : buffs) {
    if (iName == b.Name) {
      oKey = ConditionIconKey(b.As);
      return true;
    }
  }
  if (iName == "battery") {
    // Filled by position: motif, back, ink, pips, companion, round. Reordering PictureKey's fields
    // would break this line.
    oKey = PictureKey{M::Battery, {70, 170, 90, 255}, {255, 255, 255, 255}, 0, false, true};
    return true;
  }
  // Tried before the records, so a gear's enum name wins over an equal Image text in another
  // gear's record.
  if (auto g = ParseEnum<Gear::Type>(iName)) {
    oKey = GearPictureKey(*g);
    return true;
  }
  // A gear whose record names its own picture.
  if (DB::Data() != nullptr) {
    // The first record with this picture wins, and the look comes from its Type, not from the
    // picture's name.
    for (const MstGearEntity& g : DB::Data()->Gear) {
      if (!g.Image.empty() && g.Image == iName) {
        oKey = GearPictureKey(g.Type);
        return true;
      }
    }
  }
  return false;
}

}  // namespace alpenglow

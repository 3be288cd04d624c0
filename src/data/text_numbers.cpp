// The numbers a text shows must be the ones the rule uses: each gear's text against the record
// fields its effect reads (and the rule's own constants), each gizmo's against its turn and
// release values, hazard and help texts against the rule constants they describe. A number the
// rule does not use is as wrong as a missing one.
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "data/climb_enums.h"
#include "data/game_const.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/master_check.h"
#include "data/text_scan.h"

namespace alpenglow {
namespace {

using S = Gear::SpecialType;
using H = HelpTextType;

// What a gear text must say, by effect: "v1", "v2", "f" (the record's SPValue1, SPValue2,
// SPValueF), "i1"/"i2" (SPValue1/SPValue2 as an interval: "each time" needs no number for 1), or a
// constant of the rule ("0.5"); "?1" a constant the text may show but need not ("a card").
struct GearNumbers {
  S type;
  const char* says;
};
const GearNumbers kGearNumbers[] = {
    {S::DrawPlusByShuffle, "v1 i2"},      {S::DrawPlusByFirst, "1"},        {S::DrawByFriend, "1"},
    {S::FriendTimePlus, "v1"},            {S::ChainAddByFirst, "v1"},       {S::ChainReduceDamp, "v1 ?0"},
    {S::DefPlus, "v1"},                   {S::DefPlusByRoundCount, "v1 v2"}, {S::DefByMulti, "1 v2"},
    {S::DefByMultiBad, "1"},              {S::DefBySmallAtk, "v1 v2"},      {S::DefByHot, "v1"},
    {S::DefByBatEmpty, "v1 ?0"},           {S::DefByNullity, "v1"},          {S::DefNextTempByNoDamage, "v1"},
    {S::DefNextTempStayHalf, "f"},        {S::DefTempByUseItem, "v1"},      {S::DefTempByFriend, "v1"},
    {S::DefTempByFirst, "v1"},            {S::DefTempByPenalty, "v1"},      {S::DefRoundAndSnowFirst, "v1 v2"},
    {S::AtkPlus, "v1"},                   {S::AtkPlusByMulti, "v1"},        {S::AtkPlusBySpAtk, "v1"},
    {S::AtkPlusByDamage, "v1"},           {S::AtkPlusRoundByPlayCard, "v1 i2"}, {S::AtkTempByFirst, "v1"},
    {S::AtkTempByDamageHalf, "f"},        {S::AtkTempStayHalf, "f"},        {S::AtkTempByFriend, "v1"},
    {S::AtkRoundAndHotFirst, "v1 v2"},    {S::AtkRoundAndColdFirst, "v1 v2"}, {S::AtkRoundByFriend, "v1"},
    {S::AtkRoundByDrawPenalty, "v1"},     {S::AtkRoundBySnow, "v1"},        {S::AtkRoundByOverBat, ""},
    {S::AtkRoundByZeroBat, "1 ?0"},        {S::AtkRoundByRelease, "v1"},     {S::AtkRoundByAutoGear, "v1"},
    {S::AtkNextPlusByOverDef, "f"},       {S::AtkByBatMax, "v1"},           {S::AtkDefByWalk, "1"},
    {S::DoubleAtkFirst, "2"},             {S::HealBoost, "f"},              {S::HealByCamp, "v1"},
    {S::HealByTurn, "v1 i2"},             {S::HealByAtkTime, "i1 f"},       {S::HealDeckByShufle, "i1 f"},
    {S::HealByUseHealItem, "v1"},         {S::HealAndPowByDeckPenalty, "v1 v2"}, {S::MHPPlus, "v1"},
    {S::MHPPlusByCamp, "v1"},             {S::MHPPlusByRound, "v1"},        {S::MBPPlus, "v1"},
    {S::BatPlusByHot, "v1"},              {S::BatPlusByCold, "v1"},         {S::BatPlusByFirst, "v1"},
    {S::BatPlusByTurn, "v1 i2"},          {S::BatPlusByHike, "v1 i2"},      {S::BatReduceByAutoGear, "1"},
    {S::StoneUpRate, "f"},                {S::StoneUpByPenalty, "f"},       {S::WinCardPlus, "1"},
    {S::GearCreatePlus, "1"},             {S::ResistRain, "1"},             {S::CardTrush, "1"},
    {S::HoldByTurn, "v1 i2"},             {S::DmgReduceByTime, "i2 0.5"},   {S::RarityUp, ""},
    {S::PreventRock, "v1"},               {S::PreventFirst, "1"},           {S::AddFriendSpCard, "?1"},
    {S::ReduceHotColdByTurn, "v1"},
};

// Hazard texts: the rule's constants ({0} is the hazard's own intensity).
struct HazardNumbers {
  EnemyAttack::Type type;
  std::vector<float> says;
};

// Help texts: the constants of the rule they explain. Japanese counts with numbers ("1枚",
// "0になると"), so 0 and 1 may appear in any help text.
struct HelpNumbers {
  H type;
  std::vector<float> says;
};

struct Expected {
  std::vector<float> required;  // each must appear, as a number or a word
  std::vector<float> allowed;   // any number shown must be one of required or these
};

bool Same(double a, double b) { return std::fabs(a - b) < 1e-4; }

std::string NumberText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Some numbers read better as words.
bool SaysInWords(const std::string& text, float v, bool english) {
  struct Word {
    float value;
    const char* en;
    const char* jp;
  };
  static const Word kWords[] = {{0.5f, "half", "半分"}, {0.5f, "halved", "半分"}, {2.0f, "double", "2倍"}, {2.0f, "doubled", "2倍"},
                                {2.0f, "twice", "2回"},  {2.0f, "two", "2"},      {1.0f, "one", "1"},
                                {1.0f, "once", "1回"},   {3.0f, "three", "3"}};
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(lower[i])) != 0; };
  for (const Word& w : kWords) {
    if (!Same(w.value, v)) continue;
    const std::string word = english ? w.en : w.jp;
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const size_t end = at + word.size();
      if (!english || ((at == 0 || !letter(at - 1)) && (end >= lower.size() || !letter(end)))) return true;
    }
  }
  return false;
}

// Japanese says "per" with a one: "1種類につき" (for each kind), "のぼり1あたり" (per point).
std::string WithoutPerOne(std::string text) {
  static const char* const kPer[] = {"1種類につき", "1台につき", "1枚につき", "1つにつき", "1につき", "1あたり"};
  for (const char* per : kPer) {
    const std::string p = per;
    for (size_t at = text.find(p); at != std::string::npos; at = text.find(p, at)) {
      if (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]))) {
        ++at;
        continue;
      }
      text.replace(at, 1, "");
    }
  }
  return text;
}

class NumberChecker {
 public:
  NumberChecker(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors)
      : data_(data), layout_(layout), errors_(errors) {}

  void Run() {
    for (size_t i = 0; i < data_.Gear.size(); ++i) {
      const MstGearEntity& g = data_.Gear[i];
      const Expected e = ForGear(g);
      Check("Gear", i, "Info", g.Info, e, false);
      Check("Gear", i, "Info_en", g.Info_en, e, true);
    }
    for (size_t i = 0; i < data_.AutoGear.size(); ++i) {
      const MstAutoGearEntity& a = data_.AutoGear[i];
      const Expected e = ForAutoGear(a);
      Check("AutoGear", i, "Info", a.Info, e, false);
      Check("AutoGear", i, "Info_en", a.Info_en, e, true);
    }
    for (size_t i = 0; i < data_.EnemyAtk.size(); ++i) {
      const MstEnemyAtkEntity& k = data_.EnemyAtk[i];
      const Expected e = ForHazard(k.Type);
      Check("EnemyAtk", i, "Info", k.Info, e, false);
      Check("EnemyAtk", i, "Info_en", k.Info_en, e, true);
    }
    for (size_t i = 0; i < data_.Help.size(); ++i) {
      const MstHelpEntity& h = data_.Help[i];
      // The challenge texts describe the challenge rules, checked with them (tests/content).
      const std::string name = EnumName(h.Type);
      if (name.rfind("Challenge_", 0) == 0) continue;
      const Expected e = ForHelp(h.Type);
      Check("Help", i, "Info", h.Info, e, false);
      Check("Help", i, "Info_en", h.Info_en, e, true);
    }
  }

 private:
  Expected ForGear(const MstGearEntity& g) const {
    Expected e;
    const char* says = nullptr;
    for (const GearNumbers& n : kGearNumbers) {
      if (n.type == g.SPType) says = n.says;
    }
    if (says == nullptr) return e;
    std::istringstream in(says);
    std::string token;
    while (in >> token) {
      if (token == "v1") e.required.push_back(static_cast<float>(g.SPValue1));
      else if (token == "v2") e.required.push_back(static_cast<float>(g.SPValue2));
      else if (token == "f") e.required.push_back(g.SPValueF);
      else if (token == "i1" || token == "i2") {
        const int v = token == "i1" ? g.SPValue1 : g.SPValue2;
        (v == 1 ? e.allowed : e.required).push_back(static_cast<float>(v));
      } else if (token[0] == '?') {
        e.allowed.push_back(std::strtof(token.c_str() + 1, nullptr));
      } else {
        e.required.push_back(std::strtof(token.c_str(), nullptr));
      }
    }
    return e;
  }

  // Turn step: AutoValue1 every AutoValue2 turns (a counting gizmo counts one); release:
  // ReleaseValue1, and ReleaseValue2 for the turbine's heat.
  static Expected ForAutoGear(const MstAutoGearEntity& a) {
    Expected e;
    e.required.push_back(a.AutoType == S::CountUp ? 1.0f : static_cast<float>(a.AutoValue1));
    (a.AutoValue2 == 1 ? e.allowed : e.required).push_back(static_cast<float>(a.AutoValue2));
    e.required.push_back(static_cast<float>(a.ReleaseValue1));
    if (a.ReleaseType == S::BatPlusByCountWithHot) e.required.push_back(static_cast<float>(a.ReleaseValue2));
    return e;
  }

  static Expected ForHazard(EnemyAttack::Type t) {
    static const HazardNumbers kHazards[] = {
        {EnemyAttack::Type::Scree, {2.0f}},    // stones doubled
        {EnemyAttack::Type::Brocken, {0.5f}},  // everything halved
    };
    Expected e;
    for (const HazardNumbers& h : kHazards) {
      if (h.type == t) e.required = h.says;
    }
    return e;
  }

  Expected ForHelp(H t) const {
    static const HelpNumbers kHelp[] = {
        {H::Shine, {GameConst::HeatDamageRate}},
        {H::Wind, {GameConst::HeadwindClimbRate}},
        {H::Echo, {1.0f, static_cast<float>(GameConst::EchoHeightStep)}},
        {H::StoneUp, {2.0f}},         // stones doubled
        {H::Signal, {2.0f}},          // guard doubled
        {H::Tuning, {2.0f}},          // gizmos act twice
        {H::Branch, {2.0f}},          // two taps decide
        {H::Friend, {2.0f}},          {H::FriendMulti, {2.0f}},
        {H::FFriend, {2.0f}},         {H::FFriendMulti, {2.0f}},
    };
    Expected e;
    e.allowed = {0.0f, 1.0f};
    for (const HelpNumbers& h : kHelp) {
      if (h.type == t) e.required = h.says;
    }
    // A gizmo's help entry says what the gizmo says.
    for (const MstAutoGearEntity& a : data_.AutoGear) {
      if (EnumName(a.Type) == EnumName(t)) {
        const Expected g = ForAutoGear(a);
        e.required = g.required;
        e.allowed.insert(e.allowed.end(), g.allowed.begin(), g.allowed.end());
      }
    }
    return e;
  }

  void Check(const char* table, size_t index, const char* field, const std::string& text, const Expected& e, bool english) {
    if (text.empty()) return;
    const std::vector<double> shown = english ? NumbersIn(text) : NumbersIn(WithoutPerOne(text));
    for (double n : shown) {
      bool ok = false;
      for (float v : e.required) ok = ok || Same(n, v);
      for (float v : e.allowed) ok = ok || Same(n, v);
      if (!ok) Add(table, index, field, std::string(field) + ": the text says " + NumberText(n) + ", which the rule does not use" + Uses(e));
    }
    for (float v : e.required) {
      bool said = SaysInWords(text, v, english);
      for (double n : shown) said = said || Same(n, v);
      if (!said) Add(table, index, field, std::string(field) + ": the rule uses " + NumberText(v) + ", which the text does not say");
    }
  }

  static std::string Uses(const Expected& e) {
    if (e.required.empty()) return "";
    std::string s = " (it uses";
    for (float v : e.required) s += " " + NumberText(v);
    return s + ")";
  }

  void Add(const char* table, size_t index, const char* field, const std::string& message) {
    auto it = layout_.find(table);
    int row = 0, column = 0;
    if (it != layout_.end()) {
      if (index < it->second.record_rows.size()) row = it->second.record_rows[index];
      column = it->second.ColumnOf(field);
    }
    errors_.push_back({std::string(table) + ".csv", row, column, message});
  }

  const MstCard& data_;
  const std::map<std::string, TableLayout>& layout_;
  DataErrors& errors_;
};

}  // namespace

void CheckTextNumbers(const MstCard& data, const std::map<std::string, TableLayout>& layout, DataErrors& errors) {
  NumberChecker(data, layout, errors).Run();
}

}  // namespace alpenglow

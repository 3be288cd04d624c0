/*
 * Checks the wording of the shipped tables: both languages are present, term brackets pair up,
 * placeholders stand only where a value fills them, and gizmo and condition texts agree with the
 * help table. The tests read the shared tables through Data() and do not change them. The first
 * two gather every offending text in a list and compare it with an empty one, so a single run
 * names all of them; the others check record by record under the member's name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "shipped.h"

namespace alpenglow::content {
namespace {

using ::testing::ElementsAre;

// In UTF-8 every byte of a character outside ASCII is 0x80 or above, so one such byte is enough.
// The loop variable must be unsigned: where plain char is signed, those bytes are negative and the
// comparison would never hold.
bool HasNonAscii(const std::string& s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return true;
  }
  return false;
}

// Every name and description exists in both languages, and the Japanese one is written in Japanese.
TEST(Texts, BothLanguagesEverywhere) {
  std::vector<std::string> wrong;
  auto pair = [&](const std::string& where, const std::string& jp, const std::string& en) {
    // An empty Japanese text is listed twice, here and by the next check, since it has no byte
    // above ASCII either. The English text is only required to be there.
    if (jp.empty() || en.empty()) wrong.push_back(where + ": a text is empty");
    if (!HasNonAscii(jp)) wrong.push_back(where + ": the Japanese text is not Japanese");
  };
  for (const auto& r : Data().Card) pair("Card " + EnumName(r.Type), r.Name, r.Name_en);
  for (const auto& r : Data().Gear) {
    pair("Gear " + EnumName(r.Type), r.Name, r.Name_en);
    pair("Gear info " + EnumName(r.Type), r.Info, r.Info_en);
  }
  for (const auto& r : Data().AutoGear) {
    pair("AutoGear " + EnumName(r.Type), r.Name, r.Name_en);
    pair("AutoGear info " + EnumName(r.Type), r.Info, r.Info_en);
  }
  for (const auto& r : Data().EnemyAtk) {
    pair("EnemyAtk " + EnumName(r.Type), r.Name, r.Name_en);
    pair("EnemyAtk info " + EnumName(r.Type), r.Info, r.Info_en);
  }
  for (const auto& r : Data().Help) {
    pair("Help " + EnumName(r.Type), r.Name, r.Name_en);
    pair("Help info " + EnumName(r.Type), r.Info, r.Info_en);
  }
  EXPECT_THAT(wrong, ElementsAre());
}

// Brackets mark terms and turn into colour tags; an unclosed or nested one colours the rest wrongly.
// Help names are shown as terms themselves, so they carry none.
TEST(Texts, TermBracketsArePaired) {
  // Depth may only be 0 or 1. "[a] [b]" runs 1, 0, 1, 0 and passes; "[a [b]]" reaches 2 and fails;
  // "]a[" drops to -1 and fails at once, although its final depth would be 0 again.
  auto paired = [](const std::string& s) {
    int depth = 0;
    for (char c : s) {
      if (c == '[') ++depth;
      if (c == ']') --depth;
      if (depth < 0 || depth > 1) return false;
    }
    return depth == 0;
  };
  std::vector<std::string> wrong;
  auto check = [&](const std::string& where, const std::string& s) {
    if (!paired(s)) wrong.push_back(where + ": " + s);
  };
  for (const auto& r : Data().Gear) check(EnumName(r.Type), r.Info), check(EnumName(r.Type), r.Info_en);
  for (const auto& r : Data().AutoGear) check(EnumName(r.Type), r.Info), check(EnumName(r.Type), r.Info_en);
  for (const auto& r : Data().EnemyAtk) check(EnumName(r.Type), r.Info), check(EnumName(r.Type), r.Info_en);
  for (const auto& r : Data().Help) {
    check(EnumName(r.Type), r.Info);
    check(EnumName(r.Type), r.Info_en);
    for (const std::string* name : {&r.Name, &r.Name_en}) {
      // Names may not hold braces either, so a placeholder in a help name of either language is
      // caught here.
      if (name->find_first_of("[]{}") != std::string::npos) wrong.push_back(EnumName(r.Type) + ": " + *name);
    }
  }
  EXPECT_THAT(wrong, ElementsAre());
}

// Placeholders are filled from the last values stored, so only texts that are given values may have
// them: a hazard's intensity, and the friend call's maximum ({0}) and calls left ({1}).
TEST(Texts, PlaceholdersOnlyWhereValuesAreGiven) {
  using H = HelpTextType;
  struct Case {
    H type;
    bool zero, one;
  };
  // Help types not listed here keep both flags false and must have neither placeholder. A new text
  // with a value needs a row here, and both of its languages must then use the same placeholders.
  const Case with_values[] = {{H::Friend, true, true},      {H::FriendMulti, true, true},
                              {H::FriendUsed, true, false}, {H::FFriend, true, true},
                              {H::FFriendMulti, true, true}, {H::FFriendUsed, true, false}};
  for (const MstHelpEntity& r : Data().Help) {
    SCOPED_TRACE(EnumName(r.Type));
    bool zero = false, one = false;
    for (const Case& c : with_values) {
      if (c.type == r.Type) zero = c.zero, one = c.one;
    }
    for (const std::string* text : {&r.Info, &r.Info_en}) {
      EXPECT_EQ(text->find("{0}") != std::string::npos, zero) << *text;
      EXPECT_EQ(text->find("{1}") != std::string::npos, one) << *text;
      EXPECT_EQ(r.Name.find('{'), std::string::npos);
    }
  }
  for (const MstEnemyAtkEntity& r : Data().EnemyAtk) {
    SCOPED_TRACE(EnumName(r.Type));
    // One of these fields being set is enough: {0} is then required in both languages, and with
    // none set it is forbidden. A new kind of effect whose text shows the intensity has to join
    // this list, or its {0} is reported as unexpected.
    const bool inflicts = r.Wind || r.Shine || r.Rain || r.Snow || r.Fog || r.Dark || r.Hypoxia || r.RockAdd ||
                          r.Gust || r.DrawHot || r.DrawCold || r.Brocken || r.Stagger || r.Saturate || r.Curtain ||
                          r.Aurora;
    for (const std::string* text : {&r.Info, &r.Info_en}) {
      EXPECT_EQ(text->find("{0}") != std::string::npos, inflicts) << *text;
      EXPECT_EQ(text->find("{1}"), std::string::npos) << *text;
    }
  }
  // Any opening brace is refused here, not just {0} and {1}.
  for (const MstGearEntity& r : Data().Gear) {
    EXPECT_EQ(r.Info.find('{'), std::string::npos) << EnumName(r.Type);
    EXPECT_EQ(r.Info_en.find('{'), std::string::npos) << EnumName(r.Type);
  }
}

// A gizmo card's help shows the gizmo's own help entry; it must say what the gizmo says.
TEST(Texts, GizmoHelpEntriesMatchTheirGizmos) {
  struct Case {
    AutoGearType gizmo;
    HelpTextType help;
  };
  const Case cases[] = {
      {AutoGearType::Walker, HelpTextType::Walker},       {AutoGearType::Roader, HelpTextType::Roader},
      {AutoGearType::Floater, HelpTextType::Floater},     {AutoGearType::Cheerer, HelpTextType::Cheerer},
      {AutoGearType::Charm, HelpTextType::Charm},         {AutoGearType::Generator, HelpTextType::Generator},
      {AutoGearType::Turbine, HelpTextType::Turbine},     {AutoGearType::Charger, HelpTextType::Charger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.gizmo));
    const MstAutoGearEntity* a = AutoGearOf(c.gizmo);
    const MstHelpEntity* h = HelpOf(c.help);
    // Both lookups return null when the table has no such record, so these must stop the test
    // before the fields are read. The remaining gizmos are then not compared.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Name, a->Name);
    EXPECT_EQ(h->Name_en, a->Name_en);
    EXPECT_EQ(h->Info, a->Info);
    EXPECT_EQ(h->Info_en, a->Info_en);
  }
}

// Conditions that stay on the climber are shown with their help entry.
TEST(Texts, StoredConditionsHaveHelp) {
  for (const MstConditionEntity& c : Data().Condition) {
    // Eternal conditions may go without a help entry, except Prevent and EnemyAtkUp, which need
    // one whatever their timing.
    const bool stored = c.Timing != Condition::TimingType::Eternal || c.Type == Condition::Type::Prevent ||
                        c.Type == Condition::Type::EnemyAtkUp;
    if (stored) { EXPECT_NE(c.Help, HelpTextType::None) << EnumName(c.Type); }
  }
}

}  // namespace
}  // namespace alpenglow::content

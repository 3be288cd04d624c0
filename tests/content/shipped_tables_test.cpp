/*
 * Checks the shape of the shipped master tables: the import reports no errors, every listed
 * enumeration is matched by its records one to one, and those records stand in enumeration order.
 * All tests read the one import that Shipped() makes on first use, mostly through Data(), and none
 * changes it. When the import yields no data, Data() gives an empty MstCard, so the counting test
 * fails while the order test passes on empty tables.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/enums.h"
#include "master_fixture.h"
#include "shipped.h"

namespace alpenglow::content {
namespace {

using ::testing::ElementsAre;

TEST(ShippedTables, PassTheChecker) {
  EXPECT_THAT(testing::ErrorLines(Shipped()), ElementsAre());
  ASSERT_TRUE(Shipped().data);
}

// Counts the records of every member; members named in `skip` must have none.
template <typename E, typename R>
std::vector<std::string> MembersWithoutOneRecord(const std::vector<R>& records, std::vector<std::string> skip) {
  std::vector<std::string> wrong;
  // The cast relies on the members being numbered from 0 to EnumCount - 1 without gaps.
  for (int v = 0; v < EnumCount<E>(); ++v) {
    const E e = static_cast<E>(v);
    int n = 0;
    for (const R& r : records) n += r.Type == e ? 1 : 0;
    const bool skipped = std::find(skip.begin(), skip.end(), EnumName(e)) != skip.end();
    // A missing record (0) and a duplicate (2) are both reported, and a skipped member is reported
    // as soon as it has 1.
    if (n != (skipped ? 0 : 1)) wrong.push_back(EnumName(e) + " has " + std::to_string(n) + " records");
  }
  return wrong;
}

TEST(ShippedTables, EveryMemberHasExactlyOneRecord) {
  const MstCard& d = Data();
  struct Case {
    const char* table;
    std::vector<std::string> wrong;
    size_t records;
    size_t expected;
  };
  // A member added together with its record passes the per-member check but changes the total, so
  // the number here must be raised with it.
  const Case cases[] = {
      {"Card", MembersWithoutOneRecord<Card::Type>(d.Card, {"None"}), d.Card.size(), 95},
      {"Gear", MembersWithoutOneRecord<Gear::Type>(d.Gear, {"None"}), d.Gear.size(), 79},
      {"AutoGear", MembersWithoutOneRecord<AutoGearType>(d.AutoGear, {"None"}), d.AutoGear.size(), 9},
      {"Condition", MembersWithoutOneRecord<Condition::Type>(d.Condition, {"None"}), d.Condition.size(), 33},
      {"EnemyAtk", MembersWithoutOneRecord<EnemyAttack::Type>(d.EnemyAtk, {}), d.EnemyAtk.size(), 21},
      {"Help", MembersWithoutOneRecord<HelpTextType>(d.Help, {"None"}), d.Help.size(), 133},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_THAT(c.wrong, ElementsAre());
    EXPECT_EQ(c.records, c.expected);
  }
}

// Tables written in enumeration order are easy to scan in a spreadsheet.
TEST(ShippedTables, RecordsFollowTheEnumerationOrder) {
  auto ordered = [](const auto& records) {
    for (size_t i = 1; i < records.size(); ++i) {
      // Equal neighbours fail too, so a duplicate cannot hide as being in order.
      if (static_cast<int>(records[i - 1].Type) >= static_cast<int>(records[i].Type)) return false;
    }
    return true;
  };
  const MstCard& d = Data();
  EXPECT_TRUE(ordered(d.Card));
  EXPECT_TRUE(ordered(d.Gear));
  EXPECT_TRUE(ordered(d.AutoGear));
  EXPECT_TRUE(ordered(d.Condition));
  EXPECT_TRUE(ordered(d.EnemyAtk));
  EXPECT_TRUE(ordered(d.Help));
}

}  // namespace
}  // namespace alpenglow::content

/*
 * Answers lookups from the installed tables with pointers to their own records. Install publishes
 * the container and raises a generation number; lookups by one key go through function-local
 * indexes that compare this number, the table's address and its size before trusting their
 * positions. Searches by level, by label prefix or by mountain scan the table instead. Before
 * Install the lookups see empty tables and simply miss. Returned pointers stay valid only as long
 * as the container they came from.
 */
#include "data/db.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/log.h"
#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"

namespace alpenglow {
namespace {

// Every lookup hands out read-only records: a climb's changing state lives with the climber, so
// the tables can be shared by every climb of a process and never need restoring.
template <typename T>
constexpr bool kReadOnly = std::is_same_v<T, std::string>;
// This and the next specialisation admit pointers to const and lists of them; any other type, such
// as a pointer to a mutable record, keeps the primary value, false.
template <typename R>
constexpr bool kReadOnly<const R*> = true;
template <typename R>
constexpr bool kReadOnly<std::vector<const R*>> = true;

// decltype does not run the call, so no table is touched here. declval supplies a typed argument,
// which also picks between the two forms of Gear. A new lookup needs its own line to be covered.
static_assert(kReadOnly<decltype(DB::Data())>);
static_assert(kReadOnly<decltype(DB::Level(std::declval<PlayerTypes>(), 0))>);
static_assert(kReadOnly<decltype(DB::Card(std::declval<Card::Type>()))>);
static_assert(kReadOnly<decltype(DB::Help(std::declval<HelpTextType>()))>);
static_assert(kReadOnly<decltype(DB::Gear(std::declval<Gear::Type>()))>);
static_assert(kReadOnly<decltype(DB::Gear(std::declval<Gear::SpecialType>()))>);
static_assert(kReadOnly<decltype(DB::AutoGear(std::declval<AutoGearType>()))>);
static_assert(kReadOnly<decltype(DB::Enemy(""))>);
static_assert(kReadOnly<decltype(DB::Enemys(""))>);
static_assert(kReadOnly<decltype(DB::EnemyAtk(std::declval<EnemyAttack::Type>()))>);
static_assert(kReadOnly<decltype(DB::EnemyDeck(""))>);
static_assert(kReadOnly<decltype(DB::Mountain(""))>);
static_assert(kReadOnly<decltype(DB::BgmRound(""))>);
static_assert(kReadOnly<decltype(DB::BgmSet(""))>);
static_assert(kReadOnly<decltype(DB::MusicRoom(""))>);
static_assert(kReadOnly<decltype(DB::Color(std::declval<FontColorType>()))>);
static_assert(kReadOnly<decltype(DB::Condition(std::declval<Condition::Type>()))>);
static_assert(kReadOnly<decltype(DB::Text(""))>);
static_assert(kReadOnly<decltype(DB::TextOrEmpty(""))>);
static_assert(kReadOnly<decltype(DB::Tutorial(""))>);
static_assert(kReadOnly<decltype(DB::MountLocation(""))>);
static_assert(kReadOnly<decltype(DB::WorldMapRoute(""))>);
static_assert(kReadOnly<decltype(DB::WorldMapRouteByMountain(""))>);

// Process-wide on purpose: the master data is installed once at start-up and only read after,
// by every game and simulated world alike (no context owns it).
std::shared_ptr<MstCard>& Holder() {
  static std::shared_ptr<MstCard> data;
  return data;
}

// Stands in until Install has run, so lookups miss instead of following a null pointer.
const MstCard& EmptyTables() {
  static const MstCard kEmpty;
  return kEmpty;
}

const MstCard& Tables() { return DB::Data() != nullptr ? *DB::Data() : EmptyTables(); }

template <typename R, typename Pred>
const R* FindFirst(const std::vector<R>& list, Pred pred) {
  for (const R& r : list) {
    if (pred(r)) return &r;
  }
  return nullptr;
}

// Bumped by every Install, so an index never outlives the tables it was built from.
uint64_t& Generation() {
  // Address and size alone cannot tell a new table from the old one, since freed storage may be
  // reused for a table of equal length.
  static uint64_t g = 0;
  return g;
}

// Key -> the positions of a table's records with that key, in table order, built once from the
// installed table and again when the table was replaced or resized. Installed tables are not
// edited by the game, but tests reuse them: a hit is checked against the record's own key and a
// miss against the table (misses are rare and logged), and either finding builds anew.
template <typename R, typename K>
class TableIndex {
 public:
  using KeyOf = K (*)(const R&);
  // For string_view keys the function must return a view into the record, never into a temporary,
  // because the index keeps it.
  explicit TableIndex(KeyOf key) : mKey(key) {}

  const R* First(const std::vector<R>& table, const K& key) {
    if constexpr (std::is_same_v<K, int>) {
      // Enum keys: the first position straight from an array, checked against its record.
      if (mGeneration == Generation() && mStore == table.data() && mCount == table.size() && key >= 0 &&
          static_cast<size_t>(key) < mDenseFirst.size()) {
        // An entry of -1 or a record whose key has changed falls through to Positions, which
        // decides and rebuilds if needed.
        const int32_t i = mDenseFirst[static_cast<size_t>(key)];
        if (i >= 0 && mKey(table[static_cast<size_t>(i)]) == key) return &table[static_cast<size_t>(i)];
      }
    }
    const std::vector<uint32_t>* at = Positions(table, key);
    // Build creates a list only by appending to it, so a list that is found has a front, and that
    // is the earliest record.
    return at != nullptr ? &table[at->front()] : nullptr;
  }
  const std::vector<uint32_t>* Positions(const std::vector<R>& table, const K& key) {
    // This must come before Find: once a table is replaced, the string_view keys in the map may
    // point into freed storage, and Build drops them.
    if (mGeneration != Generation() || mStore != table.data() || mCount != table.size()) Build(table);
    const std::vector<uint32_t>* at = Find(key);
    // A hit whose records all still carry the key, or a miss the table confirms, is final.
    // Confirming a miss scans the whole table.
    if (at != nullptr ? Holds(table, *at, key) : !InTable(table, key)) return at;
    Build(table);
    return Find(key);
  }

 private:
  const std::vector<uint32_t>* Find(const K& key) const {
    auto it = mPositions.find(key);
    return it != mPositions.end() ? &it->second : nullptr;
  }
  bool Holds(const std::vector<R>& table, const std::vector<uint32_t>& at, const K& key) const {
    for (uint32_t i : at) {
      if (i >= table.size() || !(mKey(table[i]) == key)) return false;
    }
    return true;
  }
  bool InTable(const std::vector<R>& table, const K& key) const {
    for (const R& r : table) {
      if (mKey(r) == key) return true;
    }
    return false;
  }
  // Positions are appended in table order, which is what makes the earlier of two equal keys win.
  // For keys 3, 5, 3 the map holds 3: {0, 2} and 5: {1}, and the dense array becomes -1, -1, -1,
  // 0, -1, 1. The three values stored at the end mark which table this index describes.
  void Build(const std::vector<R>& table) {
    mPositions.clear();
    for (size_t i = 0; i < table.size(); ++i) mPositions[mKey(table[i])].push_back(static_cast<uint32_t>(i));
    if constexpr (std::is_same_v<K, int>) {
      mDenseFirst.clear();
      for (const auto& [key, at] : mPositions) {
        if (key < 0 || key >= kDenseKeys) continue;  // such a key is still found through the map
        if (static_cast<size_t>(key) >= mDenseFirst.size()) mDenseFirst.resize(static_cast<size_t>(key) + 1, -1);
        mDenseFirst[static_cast<size_t>(key)] = static_cast<int32_t>(at.front());
      }
    }
    mGeneration = Generation();
    mStore = table.data();
    mCount = table.size();
  }

  // Caps the dense array at 65536 entries, so one huge key cannot make it grow without limit.
  static constexpr int kDenseKeys = 1 << 16;

  KeyOf mKey;
  std::unordered_map<K, std::vector<uint32_t>> mPositions;  // string_view keys point into the table
  std::vector<int32_t> mDenseFirst;  // int keys: the first position by key, -1 for none
  // Differs from the starting generation 0, so the first lookup builds the index.
  uint64_t mGeneration = ~0ull;
  const R* mStore = nullptr;
  size_t mCount = 0;
};

template <typename R>
std::string_view LabelOf(const R& r) {
  return r.Label;
}
template <typename R>
int TypeOf(const R& r) {
  return static_cast<int>(r.Type);
}

template <typename R, typename Key>
const R* ByType(const std::vector<R>& list, Key key, const char* table) {
  // There is one index for each pair of record and key type, shared by all calls with that pair.
  // Passing two different tables of the same record type would make it rebuild at every switch
  // between them.
  static TableIndex<R, int> index(&TypeOf<R>);
  const R* r = index.First(list, static_cast<int>(key));
  if (r == nullptr) Log::Error(std::string(table) + " not found: " + EnumName(key));
  return r;
}

template <typename R>
const R* FirstLabel(const std::vector<R>& list, const std::string& label) {
  // The argument is only compared during the call; the stored keys come from the table, so a
  // temporary label is fine. A miss is not logged here, which leaves the choice to the caller.
  static TableIndex<R, std::string_view> index(&LabelOf<R>);
  return index.First(list, label);
}

template <typename R>
const R* ByLabel(const std::vector<R>& list, const std::string& label, const char* table) {
  const R* r = FirstLabel(list, label);
  if (r == nullptr) Log::Error(std::string(table) + " not found: " + label);
  return r;
}

}  // namespace

// Replacing the container releases the old one unless someone else holds it, and record pointers
// handed out earlier die with it. Raising the generation makes each index rebuild at its next use.
// Installing null brings back the state before loading.
void DB::Install(std::shared_ptr<MstCard> data) {
  Holder() = std::move(data);
  sData = Holder().get();
  ++Generation();
}

// Returns every match in table order; no match gives an empty list without a log line.
std::vector<const MstLevelEntity*> DB::Level(PlayerTypes iType, int iLevel) {
  std::vector<const MstLevelEntity*> out;
  for (const auto& l : Tables().Level) {
    if (l.Type == iType && l.Level == iLevel) out.push_back(&l);
  }
  return out;
}

const MstCardEntity* DB::Card(::alpenglow::Card::Type iType) { return ByType(Tables().Card, iType, "Card"); }

const MstHelpEntity* DB::Help(HelpTextType iType) {
  static TableIndex<MstHelpEntity, int> index(&TypeOf<MstHelpEntity>);
  const MstHelpEntity* r = index.First(Tables().Help, static_cast<int>(iType));
  if (r == nullptr) Log::Error(EnumName(iType) + " : Help is not found");
  return r;
}

const MstGearEntity* DB::Gear(::alpenglow::Gear::Type iType) { return ByType(Tables().Gear, iType, "Gear"); }

const MstGearEntity* DB::Gear(::alpenglow::Gear::SpecialType iType) {
  // A separate index, because ByType is tied to the Type field. Gears sharing a special type
  // resolve to the first in the table.
  static TableIndex<MstGearEntity, int> index([](const MstGearEntity& g) { return static_cast<int>(g.SPType); });
  const MstGearEntity* r = index.First(Tables().Gear, static_cast<int>(iType));
  if (r == nullptr) Log::Error("Gear not found by special type: " + EnumName(iType));
  return r;
}

const MstAutoGearEntity* DB::AutoGear(AutoGearType iType) { return ByType(Tables().AutoGear, iType, "AutoGear"); }

const MstEnemyEntity* DB::Enemy(const std::string& iLabel) { return ByLabel(Tables().Enemy, iLabel, "Enemy"); }

std::vector<const MstEnemyEntity*> DB::Enemys(const std::string& iPrefix) {
  std::vector<const MstEnemyEntity*> out;
  for (const auto& e : Tables().Enemy) {
    // Tests for a prefix: with "ice", the labels "ice" and "ice_1" match but "ic" does not. An
    // empty prefix matches every enemy.
    if (e.Label.compare(0, iPrefix.size(), iPrefix) == 0) out.push_back(&e);
  }
  return out;
}

const MstEnemyAtkEntity* DB::EnemyAtk(EnemyAttack::Type iType) { return ByType(Tables().EnemyAtk, iType, "EnemyAtk"); }

std::vector<const MstEnemyDeckEntity*> DB::EnemyDeck(const std::string& iLabel) {
  // Uses Positions rather than First because one label may cover several records, and all of them
  // are returned in table order. The position list belongs to the index, so it is read at once and
  // not kept.
  static TableIndex<MstEnemyDeckEntity, std::string_view> index(&LabelOf<MstEnemyDeckEntity>);
  std::vector<const MstEnemyDeckEntity*> out;
  const std::vector<MstEnemyDeckEntity>& table = Tables().EnemyDeck;
  if (const std::vector<uint32_t>* at = index.Positions(table, iLabel)) {
    out.reserve(at->size());
    for (uint32_t i : *at) out.push_back(&table[i]);
  }
  return out;
}

const MstMountainEntity* DB::Mountain(const std::string& iLabel) { return ByLabel(Tables().Mountain, iLabel, "Mountain"); }
const MstBgmRoundEntity* DB::BgmRound(const std::string& iLabel) { return ByLabel(Tables().BgmRound, iLabel, "BgmRound"); }
const MstBgmSetEntity* DB::BgmSet(const std::string& iLabel) { return ByLabel(Tables().BgmSet, iLabel, "BgmSet"); }
const MstMusicRoomEntity* DB::MusicRoom(const std::string& iLabel) {
  return ByLabel(Tables().MusicRoom, iLabel, "MusicRoom");
}
const MstColorEntity* DB::Color(FontColorType iType) { return ByType(Tables().Color, iType, "Color"); }
const MstConditionEntity* DB::Condition(::alpenglow::Condition::Type iType) {
  return ByType(Tables().Condition, iType, "Condition");
}

std::string DB::Text(const std::string& iLabel) {
  const MstTextEntity* t = FirstLabel(Tables().Text, iLabel);
  if (t == nullptr) {
    Log::Debug("Text: no text " + iLabel);
    return "";
  }
  return t->GetText();
}

std::string DB::TextOrEmpty(const std::string& iLabel) {
  const MstTextEntity* t = FirstLabel(Tables().Text, iLabel);
  // A caller cannot tell a missing key from a record whose text is empty.
  return t != nullptr ? t->GetText() : std::string();
}

const MstTutorialEntity* DB::Tutorial(const std::string& iLabel) {
  // A missing tutorial is answered with null and no log line, unlike the lookups through ByLabel.
  return FirstLabel(Tables().Tutorial, iLabel);
}

const MstMountLocationEntity* DB::MountLocation(const std::string& iLabel) {
  return ByLabel(Tables().MountLocation, iLabel, "MountLocation");
}

const MstWorldMapRoute* DB::WorldMapRoute(const std::string& iLabel) {
  const MstWorldMapRoute* r = FirstLabel(Tables().WorldMapRoute, iLabel);
  if (r == nullptr) Log::Debug("存在しないルート " + iLabel);
  return r;
}

const MstWorldMapRoute* DB::WorldMapRouteByMountain(const std::string& iMountain) {
  // A route can match through any of three fields, which an index with one key per record cannot
  // express, so this scans and takes the first route in table order.
  const MstWorldMapRoute* r = FindFirst(Tables().WorldMapRoute, [&iMountain](const MstWorldMapRoute& x) {
    return x.Mountain1 == iMountain || x.Mountain2 == iMountain || x.Mountain3 == iMountain;
  });
  if (r == nullptr) Log::Debug("ルートに所属しないヤマ " + iMountain);
  return r;
}

}  // namespace alpenglow

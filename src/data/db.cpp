#include "data/db.h"

#include "core/log.h"
#include "data/enums.h"

namespace alpenglow {
namespace {

std::shared_ptr<MstCard>& Holder() {
  static std::shared_ptr<MstCard> data;
  return data;
}

const MstCard& Tables() {
  static const MstCard kEmpty;
  return Holder() ? *Holder() : kEmpty;
}

template <typename R, typename Pred>
const R* FindFirst(const std::vector<R>& list, Pred pred) {
  for (const R& r : list) {
    if (pred(r)) return &r;
  }
  return nullptr;
}

template <typename R, typename Key>
const R* ByType(const std::vector<R>& list, Key key, const char* table) {
  const R* r = FindFirst(list, [key](const R& x) { return x.Type == key; });
  if (r == nullptr) Log::Error(std::string(table) + " not found: " + EnumName(key));
  return r;
}

template <typename R>
const R* ByLabel(const std::vector<R>& list, const std::string& label, const char* table) {
  const R* r = FindFirst(list, [&label](const R& x) { return x.Label == label; });
  if (r == nullptr) Log::Error(std::string(table) + " not found: " + label);
  return r;
}

}  // namespace

void DB::Install(std::shared_ptr<MstCard> data) { Holder() = std::move(data); }

MstCard* DB::Data() { return Holder().get(); }

std::vector<const MstLevelEntity*> DB::Level(PlayerTypes iType, int iLevel) {
  std::vector<const MstLevelEntity*> out;
  for (const auto& l : Tables().Level) {
    if (l.Type == iType && l.Level == iLevel) out.push_back(&l);
  }
  return out;
}

const MstCardEntity* DB::Card(::alpenglow::Card::Type iType) { return ByType(Tables().Card, iType, "Card"); }

const MstHelpEntity* DB::Help(HelpTextType iType) {
  const MstHelpEntity* r = FindFirst(Tables().Help, [iType](const MstHelpEntity& h) { return h.Type == iType; });
  if (r == nullptr) Log::Error(EnumName(iType) + " : Help is not found");
  return r;
}

MstGearEntity* DB::Gear(::alpenglow::Gear::Type iType) {
  return const_cast<MstGearEntity*>(ByType(Tables().Gear, iType, "Gear"));
}

MstGearEntity* DB::Gear(::alpenglow::Gear::SpecialType iType) {
  const MstGearEntity* r = FindFirst(Tables().Gear, [iType](const MstGearEntity& g) { return g.SPType == iType; });
  if (r == nullptr) Log::Error("Gear not found by special type: " + EnumName(iType));
  return const_cast<MstGearEntity*>(r);
}

MstAutoGearEntity* DB::AutoGear(AutoGearType iType) {
  return const_cast<MstAutoGearEntity*>(ByType(Tables().AutoGear, iType, "AutoGear"));
}

const MstEnemyEntity* DB::Enemy(const std::string& iLabel) { return ByLabel(Tables().Enemy, iLabel, "Enemy"); }

std::vector<const MstEnemyEntity*> DB::Enemys(const std::string& iPrefix) {
  std::vector<const MstEnemyEntity*> out;
  for (const auto& e : Tables().Enemy) {
    if (e.Label.compare(0, iPrefix.size(), iPrefix) == 0) out.push_back(&e);
  }
  return out;
}

const MstEnemyAtkEntity* DB::EnemyAtk(EnemyAttack::Type iType) { return ByType(Tables().EnemyAtk, iType, "EnemyAtk"); }

std::vector<const MstEnemyDeckEntity*> DB::EnemyDeck(const std::string& iLabel) {
  std::vector<const MstEnemyDeckEntity*> out;
  for (const auto& d : Tables().EnemyDeck) {
    if (d.Label == iLabel) out.push_back(&d);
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
  const MstTextEntity* t = FindFirst(Tables().Text, [&iLabel](const MstTextEntity& x) { return x.Label == iLabel; });
  if (t == nullptr) {
    Log::Debug("Text: no text " + iLabel);
    return "";
  }
  return t->GetText();
}

std::string DB::TextOrEmpty(const std::string& iLabel) {
  const MstTextEntity* t = FindFirst(Tables().Text, [&iLabel](const MstTextEntity& x) { return x.Label == iLabel; });
  return t != nullptr ? t->GetText() : std::string();
}

const MstTutorialEntity* DB::Tutorial(const std::string& iLabel) {
  return FindFirst(Tables().Tutorial, [&iLabel](const MstTutorialEntity& x) { return x.Label == iLabel; });
}

const MstMountLocationEntity* DB::MountLocation(const std::string& iLabel) {
  return ByLabel(Tables().MountLocation, iLabel, "MountLocation");
}

const MstWorldMapRoute* DB::WorldMapRoute(const std::string& iLabel) {
  const MstWorldMapRoute* r = FindFirst(Tables().WorldMapRoute, [&iLabel](const MstWorldMapRoute& x) { return x.Label == iLabel; });
  if (r == nullptr) Log::Debug("存在しないルート " + iLabel);
  return r;
}

const MstWorldMapRoute* DB::WorldMapRouteByMountain(const std::string& iMountain) {
  const MstWorldMapRoute* r = FindFirst(Tables().WorldMapRoute, [&iMountain](const MstWorldMapRoute& x) {
    return x.Mountain1 == iMountain || x.Mountain2 == iMountain || x.Mountain3 == iMountain;
  });
  if (r == nullptr) Log::Debug("ルートに所属しないヤマ " + iMountain);
  return r;
}

}  // namespace alpenglow

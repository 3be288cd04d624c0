#pragma once
// The whole game headless with a few records of the test's own added to the shipped data
// (mountains, levels, texts), for driving the deal, camp and result screens as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/game_runner.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "sound/sound_manager.h"

namespace alpenglow::testing {

class FlowGame {
 public:
  explicit FlowGame(const std::string& name) : runner_(FreshFolder("flow_" + name)) {
    // Room for the test's records, so the ones the drivers point at never move.
    if (DB::Data() != nullptr) {
      MstCard& d = Tables();
      d.Mountain.reserve(d.Mountain.size() + 16);
      d.Level.reserve(d.Level.size() + 32);
      d.Text.reserve(d.Text.size() + 32);
    }
    runner_.RunFrames(2);
    SoundManager::Inst().ClearHistory();
  }

  // The game's installed tables, for the test to add its own records to (the game hands them
  // out read-only and never writes them).
  static MstCard& Tables() { return const_cast<MstCard&>(*DB::Data()); }

  bool started() const { return runner_.started() && PublicData::Inst() != nullptr; }
  GameRunner& runner() { return runner_; }
  PublicData& pd() { return *PublicData::Inst(); }
  PlayerStatus& ps() { return pd().GetPlayerStatus(); }
  SaveData& save() { return pd().MutableSaveData(); }

  MstMountainEntity& AddMountain(const std::string& label, int deal, int addChoice = 0) {
    MstMountainEntity m;
    m.Label = label;
    m.Group = "0";
    m.Deal = deal;
    m.AddChoice = addChoice;
    m.Enemy = label;
    m.Name = m.Name_en = "Mount " + label;
    m.CampRound0 = 3;
    m.CampRound1 = m.CampRound2 = m.CampRound3 = -1;
    return Tables().Mountain.emplace_back(m);
  }
  void AddText(const std::string& label, const std::string& text) {
    MstTextEntity t;
    t.Label = label;
    t.Text = t.Text_en = text;
    Tables().Text.push_back(t);
  }
  // The pages "<label>_0", "<label>_1", ... of a talk, replacing the shipped ones; no pages
  // removes the talk's texts.
  void SetTalk(const std::string& label, const std::vector<std::string>& pages) {
    std::erase_if(Tables().Text, [&](const MstTextEntity& t) { return t.Label.rfind(label + "_", 0) == 0; });
    for (size_t i = 0; i < pages.size(); ++i) AddText(label + "_" + std::to_string(i), pages[i]);
  }
  void AddLevel(PlayerTypes type, int level, int exp, Card::Type card, Gear::Type gear = Gear::Type::None) {
    MstLevelEntity l;
    l.Type = type;
    l.Level = level;
    l.Exp = exp;
    l.CardType = card;
    l.GearType = gear;
    Tables().Level.push_back(l);
  }

  // A fresh climb of the mountain, as the world map starts one.
  void StartClimb(const std::string& label) {
    pd().SetMountainLabel(label);
    pd().MountainReset();
  }
  bool Open(Util::Scenes scene) {
    Util::ChangeScene(scene);
    return runner_.RunUntilScene(Util::SceneName(scene), 10);
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 1200) { return runner_.RunUntil(done, frames); }
  void RunFrames(int n) { runner_.RunFrames(n); }
  std::string scene() { return runner_.scene(); }

 private:
  GameRunner runner_;
};

inline int CountIn(const std::vector<Card::Type>& pile, Card::Type t) {
  return static_cast<int>(std::count(pile.begin(), pile.end(), t));
}

}  // namespace alpenglow::testing

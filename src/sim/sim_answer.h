#pragma once
// Answers whatever choice a climb has open right now (the deal, the camp, the battle's command,
// its windows, the result screen, the world map) with a bot, through the same doors as the widgets. The
// simulator calls it before every frame; a script's `bot` step lets it play in the real game.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "data/enum_decls.h"

namespace alpenglow {

class PublicData;
class SimBot;
class PlayerStatus;
class DealSequence;
class CampSequence;
class BattleSequencer;
class WorldMapSequence;

class SimAnswerer {
 public:
  // The bot draws from its own random source seeded here, never the game's.
  SimAnswerer(PublicData& iPd, SimBot& iBot, uint64_t iSeed);

  // Answers every choice that is open now; true when it answered something.
  bool Answer();
  // Only the battle's tutorial pages (a script lets the player act otherwise); true when it
  // turned one.
  bool AnswerPages();
  // The open choices by name, for a report of a climb that got stuck.
  std::vector<std::string> OpenWindows() const;

  // Called with every attack card the bot plays, and with every item card it uses.
  std::function<void(Card::Type)> onAttackCard;
  std::function<void(Card::Type)> onItemCard;

 private:
  bool AnswerDeal(DealSequence& d, PlayerStatus& ps);
  bool AnswerCamp(CampSequence& c, PlayerStatus& ps);
  bool AnswerBattle(BattleSequencer& b, PlayerStatus& ps);
  // The next mountain the climber has not cleared, else the last one.
  bool AnswerWorldMap(WorldMapSequence& iMap);

  PublicData& mPd;
  SimBot& mBot;
  Random mRandom;
  std::vector<int> mUsable;
};

}  // namespace alpenglow

/*
 * Records a climb and plays one back. The start of a climb is copied into the shared
 * ClimbRecorder, and the end turns that recording into a replay file and, for a finished climb, a
 * history record. The recorder and the OfferTally carry the state between the two calls, so a
 * start has to come before a finish, and a finish without a running recording returns "". Playback
 * goes the other way: ApplyReplayStart fills the run, the climb reset follows, and
 * ApplyReplayShortcut then changes what that reset set up.
 */
#include "progress/climb_replay.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "battle/player_status.h"
#include "core/log.h"
#include "data/card_names.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/gear_enums.h"
#include "progress/history/offer_tally.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"

namespace alpenglow {

void StartClimbRecording(const PublicData& iRun) {
  const SaveData& save = iRun.GetSaveData();
  Replay r;
  r.climber = save.PlayerType;
  r.mountain = iRun.MountainLabel();
  // A negative level is recorded as 0, so ApplyReplayStart gets a level of 0 or more from such a
  // recording.
  r.challenge = std::max(0, static_cast<int>(save.ChallengeCurrent()));
  r.seed = iRun.ClimbSeed();
  r.save = save;
  ClimbRecorder::Inst().Begin(std::move(r));
  // The tally restarts together with the recording, so the offers ClimbRecordOf reads at the end
  // belong to this climb.
  OfferTally::Inst().Reset();
}

namespace {

std::string HistoryDateNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
  return buf;
}

// Error and Stuck give nullopt, which makes FinishClimbRecording write the replay without a
// history entry. With no default label, a compiler that checks enum switches can point out a new
// kind that has no case here.
std::optional<ClimbOutcome> OutcomeOf(ReplayEndKind k) {
  switch (k) {
    case ReplayEndKind::Cleared: return ClimbOutcome::Cleared;
    case ReplayEndKind::Lost: return ClimbOutcome::Lost;
    case ReplayEndKind::GaveUp: return ClimbOutcome::GaveUp;
    case ReplayEndKind::Error:
    case ReplayEndKind::Stuck: break;
  }
  return std::nullopt;
}

}  // namespace

// Reads the run and the offer tally as they are now, so call it before the next
// StartClimbRecording resets the tally.
ClimbRecord ClimbRecordOf(PublicData& iRun, const Replay& iReplay, ClimbOutcome iOutcome, int iScore) {
  const PlayerStatus& ps = iRun.GetPlayerStatus();
  ClimbRecord c;
  c.date = HistoryDateNow();
  c.climber = EnumName(iReplay.climber);
  c.mountain = iReplay.mountain;
  c.challenge = iReplay.challenge;
  c.result = iOutcome;
  c.height = iRun.Height();
  c.score = iScore;
  c.rounds = iRun.Round();
  // The cards are spread over four piles when a climb ends. A card held in three copies is listed
  // three times, whichever piles they lie in.
  for (const auto* pile : {&ps.Deck, &ps.CardHand, &ps.CardUsed, &ps.CardTrash}) {
    for (Card::Type t : *pile) c.deck.push_back(EnumName(t));
  }
  for (Gear::Type g : ps.Gears) c.gears.push_back(EnumName(g));
  c.taken = OfferTally::Inst().taken();
  c.skipped = OfferTally::Inst().skipped();
  for (const auto& [card, n] : ps.DicUseCards) c.played[EnumName(card)] = n;
  return c;
}

std::string FinishClimbRecording(PublicData& iRun, ReplayEndKind iKind, int iScore, const std::string& iNote) {
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (!rec.recording()) return "";
  const ReplayEnd end{iKind, iRun.Round(), iRun.Height(), iScore, iNote};
  // Without a folder the recording is still closed, but neither a replay nor a history entry is
  // written.
  if (rec.folder().empty()) {
    rec.Finish(end);
    return "";
  }
  std::string error;
  const std::string path = rec.FinishAndWrite(end, error);
  if (path.empty()) {
    Log::Warning("Replay of the climb not written: " + error);
  } else {
    Log::Info("Replay of the climb: " + path);
  }
  // This does not depend on the replay having been written: if that failed, the climb still enters
  // the history, with an empty replay name.
  if (const std::optional<ClimbOutcome> outcome = OutcomeOf(iKind)) {
    ClimbRecord record = ClimbRecordOf(iRun, rec.last(), *outcome, iScore);
    // The folder part has to go: ReadRecord refuses a replay name holding a slash, and one refused
    // climb makes the whole history unreadable at the next load.
    record.replay = path.empty() ? "" : std::filesystem::path(path).filename().string();
    std::string historyError;
    if (!AppendClimbRecord(rec.folder(), record, historyError)) {
      Log::Error("The climb was not added to the history: " + historyError);
    }
  }
  return path;
}

std::string WriteErrorReplay(const PublicData& iRun, const std::string& iWhat, const std::string& iFolder) {
  ClimbRecorder& rec = ClimbRecorder::Inst();
  if (!rec.recording()) return "";
  // The recording is ended before the folder is looked at, so an empty folder closes it too. The
  // score is set to 0 because the climb was not scored.
  const Replay r = rec.Finish({ReplayEndKind::Error, iRun.Round(), iRun.Height(), 0, iWhat});
  if (iFolder.empty()) return "";
  std::string error;
  const std::string path = WriteReplayFile(iFolder, r, ClimbRecorder::kReplaysKept, error);
  if (path.empty()) {
    Log::Error("The replay of the climb that stopped was not written: " + error);
  } else {
    Log::Error("The climb stopped on an error; its replay: " + path);
  }
  return path;
}

// Checks the mountain first, then the deck up to the first unknown card. A replay without a
// shortcut deck passes the second check, and the cards within its save are not looked at.
std::string ReplayStartProblem(const Replay& iReplay) {
  if (DB::Mountain(iReplay.mountain) == nullptr) {
    return "the replay climbs \"" + iReplay.mountain + "\", which this game's data does not have";
  }
  for (Card::Type c : iReplay.deck) {
    if (DB::Card(c) == nullptr) return "the replay's deck holds " + EnumName(c) + ", which this game's data does not have";
  }
  return "";
}

// An empty deck keeps the climber's usual cards while the round is still set. Of the piles, just
// Deck and Deck_Picked are emptied here, which is why the departure's reset has to come first.
void SetClimbShortcut(PublicData& ioRun, const std::vector<Card::Type>& iDeck, int iRound) {
  if (!iDeck.empty()) {
    PlayerStatus& ps = ioRun.GetPlayerStatus();
    ps.Deck.clear();
    ps.Deck_Picked.clear();
    for (Card::Type c : iDeck) ps.GainCard(c, CardSource::StartDeck);
    ps.ShuffleDeck(false);
  }
  ioRun.SetRound(iRound);
  ClimbRecorder::Inst().NoteShortcut(iDeck, iRound);
}

// With no deck and round 0 the run is left alone. A deck with round 0 replaces the cards but
// returns false; round 3 returns true, with or without a deck.
bool ApplyReplayShortcut(PublicData& ioRun, const Replay& iReplay) {
  if (iReplay.deck.empty() && iReplay.round == 0) return false;
  SetClimbShortcut(ioRun, iReplay.deck, iReplay.round);
  return iReplay.round > 0;
}

void ApplyReplayStart(PublicData& ioRun, const Replay& iReplay) {
  SaveData& save = ioRun.MutableSaveData();
  // The whole save is replaced first, because the lines below overwrite fields inside it. In the
  // other order the recorded climber and level would be lost.
  save = iReplay.save;
  save.LanguageSelected = true;
  save.PlayerType = iReplay.climber;
  save.player_difficulty[iReplay.climber].Current = static_cast<ChallengeLevels>(iReplay.challenge);
  ioRun.SetMountainLabel(iReplay.mountain);
  ioRun.SetClimbSeed(iReplay.seed);
}

}  // namespace alpenglow

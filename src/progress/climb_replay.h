#pragma once
// The run state's side of replays: a climb's recording starts where the climb is decided (the
// world map, the title's first climb, the `--climb` shortcut, the simulator) and ends where it is
// scored (the result screen, after a loss or at the summit), which writes the file.
#include <string>

#include "progress/history/climb_history.h"
#include "progress/replay/replay.h"

namespace alpenglow {

class PublicData;

// Starts recording the run's climb: its mountain, climber, challenge level, the seed its rules
// started from (call after the climb reset) and the save as it stands (call before the try is
// counted: a replay counts it again).
void StartClimbRecording(const PublicData& iRun);

// Ends the recording and writes the replay into the data folder's "replays" folder (when the
// recorder has a folder); the log names the file. A cleared, lost or given-up climb is added to
// the climb history there too. Returns the replay's path ("" when none was written).
std::string FinishClimbRecording(PublicData& iRun, ReplayEndKind iKind, int iScore, const std::string& iNote = "");

// The history record of the run's climb as it stands (date, deck, gears, offers, plays…).
ClimbRecord ClimbRecordOf(PublicData& iRun, const Replay& iReplay, ClimbOutcome iOutcome, int iScore);

// A climb stopped by an error: the replay as far as it went, ended as "error" with what happened,
// written into `iFolder` (the log's folder, so a report carries both); the log line names the
// file. Returns the path ("" when nothing was being recorded or it could not be written).
std::string WriteErrorReplay(const PublicData& iRun, const std::string& iWhat, const std::string& iFolder);

// A replay's start put into the run state: the save, climber and challenge level, the mountain,
// and the seed of the next climb reset.
void ApplyReplayStart(PublicData& ioRun, const Replay& iReplay);

// "" when this game's data can play the replay's start, else why not (the mountain, a card of
// its deck the tables do not have).
std::string ReplayStartProblem(const Replay& iReplay);

// The developers' shortcut of a climb (`--climb … --deck`, `--round`), after the departure's
// reset: the deck replaces the climber's usual one (shuffled as a start deck is), the climb
// begins at that round; the recording notes both, so the climb's replay begins the same.
void SetClimbShortcut(PublicData& ioRun, const std::vector<Card::Type>& iDeck, int iRound);

// A replay's shortcut put into the run, after ApplyReplayStart and the departure; true when the
// climb begins at a round's battle (the battle scene opens instead of the departure's).
bool ApplyReplayShortcut(PublicData& ioRun, const Replay& iReplay);

}  // namespace alpenglow

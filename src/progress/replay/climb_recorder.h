#pragma once
// The replay of the climb being played, written down as it goes: the climb's start (seed, save,
// mountain…) when it sets off, every choice the player makes (the drivers report them where they
// carry them out, whether a tap, a key, a script or a bot made them), and its end. Once the
// climb has ended the replay is written whole into the data folder's "replays" folder (a
// temporary file and a rename), and only the newest kReplaysKept files are kept there.
//
// One recording at a time per process; choices reported while none runs are dropped.
#include <string>

#include "progress/replay/replay.h"

namespace alpenglow {

class ClimbRecorder {
 public:
  static constexpr int kReplaysKept = 50;
  static ClimbRecorder& Inst();

  // The game's version and data asset digest every replay carries (set once at start-up).
  void SetIdentity(std::string iVersion, std::string iDataDigest);
  const std::string& version() const { return mVersion; }
  const std::string& data_digest() const { return mData; }

  // A new recording (the previous one, unfinished, is dropped). version/data are filled in.
  void Begin(Replay iStart);
  bool recording() const { return mRecording; }
  void Note(ReplayPlace iPlace, const std::string& iChoice);
  // The developers' shortcut the climb began with (its deck, its round), noted once it is set.
  void NoteShortcut(std::vector<Card::Type> iDeck, int iRound);
  // Ends the recording; the replay is what was recorded. Nothing is written.
  Replay Finish(const ReplayEnd& iEnd);
  // While recording: the replay as it stands, without an end (for the error path).
  const Replay& current() const { return mReplay; }

  // Where replays go ("" : they are kept in memory only, e.g. in tests).
  void SetFolder(std::string iDataFolder) { mFolder = std::move(iDataFolder); }
  const std::string& folder() const { return mFolder; }
  // Finish, then write into the folder; the written path, or "" with `error` set (also when no
  // folder is set or nothing was recorded).
  std::string FinishAndWrite(const ReplayEnd& iEnd, std::string& error);
  // The last replay finished (written or not).
  const Replay& last() const { return mLast; }
  const std::string& last_path() const { return mLastPath; }

 private:
  std::string mVersion = "0";
  std::string mData = "0";
  std::string mFolder;
  bool mRecording = false;
  Replay mReplay;
  Replay mLast;
  std::string mLastPath;
};

// Writes a replay into `iFolder` (made when missing) under a new name made of the local time, the
// climber's mountain and the seed, then removes the oldest replay files beyond `iKeep`. The
// path written, or "" with `error`.
std::string WriteReplayFile(const std::string& iFolder, const Replay& iReplay, int iKeep, std::string& error);

// The replays folder of a data folder.
std::string ReplayFolderOf(const std::string& iDataFolder);

// Lower-case hex SHA-256 of a file's bytes ("" when it cannot be read).
std::string FileDigest(const std::string& iPath);

}  // namespace alpenglow

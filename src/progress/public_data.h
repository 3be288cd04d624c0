#pragma once
// The run state: the one object that carries the game between scenes. It owns the save record
// and the climber's state, holds the current climb (mountain, round, height), starts the
// game-wide services and reloads the save whenever the title is entered.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/climb_context.h"
#include "core/random.h"
#include "engine/component.h"
#include "progress/save_data.h"
#include "progress/save_results.h"

namespace alpenglow {

class PlayerStatus;
class SaveSystem;

// A decided card: its position in the hand and its type; cleared to (-1, None).
struct CardSelected {
  int Index = -1;
  Card::Type CardType{};  // None
  void Set(int iIndex, Card::Type iCardType) {
    Index = iIndex;
    CardType = iCardType;
  }
  void Set(const CardSelected& other) { *this = other; }
  void Clear() { *this = CardSelected{}; }
};

class PublicData : public engine::Component {
 public:
  // Where the save lives; set before the object wakes (the game passes its data folder).
  static void SetDataFolder(std::string folder);
  static const std::string& DataFolder();

  static PublicData* Inst();

  PublicData();
  ~PublicData() override;

  const SaveData& GetSaveData() const { return mSaveData; }
  SaveData& MutableSaveData() { return mSaveData; }
  PlayerStatus& GetPlayerStatus() { return *mPlayerStatus; }
  ClimbContext& Climb() { return mClimb; }

  // Writes the save record; the save notice tells the player how it went. False (logged) when it
  // failed: the previous good file stays, and the next save tries again.
  bool Save();
  // While a replay is watched its climb runs on this run state: saves are held (nothing is
  // written, Save answers true) until the player's own save is put back.
  void HoldSaves(bool iHold) { mSavesHeld = iHold; }
  bool SavesHeld() const { return mSavesHeld; }
  // Replaces the save record from the file (reset in place without one).
  SaveLoadResult Load();
  void TitleReset();
  // Starts a climb: the rules' generator is seeded afresh (see SetClimbSeed), then the climber
  // and the climb's numbers are reset.
  void MountainReset();

  // The seed every climb's rules start from (the command line's --seed, the simulator's climb
  // seed); unset, each climb takes one from the clock. Either way the log names it.
  void SetClimbSeed(std::optional<uint64_t> iSeed) { mFixedSeed = iSeed; }
  // The seed the current climb's rules started from, and their generator.
  uint64_t ClimbSeed() const { return mClimbSeed; }
  Random& RulesRandom() { return mRules; }
  // The drivers' choices of what is heard and shown (music, talk lines, poses), seeded from the
  // climb's seed: the same in a window and headless, and never a draw of the rules. Widgets
  // draw their own looks from Random::Looks().
  Random& ShowRandom() { return mShow; }

  // Runs after every save, written or not (the save notice shows itself through this).
  void SetOnSaved(std::function<void(const SaveWriteResult&)> on_saved) { on_saved_ = std::move(on_saved); }

  // A damaged save found by the last load, for the game to tell the player once.
  std::optional<SaveLoadResult> TakeSaveNotice();
  bool HasSaveNotice() const { return mSaveNotice.has_value(); }

  int GetBgmPosition(const std::string& iCueName) const;
  void SetBgmPosition(const std::string& iCueName, float iPosition);

  void DecideCard(int iIndex, Card::Type iType);
  void RequestObject(const std::string& iPath);
  const std::string& PendingObjectRequest() const { return mPendingRequest; }

  // The climb.
  const std::string& MountainLabel() const { return mClimb.MountainLabel; }
  void SetMountainLabel(std::string v) { mClimb.MountainLabel = std::move(v); }
  int Round() const { return mClimb.Round; }
  void SetRound(int v) { mClimb.Round = v; }
  int Height() const { return mClimb.Height; }
  void SetHeight(int v) { mClimb.Height = v; }
  ::alpenglow::RouteDifficulty RouteDifficulty() const { return mClimb.RouteDifficulty; }
  void SetRouteDifficulty(::alpenglow::RouteDifficulty v) { mClimb.RouteDifficulty = v; }

  int DoubleBossPhase = 0;
  float PlayElapsed = 0.0f;
  bool IsAllCleared = false;
  // The climb was given up from the settings (scored as a loss, remembered as given up).
  bool IsGivenUp = false;
  bool PlayedEncountBgm = false;
  int TimeKey = 0;
  CardSelected DecidedCard;
  CardSelected LastUsedCard;
  int BgmType_Randomed = 0;
  bool DShowDebugWindow = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  SaveData mSaveData;
  // The save store of this run; it is the store's instance while this object lives.
  std::unique_ptr<SaveSystem> mStore;
  ClimbContext mClimb;
  // The rules' generator (ClimbContext::Rng points here), reseeded at every climb reset.
  Random mRules;
  Random mShow;
  std::optional<uint64_t> mFixedSeed;
  uint64_t mClimbSeed = 0;
  std::unique_ptr<PlayerStatus> mPlayerStatus;
  std::map<std::string, float> mDicBgmPositions;
  std::string mPendingRequest;
  std::optional<SaveLoadResult> mSaveNotice;
  bool mIsInst = false;
  bool mSavesHeld = false;
  std::function<void(const SaveWriteResult&)> on_saved_;
};

}  // namespace alpenglow

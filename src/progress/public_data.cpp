#include "progress/public_data.h"

#include <chrono>

#include "battle/player_status.h"
#include "core/game_context.h"
#include "core/log.h"
#include "core/random.h"
#include "core/seed_mix.h"
#include "data/db.h"
#include "data/msg.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "progress/config_system.h"
#include "progress/save_system.h"

namespace alpenglow {
namespace {

// Where the context's run state keeps its save ("." until a game or world sets it).
struct RunStateFolder {
  std::string path = ".";
};

int ClimbedHeight() {
  const PublicData* pd = PublicData::Inst();
  return pd != nullptr ? pd->Height() : 0;
}

// A climb seed from the clock when none was given: nanoseconds, mixed so close times differ.
uint64_t ClockSeed() {
  return SplitMix64(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace

void PublicData::SetDataFolder(std::string folder) { GameContext::Current().Get<RunStateFolder>().path = std::move(folder); }
const std::string& PublicData::DataFolder() { return GameContext::Current().Get<RunStateFolder>().path; }
PublicData* PublicData::Inst() { return engine::LiveView<PublicData>(); }

// Out of line: the climber's state and the save store are only declared in the header.
PublicData::PublicData() = default;
PublicData::~PublicData() = default;

void PublicData::Awake() {
  TimeKey = static_cast<int>(Random::Looks().Value() * 10000000.0f);
  if (!engine::ClaimLiveView(*this)) {
    // The first run state lives for the whole game; a second one removes itself.
    object().world().Destroy(&object());
    return;
  }
  mStore = std::make_unique<SaveSystem>(object().world().context().Get<RunStateFolder>().path);
  if (ConfigSystem::Resolutions().empty()) ConfigSystem::Initialize(1920, 1080);
  Msg::Initialize();

  mSaveData = SaveData{};
  mClimb = ClimbContext{};
  mClimb.MountainLabel = "A00";
  mClimb.Save = &mSaveData;
  mClimb.Rng = &mRules;
  DecidedCard.Clear();
  LastUsedCard.Clear();
  mDicBgmPositions.clear();
  mIsInst = true;
  SetClimbedHeightSource(&ClimbedHeight);
  TitleReset();
  object().world().MarkPersistent(&object());
  Log::Info("PublicData Initialized.");
}

void PublicData::OnDestroy() {
  if (!mIsInst) return;
  engine::ReleaseLiveView(*this);
  SetClimbedHeightSource(nullptr);
  mStore.reset();
}

void PublicData::Update() {
  // A request lives until this update; a second one before it is reported.
  mPendingRequest.clear();
}

bool PublicData::Save() {
  if (mSavesHeld) return true;
  SaveSystem* store = mStore.get();
  if (store == nullptr) {
    Log::Error("Save: the save store is not running");
    return false;
  }
  // The store writes the line of the save or of its failure.
  SaveWriteResult r = store->Save(mSaveData);
  if (on_saved_) on_saved_(r);
  return r.ok;
}

SaveLoadResult PublicData::Load() {
  SaveLoadResult r;
  if (SaveSystem* store = mStore.get()) {
    r = store->Load(mSaveData);
  } else {
    mSaveData.Reset();
  }
  if (r.NeedsNotice()) {
    Log::Error("Save file problem: " + r.reason + " [" + r.detail + "] kept aside as " + r.movedAsidePath);
    mSaveNotice = r;
  }
  return r;
}

std::optional<SaveLoadResult> PublicData::TakeSaveNotice() {
  std::optional<SaveLoadResult> n = std::move(mSaveNotice);
  mSaveNotice.reset();
  return n;
}

void PublicData::TitleReset() {
  Load();
  // Language, quality level, screen (the resolution index clamped, not written back), fast
  // mode and reduced motion.
  ConfigSystem::Apply(mSaveData.config_setting);
  mClimb.Round = 0;
  DoubleBossPhase = 0;
  mClimb.Height = 0;
  PlayElapsed = 0.0f;
  IsAllCleared = false;
  mPlayerStatus = std::make_unique<PlayerStatus>(mClimb);
  if (const MstCard* data = DB::Data()) {
    for (const MstCardEntity& c : data->Card) {
      if (c.Default) mSaveData.EnableCard(c.Type);
    }
    for (const MstGearEntity& g : data->Gear) {
      if (g.Default) mSaveData.EnableGear(g.Type);
    }
  }
}

void PublicData::MountainReset() {
  mClimbSeed = mFixedSeed ? *mFixedSeed : ClockSeed();
  mRules.Seed(mClimbSeed);
  mShow.Seed(~mClimbSeed);
  // The widgets' looks start from the seed too, so a climb played again looks the same.
  Random::Looks().Seed(mClimbSeed ^ 0x10065ull);
  Log::Info("Climb of " + mClimb.MountainLabel + " with seed " + std::to_string(mClimbSeed));
  mPlayerStatus->StartMountain();
  mClimb.Round = 0;
  DoubleBossPhase = 0;
  mClimb.Height = 0;
  IsAllCleared = false;
  IsGivenUp = false;
  PlayedEncountBgm = false;
  mDicBgmPositions.clear();
  BgmType_Randomed = mShow.Range(0, 14);
}

int PublicData::GetBgmPosition(const std::string& iCueName) const {
  if (iCueName.empty()) return 0;
  auto it = mDicBgmPositions.find(iCueName);
  return it == mDicBgmPositions.end() ? 0 : static_cast<int>(it->second);
}

void PublicData::SetBgmPosition(const std::string& iCueName, float iPosition) {
  if (iCueName.empty()) return;
  mDicBgmPositions[iCueName] = iPosition;
}

void PublicData::DecideCard(int iIndex, Card::Type iType) {
  DecidedCard.Set(iIndex, iType);
  LastUsedCard.Set(iIndex, iType);
}

void PublicData::RequestObject(const std::string& iPath) {
  if (!mPendingRequest.empty()) Log::Error("Already Requested " + mPendingRequest);
  mPendingRequest = iPath;
}

}  // namespace alpenglow

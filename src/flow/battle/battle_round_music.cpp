// The round's music: the music setting names the mountain whose round music plays, the round
// picks a set of up to three cues, and the first cue not heard yet in this save plays (else one
// of them at random), resumed where a won round left it.
#include <cstdio>

#include "core/log.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "progress/public_data.h"

namespace alpenglow {
namespace {

const MstBgmRoundEntity* RoundMusicRecord(const PublicData& pd) {
  const SaveData& save = pd.GetSaveData();
  if (save.BgmType == 0) {
    const MstMountainEntity* m = DB::Mountain(pd.MountainLabel());
    return m != nullptr ? DB::BgmRound(m->BgmRound) : nullptr;
  }
  const int k = save.BgmType == 1 ? pd.BgmType_Randomed : save.BgmType - 2;
  char label[16];
  std::snprintf(label, sizeof label, "%s%02d", save.PlayerType == PlayerTypes::Friend ? "B" : "A", k);
  const MstMountainEntity* m = DB::Mountain(label);
  return m != nullptr ? DB::BgmRound(m->BgmRound) : nullptr;
}

}  // namespace

void BattleSequencer::PlayBGM(bool /*iFade*/) {
  PublicData& pd = Pd();
  const MstBgmRoundEntity* round = RoundMusicRecord(pd);
  if (round == nullptr) return;
  const MstBgmSetEntity* set = DB::BgmSet(round->ForRound(pd.Round()));
  if (set == nullptr) return;
  std::vector<const std::string*> candidates;
  for (const std::string* c : {&set->A, &set->B, &set->C}) {
    if (!c->empty()) candidates.push_back(c);
  }
  if (candidates.empty()) {
    Log::Error("PlayBGM: the music set " + set->Label + " has no cue");
    return;
  }
  SaveData& save = pd.MutableSaveData();
  const std::string* cue = nullptr;
  for (const std::string* c : candidates) {
    if (!save.IsPlayedBgm(*c)) {
      cue = c;
      break;
    }
  }
  if (cue == nullptr) cue = candidates[static_cast<size_t>(pd.ShowRandom().Range(0, static_cast<int>(candidates.size())))];
  FlowPresentation& v = View();
  const int position = pd.GetBgmPosition(*cue);
  if (position > 0) {
    v.sound->PlayBgm(*cue, 0.5f, true, position);
  } else {
    v.sound->PlayBgm(*cue, 0.0f, true, 0);
  }
  save.PlayedBgm(*cue);
  v.sound->PlayEnv(set->Env, 0.5f);
}

}  // namespace alpenglow

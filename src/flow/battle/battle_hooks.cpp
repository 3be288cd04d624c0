#include "flow/battle/battle_hooks.h"

#include "core/log.h"
#include "data/db.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

EndingRequest& Ending() {
  static EndingRequest e;
  return e;
}

}  // namespace

void SetEndingRequest(EndingRequest iRequest) { Ending() = std::move(iRequest); }

void RequestEnding() {
  if (Ending()) {
    Ending()();
    return;
  }
  PublicData* pd = PublicData::Inst();
  const MstMountainEntity* m = pd != nullptr ? DB::Mountain(pd->MountainLabel()) : nullptr;
  if (m == nullptr || m->EndingScene.empty()) {
    Log::Error("RequestEnding: the mountain has no ending scene");
    return;
  }
  Util::ChangeScene(m->EndingScene);
}

}  // namespace alpenglow

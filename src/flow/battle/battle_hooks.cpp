#include "flow/battle/battle_hooks.h"

#include "core/game_context.h"
#include "core/log.h"
#include "data/db.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

// Set in a context, seen by the worlds made inside it.
struct EndingHook {
  EndingRequest request;
};

}  // namespace

void SetEndingRequest(EndingRequest iRequest) { GameContext::Current().Get<EndingHook>().request = std::move(iRequest); }

void RequestEnding() {
  const EndingHook* hook = GameContext::FindAround<EndingHook>();
  if (hook != nullptr && hook->request) {
    // A copy: the hook may set another while it runs.
    const EndingRequest request = hook->request;
    request();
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

/*
 * Fills the table of hooks behind FlowViews() with the functions that build, attach and draw the
 * screens' views, so code that knows the hooks alone can bring up a view without including its
 * header. It has to run before a flow calls a hook that is set here; running it again assigns the
 * same functions once more.
 */
#include "flow/views/install_flow_views.h"

#include "flow/battle/views/battle_view_scene.h"
#include "flow/camp/views/camp_view_scene.h"
#include "flow/challenge/views/challenge_toast.h"
#include "flow/deal/views/deal_view_scene.h"
#include "flow/ending/views/end_screens_view.h"
#include "flow/ending/views/ending_view_scene.h"
#include "flow/ending/views/staff_roll_view.h"
#include "flow/flow_views.h"
#include "flow/result/views/levelup_view.h"
#include "flow/result/views/result_view.h"
#include "flow/result/views/unlock_view.h"
#include "flow/reward/views/ui_branch_view.h"
#include "flow/reward/views/ui_win_view.h"

namespace alpenglow {

void InstallFlowViews() {
  FlowViewHooks& h = FlowViews();
  h.BuildBattleView = [](engine::World& w, PublicData& pd) { BuildBattleView(w, pd); };
  h.BuildDealView = BuildDealView;
  h.BuildCampView = BuildCampView;
  h.BuildEndingView = BuildEndingView;
  h.BuildStaffRollView = BuildStaffRollView;
  h.BuildEndScreenView = BuildEndScreenView;
  h.DrawAllClear = DrawAllClear;
  h.DrawGrandEnding = DrawGrandEnding;
  h.DrawFriendEntry = DrawFriendEntry;
  // The lambda drops the view reference that Attach returns, so the hook gives nothing back.
  h.AttachWinView = [](UIWin& win) { UIWinView::Attach(win); };
  h.AttachBranchView = [](UIBranch& branch) { UIBranchView::Attach(branch); };
  h.BuildUnlockView = BuildUnlockView;
  h.DrawGameResult = DrawGameResult;
  h.DrawLevelUp = DrawLevelUp;
  h.DrawUnlock = DrawUnlock;
  h.ShowChallengeToast = UIChallengeToast::ShowIn;
}

}  // namespace alpenglow

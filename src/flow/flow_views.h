#pragma once
// The slots through which the climb's drivers reach what draws them. The drivers and their window
// logic play headless on their own (the simulator, the rules tests); the views library fills
// these slots when the game installs it (`InstallFlowViews`). An empty slot means no view: the
// driver plays on exactly the same and, where it draws at all, draws its own stand-in.
#include <optional>

namespace alpenglow {
namespace engine {
class World;
struct DrawContext;
}  // namespace engine
class PublicData;
class UIWin;
class UIBranch;
class GameResult;
class UILevelUp;
class UIUnlock;
class AllClearSequence;
class GrandEndingSequence;
class FriendEntrySequence;

// The quiet screens after a summit, each with a picture of its own.
enum class EndScreen { AllClear, GrandEnding, FriendEntry };

struct FlowViewHooks {
  // The scenes' pictures, built after the scene's roots and driver exist.
  void (*BuildBattleView)(engine::World&, PublicData&) = nullptr;
  void (*BuildDealView)(engine::World&) = nullptr;
  void (*BuildCampView)(engine::World&) = nullptr;
  void (*BuildEndingView)(engine::World&) = nullptr;
  void (*BuildStaffRollView)(engine::World&) = nullptr;
  void (*BuildEndScreenView)(engine::World&, EndScreen) = nullptr;
  // The windows' views, added to the window's own object; each returns nothing the logic reads.
  void (*AttachWinView)(UIWin&) = nullptr;
  void (*AttachBranchView)(UIBranch&) = nullptr;
  void (*BuildUnlockView)(UIUnlock&) = nullptr;
  // The windows' looks, drawn by the window's own Draw.
  void (*DrawGameResult)(engine::DrawContext&, const GameResult&) = nullptr;
  void (*DrawLevelUp)(engine::DrawContext&, const UILevelUp&) = nullptr;
  void (*DrawUnlock)(engine::DrawContext&, const UIUnlock&) = nullptr;
  // The screens after the staff roll and the companion's arrival.
  void (*DrawAllClear)(engine::DrawContext&, const AllClearSequence&) = nullptr;
  void (*DrawGrandEnding)(engine::DrawContext&, const GrandEndingSequence&) = nullptr;
  void (*DrawFriendEntry)(engine::DrawContext&, const FriendEntrySequence&) = nullptr;
  // The announcement of a newly opened challenge level.
  void (*ShowChallengeToast)(engine::World&, int) = nullptr;
};

FlowViewHooks& FlowViews();
// Whether the views library filled the slots.
bool FlowViewsInstalled();

// Whether the climb's windows build their views: in a window, not headless, with the views
// installed (tests may force it, in their context: it goes with it).
bool FlowWindowViews();
void ForceFlowWindowViews(std::optional<bool> iOn);

}  // namespace alpenglow

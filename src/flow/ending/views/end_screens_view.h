#pragma once
// The pictures of the all-clear screen, the grand ending and the companion's arrival: the climbers
// standing in a place of the climb (a stage), with the screen's words drawn over it by the
// driver's own Draw. Headless no stage is built and nothing is drawn.
#include "flow/flow_views.h"

namespace alpenglow {
namespace engine {
class World;
struct DrawContext;
}  // namespace engine
class AllClearSequence;
class GrandEndingSequence;
class FriendEntrySequence;

void BuildEndScreenView(engine::World& iWorld, EndScreen iScreen);
void DrawAllClear(engine::DrawContext& iContext, const AllClearSequence& iScreen);
void DrawGrandEnding(engine::DrawContext& iContext, const GrandEndingSequence& iScreen);
void DrawFriendEntry(engine::DrawContext& iContext, const FriendEntrySequence& iScreen);

}  // namespace alpenglow

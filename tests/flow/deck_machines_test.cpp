// The machines a deck can build, stood on a stage outside the battle (the camp, the staff roll).
#include <gtest/gtest.h>

#include <memory>

#include "data/card_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/master_data.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/views/deck_machines.h"
#include "presentation/auto_gear.h"
#include "presentation/stage.h"

namespace alpenglow {
namespace {

using C = Card::Type;

TEST(DeckMachines, OneOfEachKindTheDeckCanBuildQuietlyInTheTablesOrder) {
  auto data = std::make_shared<MstCard>();
  auto machine = [&](AutoGearType type, C card, AutoGearMoveType move) {
    MstAutoGearEntity r;
    r.Type = type;
    r.Card = card;
    r.Move = move;
    data->AutoGear.push_back(r);
  };
  machine(AutoGearType::Walker, C::FWalker, AutoGearMoveType::Walk);
  machine(AutoGearType::Floater, C::FFloater, AutoGearMoveType::Fly);
  machine(AutoGearType::Charger, C::FCharger, AutoGearMoveType::Walk);
  DB::Install(data);
  {
    engine::World world;
    presentation::Stage& stage = world.CreateObject("Stage").AddComponent<presentation::Stage>();
    stage.SetupCharacters(true, false);
    stage.PlaceAtStart();
    // Two floaters and a walker (listed after them), no charger, and cards that build nothing.
    const std::vector<presentation::AutoGear*> built =
        BuildDeckMachines(stage, {C::FWalk, C::FFloater, C::FFloater, C::FWalker, C::FFood});
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0]->type(), AutoGearType::Walker);
    EXPECT_EQ(built[1]->type(), AutoGearType::Floater);
    EXPECT_TRUE(built[1]->flies());
    for (const presentation::AutoGear* g : built) EXPECT_TRUE(g->IsSilent);
    EXPECT_TRUE(BuildDeckMachines(stage, {C::FWalk}).empty());
  }
  DB::Install(nullptr);
}

}  // namespace
}  // namespace alpenglow

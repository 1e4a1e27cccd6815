// The outside services start in their order, and a module that the scene lacks is skipped.
#include "engine/node.h"
#include "game/startup/init_services.h"
#include "game_harness/game_test.h"
#include "services/attribution/af.h"

namespace {

using ServiceStart = GameTest;

TEST_F(ServiceStart, AttributionIsNotStartedWithoutItsModule) {
    Play([](Driver& game) {
        game.Wait(2);
        AF::Instance->IsInitialised = false;
        auto& services = engine::Node::Create("Trial").Add<InitServices>(nullptr, nullptr);
        services.Initialize();
        game.Step(3);
        EXPECT_TRUE(services.Completed());
        EXPECT_FALSE(AF::Instance->IsInitialised);
    });
}

}  // namespace

// A rewarded video that the advert facade will not start must not leave the game waiting for its end.
#include "play/grid.h"
#include "play/map/sections.h"
#include "popups/popup_test.h"
#include "toolkit/touch/custom_input.h"

namespace popup_test {
namespace {

using RefusedVideo = GameTest;

TEST_F(RefusedVideo, ReleasesTheHoldOnTheStreakAndMedalPopups) {
    UseSettings(R"({"local": {"adMediation": {"load": "no-fill"}}})");
    Play([](Driver& game) {
        StartPuzzle(game);
        ASSERT_FALSE(Ads::instance->IsAVideoAdAvailable());
        Grid::ShowARewardedAdWithConsentFlow();
        game.Step(2);
        EXPECT_FALSE(grid.adcompleted);
        EXPECT_FALSE(grid.holdstreakandmedalforad);
        EXPECT_TRUE(CustomInput::instance()->enabled());
    });
}

}  // namespace
}  // namespace popup_test

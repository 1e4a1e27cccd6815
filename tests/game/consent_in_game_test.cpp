// The consent pages over the running game: the settings page stops the game's touches while one is up, so
// the page must answer touches of its own.
#include "engine/ui/canvas.h"
#include "popups/popup_test.h"
#include "services/privacy/privacy_flow.h"
#include "toolkit/touch/custom_input.h"

namespace popup_test {
namespace {

using ConsentInGame = GameTest;

TEST_F(ConsentInGame, TheRevokePageAnswersWhileTheGameTakesNoTouches) {
    Play([](Driver& game) {
        StartPuzzle(game);
        const PrivacyFlow& privacy = *PrivacyFlow::Instance;
        Open(game, SETTINGS_AUDIO);
        // The switch shows "on" (the second page button) or "off" (the fourth); either turns it over.
        if (!privacy.TargetedAdsSettingState()) TapWhenShown(game, popup.page4Button);
        ASSERT_TRUE(privacy.TargetedAdsSettingState());

        TapWhenShown(game, popup.page2Button);
        game.WaitUntil(engine::ui::IsModalShown, "the revoke page");
        EXPECT_FALSE(CustomInput::instance()->enabled());
        game.Press("revoke");
        game.Step(3);
        EXPECT_EQ(privacy.ConsentState(), TargetedAdsConsentState::ConsentDenied);
        EXPECT_FALSE(engine::ui::IsModalShown());
        EXPECT_TRUE(CustomInput::instance()->enabled());
        EXPECT_EQ(Showing(), SETTINGS_AUDIO);
    });
}

}  // namespace
}  // namespace popup_test

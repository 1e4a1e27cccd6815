// The quest toast comes with popups, such as the result of the puzzle that advanced the quest, and the
// popup's box is drawn over it. Where it rests, it must be read whole on each class of screen. So must the
// balance in the counters while a popup to buy or earn is up.
#include <gtest/gtest.h>

#include "ads/mediation/alm.h"
#include "data/packs.h"
#include "engine/settings.h"
#include "platform/ad_mediation.h"
#include "play/grid.h"
#include "play/info.h"
#include "popups/popup_test.h"
#include "progress/puzzle_status.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite.h"

namespace {

using namespace popup_test;
using engine::Rect;

class ToastRoom : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ToastRoom() {
        options.width = GetParam().first;
        options.height = GetParam().second;
    }
};

// In screen pixels from the bottom-left corner.
Rect DrawnInPixels(const NuiBaseControl& control) {
    const std::optional<Rect> drawn = SpriteExtensions::GetShownRect(control.sprites());
    EXPECT_TRUE(drawn && control.controlRenderer()) << control.id();
    if (!drawn || !control.controlRenderer()) return {};
    const auto& camera = control.controlRenderer()->renderingCamera()->camera();
    const engine::Vec2 low = camera.WorldToScreen({drawn->x, drawn->y});
    const engine::Vec2 high = camera.WorldToScreen({drawn->xMax(), drawn->yMax()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect BannerInPixels() {
    const platform::AdMediation& sdk = platform::Get<platform::AdMediation>();
    const Rect units = sdk.ViewLayout(engine::settings::String("ads.bannerUnitId"));
    const float density = sdk.ScreenDensity();
    return {units.x * density, static_cast<float>(engine::screen::Height()) - units.yMax() * density,
            units.width * density, units.height * density};
}

TEST_P(ToastRoom, AToastRestsBetweenTheBannerAndThePopupsBox) {
    Play([](Driver& game) {
        // The banner comes once the first puzzle is beaten.
        OpenPuzzle(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        Solve(game);
        game.Wait(2);
        Dismiss(game);
        game.WaitUntil([] { return ALM::Instance->IsShowingBanner(); }, "the banner");

        // The full box reaches highest of the popups' boxes.
        Open(game, QUEST_BEATEN);
        popup.questprogressQueue[0] = "Find any words (1/5)";
        game.Wait(0.5f);
        ASSERT_TRUE(popup.doingQuestPopup);

        const Rect toast = DrawnInPixels(*popup.questprogressbackground);
        const Rect box = DrawnInPixels(*popup.popupbackground);
        const float top = static_cast<float>(engine::screen::Height());
        EXPECT_LE(toast.yMax(), top);
        EXPECT_GE(toast.y, box.yMax()) << "the box hides the toast's foot";
        const Rect banner = BannerInPixels();
        if (banner.y > top / 2) {
            EXPECT_LE(toast.yMax(), banner.y) << "the banner hides the toast's head";
        }
    });
}

TEST_P(ToastRoom, TheBalanceShowsBetweenTheBannerAndThePopupsBox) {
    Play([](Driver& game) {
        OpenPuzzle(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        Solve(game);
        game.Wait(2);
        Dismiss(game);
        game.WaitUntil([] { return ALM::Instance->IsShowingBanner(); }, "the banner");

        const Rect banner = BannerInPixels();
        const float top = static_cast<float>(engine::screen::Height());
        if (banner.y > top / 2) {
            EXPECT_LE(DrawnInPixels(*grid.HudBar).yMax(), banner.y) << "the banner hides the counters";
        }
        const std::pair<popupid, const NuiBaseControl*> pages[] = {
            {STORE_COINS, popup.popupbackground},      {STORE_TOKENS, popup.popupbackground},
            {NOT_ENOUGH_COINS, popup.popupbackground}, {SHOW_SECTION_REWARD, popup.popupbackground},
            {QUICKSTART, popup.quickstartpanel},
        };
        for (const auto& [page, panel] : pages) {
            SCOPED_TRACE(static_cast<int>(page));
            Open(game, page);
            game.Wait(1);
            const Rect box = DrawnInPixels(*panel);
            for (const NuiText* number : {info.vcText, info.tokensText})
                EXPECT_GE(DrawnInPixels(*number).y, box.yMax()) << "the box hides " << number->id();
            Dismiss(game);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastRoom,
                         testing::Values(std::pair(768, 1024), std::pair(540, 960), std::pair(450, 975)));

}  // namespace

// The stand-in banner and rectangle are drawn over the game, so they must leave every control that can be
// touched in the clear, on each class of screen.
#include <gtest/gtest.h>

#include "ads/mediation/alm.h"
#include "data/packs.h"
#include "engine/application.h"
#include "engine/settings.h"
#include "game/example.h"
#include "game_harness/game_test.h"
#include "platform/ad_mediation.h"
#include "popups/popup_test.h"
#include "progress/puzzle_status.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite.h"
#include "toolkit/live_controls.h"
#include "toolkit/touch/touch_box.h"

namespace {

using engine::Rect;
class AdvertRoom : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    AdvertRoom() {
        options.width = GetParam().first;
        options.height = GetParam().second;
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The view's frame in screen pixels from the bottom-left corner, as the controls' boxes are given below.
Rect ViewInPixels(const std::string& id) {
    const platform::AdMediation& sdk = platform::Get<platform::AdMediation>();
    const Rect units = sdk.ViewLayout(id);
    const float density = sdk.ScreenDensity();
    return {units.x * density, static_cast<float>(engine::screen::Height()) - units.yMax() * density,
            units.width * density, units.height * density};
}

Rect PixelsBetween(engine::Vec2 low, engine::Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// What the player sees of a control, or where it can be touched when nothing of it is drawn.
std::vector<Rect> ControlInPixels(const NuiBaseControl& control) {
    const std::optional<Rect> drawn = SpriteExtensions::GetShownRect(control.sprites());
    if (drawn && control.controlRenderer()) {
        const auto& camera = control.controlRenderer()->renderingCamera()->camera();
        return {PixelsBetween(camera.WorldToScreen({drawn->x, drawn->y}),
                              camera.WorldToScreen({drawn->xMax(), drawn->yMax()}))};
    }
    const engine::Vec2 screen(engine::screen::Width(), engine::screen::Height());
    const auto pixels = [&](engine::Vec2 point) { return (point / TouchBox::orthoSize() + 0.5f) * screen; };
    std::vector<Rect> boxes;
    for (const TouchBox& box : control.touchBoxes()) {
        if (!box.disabled())
            boxes.push_back(PixelsBetween(pixels({box.rect().x, box.rect().y}),
                                          pixels({box.rect().xMax(), box.rect().yMax()})));
    }
    return boxes;
}

// The ids of the touchable controls that the view covers.
std::vector<std::string> Covered(const std::string& view) {
    const Rect frame = ViewInPixels(view);
    std::vector<std::string> covered;
    for (const NuiBaseControl* control : Nui::LiveControls()) {
        if (!control->touchable()) continue;
        for (const Rect& part : ControlInPixels(*control)) {
            if (Overlap(frame, part)) covered.push_back(control->id());
        }
    }
    return covered;
}

void ExpectBannerClear(Driver& game, const std::string& where) {
    game.WaitUntil([] { return ALM::Instance->IsShowingBanner(); }, "the banner");
    EXPECT_EQ(Covered(engine::settings::String("ads.bannerUnitId")), std::vector<std::string>()) << where;
}

TEST_P(AdvertRoom, TheBannerAndTheRectangleCoverNoControl) {
    Play([](Driver& game) {
        OpenPuzzle(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        Solve(game);
        game.Wait(2);
        // Normal screens have no room for the rectangle, and have the full result page instead.
        const bool normal = Example::GetScreenType() == Example::ScreenType::NORMAL;
        const bool withRectangle = popup_test::Showing() == Popup::popupid::THEMED_SECTION_BEATEN_SMALL_PANEL;
        EXPECT_EQ(withRectangle, !normal);
        if (withRectangle) {
            EXPECT_EQ(Covered(engine::settings::String("ads.mrecUnitId")), std::vector<std::string>());
        }
        Dismiss(game);
        ExpectBannerClear(game, "map");
        OpenPuzzle(game, Packs::RARURIZ1, PlayerProgress::FirstSection + 1);
        ExpectBannerClear(game, "puzzle");
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, AdvertRoom,
                         testing::Values(std::pair(768, 1024), std::pair(540, 960), std::pair(450, 975)));

}  // namespace

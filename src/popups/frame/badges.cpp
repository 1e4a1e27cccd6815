/*
 * Builds, resets and animates the icons of the menu rows and two columns of badges, prices on the
 * right and sales on the left. The badge arrays are indexed by row, and a badge's text is built as
 * its child, so its position is relative to the badge. The build functions have to run first,
 * since the others use the stored controls without checking them. A page then shows what it needs,
 * and ResetIconsAndBadges clears it away.
 */
#include <cmath>

#include "engine/clock.h"
#include "popups/popup.h"
#include "services/social/social_gaming_manager.h"
#include "services/social/social_gaming_system.h"

namespace Popup {
namespace {

constexpr float kBadgeX = 240;
constexpr float kRowPitch = 122;

void ShowPlatformAchievements() {
    // Without a social gaming system the tap does nothing.
    if (SocialGamingManager::system) SocialGamingManager::system->ShowAchievements();
}

// The order of the frames matters: ResetIconsAndBadges selects 0, the price badge, and ShowTick
// selects 1, the tick.
NuiMultiPicture* Badge(const std::string& id, Vec2 at) {
    return Ui().MultiPicture(
        {.id = id, .at = at, .frames = {"BestValue.png", "ItemOwned_An.png"}, .depth = 3});
}

NuiFlowingText* BadgeText(const std::string& id, NuiMultiPicture* badge, float y) {
    return Ui().Under(badge).FlowingText(
        {.id = id, .at = {0, y}, .width = 50, .scale = 0.4f, .depth = 3, .lineSpacing = 0.9f});
}

}  // namespace

// The six row icons are created on one spot. The reset hides them but doesn't move them back, so a
// position given by a page stays.
void BuildMenuIcons() {
    const auto icon = [](std::string_view id, std::string_view frame) {
        return Ui().Picture({.id = id, .at = {225, 150}, .frame = frame, .depth = 3});
    };
    popup.PauseIconStore = icon("PauseIconStore", "Icon_Store.png");
    popup.PauseIconProgress = icon("PauseIconProgress", "Icon_Progress.png");
    popup.PauseIconDailyRewards = icon("PauseIconSettings", "Icon_DailyRewards.png");
    popup.PauseIconStoreCoins = icon("PauseIconStoreCoins", "Icon_StoreCoins.png");
    popup.PauseIconStoreTokens = icon("PauseIconStoreTokens", "Icon_StoreTokens.png");
    popup.PauseIconStoreSpecials = icon("PauseIconStoreSpecials", "Icon_SpecialItems.png");
    popup.iosAchievement = Ui().Button({.id = "iosachievement",
                                        .at = {0, -316},
                                        .frame = "Button_GameCircle_An.png",
                                        .downFrame = "Button_GameCircle_Ap.png",
                                        .downColour = Nui::kFadedWhite,
                                        .depth = 4,
                                        .onTap = ShowPlatformAchievements});
}

void BuildBadges() {
    for (int row = 0; row < std::ssize(popup.priceLabelPicture); ++row) {
        const std::string number = std::to_string(row);
        // Rows go down in steps of 122: row 0 is at 200, row 2 at -44 and row 4 at -288.
        const float y = 200 - kRowPitch * row;
        popup.priceLabelPicture[row] = Badge("priceLabelPicture" + number, {kBadgeX, y});
        popup.priceLabelText[row] = BadgeText("priceLabelText" + number, popup.priceLabelPicture[row], 40);
        popup.saleLabelPicture[row] = Badge("saleLabelPicture" + number, {-kBadgeX, y});
        popup.saleLabelText[row] = BadgeText("saleLabelText" + number, popup.saleLabelPicture[row], 20);
    }
}

// The resting layout differs from the one built: price badges sit 68 lower, with row 0 at 132, and
// their text moves from 40 above the badge's centre to 28 below. Sale badges are hidden but keep
// their place.
void ResetIconsAndBadges() {
    Hide({popup.PauseIconStore, popup.PauseIconProgress, popup.PauseIconDailyRewards,
          popup.PauseIconStoreCoins, popup.PauseIconStoreTokens, popup.PauseIconStoreSpecials,
          popup.iosAchievement});
    for (int row = 0; row < std::ssize(popup.priceLabelPicture); ++row) {
        Hide({popup.priceLabelPicture[row], popup.saleLabelPicture[row]});
        // Undoes ShowTick, which leaves the badge on its tick frame.
        popup.priceLabelPicture[row]->SetTextureIndex(0);
        Place(popup.priceLabelPicture[row],
              {.x = kBadgeX, .y = 132 - kRowPitch * row, .colour = engine::kWhite});
        Place(popup.priceLabelText[row], {.y = -28});
    }
}

void ShowTick(int row, const Look& look) {
    Show(popup.priceLabelPicture[row], look);
    popup.priceLabelPicture[row]->SetTextureIndex(1);
    Hide({popup.priceLabelText[row]});
}

void RockSaleBadges() {
    // Swings 15 degrees either way about every 1.26 seconds. The angle comes from the game clock
    // alone, so the badges rock in step and no state is kept, but this has to be called in each
    // frame.
    const float degrees = 15 * std::sin(5 * engine::GameTime());
    for (NuiMultiPicture* badge : popup.saleLabelPicture) badge->SetLocalRotation(degrees);
}

}  // namespace Popup

/*
 * Assembles the start menu from its panels and shows, hides, enables or disables it as a whole.
 * CreateMainMenu runs the panels' own Create functions in drawing order, and panels take their
 * common settings from MenuBuilder. Afterwards setStartMenuItemsHidden is the way in and out of
 * the menu, and the disabling functions work on the same shared controls in frontEnd and grid.
 */
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "progress/streak.h"

namespace FrontEnd {
namespace {

void CreateIndicators() {
    // Attached to the root and not to the menu container, so hiding the menu does not affect these
    // pictures.
    const Nui::Builder ui{.art = example.popupTrophyRenderer, .parent = example.root};
    frontEnd.MRECPicture = ui.Picture({.id = "MRECPicture",
                                       .at = {0, -200},
                                       .frame = "Streak Icon.png",
                                       .scale = 2,
                                       .colour = {0, 1, 0},
                                       .hidden = true});
    frontEnd.VibrationIndicatorPicture = ui.Picture({.id = "VibrationIndicatorPicture",
                                                     .at = {-300, 400},
                                                     .frame = "Streak Icon.png",
                                                     .colour = {1, 0, 1},
                                                     .hidden = true});
}

void SetAllButtonsDisabled(bool disabled) {
    SetPlayButtonsDisabled(disabled);
    frontEnd.PromoDiaryFromMedalRun->SetDisabled(disabled);
    grid.PromoStreakFromFrontEnd->SetDisabled(disabled);
    grid.likethistrythese->SetDisabledRecursive(disabled);
}

}  // namespace

// Reads mainmenuContainer at each call, so a builder fetched before the container exists would not
// attach its controls to it.
Nui::Builder MenuBuilder() {
    return {.art = example.mainBlendRenderer,
            .font = example.fontRenderer,
            .parent = frontEnd.mainmenuContainer,
            .depth = 9,
            .downColour = Nui::kPaleGrey,
            .beforeTap = VibrateForButtonPress};
}

// Within a layer, what is made later draws on top.
void CreateMainMenu() {
    CreateIndicators();
    // Names its parent itself, because the builder's default parent is the very container being
    // made.
    frontEnd.mainmenuContainer = MenuBuilder().Container({.id = "mainmenuContainer", .parent = example.root});
    CreateConfetti();
    CreateFrontEndParticles();
    CreateMedalRunPanel();
    CreateStripTouchArea();
    Grid::SetupColourSwatches();
    CreateNavigationDots();
    frontEnd.packsContainer = MenuBuilder().Container({.id = "packsContainer"});
    CreatePackTiles();
    CreateDailyButtons();
    CreatePointingHand();
    CreateEventButtons();
    CreateStripEnds();
    CreatePuzzleOfTheDay();
    CreateMessageBox();
    // Has to follow the panels above, since it dereferences the message box and the event buttons.
    setStartMenuItemsHidden(false);
    CreateVeil();
}

void setStartMenuItemsHidden(bool hidden) {
    // Merely hiding an open box would leave the menu disabled, with nothing to press to enable it.
    if (!frontEnd.FrontEndPopup->hidden()) CloseMessageBox();
    Nui::SetHiddenRecursive({frontEnd.mainmenuContainer, frontEnd.MedalRunContainer}, hidden);
    // Showing the container recursively also uncovers the message box and the event buttons
    // beneath it. This line and the two calls after it put them right, so they have to come after
    // it.
    frontEnd.FrontEndPopup->SetHiddenRecursive(true);
    DealWithMainMenuEventButtons(hidden);
    DealWithMainMenuThreeJigsawEventButtons(hidden);
    // The remaining steps prepare the menu's contents and are needed just when it is being shown.
    if (hidden) return;

    SetupMedalRunSprites();
    PlayerProgress::AfterDailyRewardsSortStreak();
    ShowDailyDiamondAlert();
    LayOutStripForCelebration();
    UpdatePuzzleOfTheDayControls();
}

void EnableFrontEndButtons() {
    SetAllButtonsDisabled(false);
}

void DisableFrontEndButtons() {
    SetAllButtonsDisabled(true);
}

void SetPlayButtonsDisabled(bool disabled) {
    frontEnd.frontendtouch->SetDisabled(disabled);
    // Hidden buttons are included, so one that appears while the menu is disabled cannot be
    // pressed either. All six must already have been created.
    for (NuiButton* button :
         {frontEnd.DTCButton, frontEnd.FactOfTheDayButton, frontEnd.MissingLettersButton,
          frontEnd.CrosswordClimberButton, frontEnd.JigsawButton, frontEnd.ThreeJigsawButton}) {
        button->SetDisabled(disabled);
    }
}

}  // namespace FrontEnd

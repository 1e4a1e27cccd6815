/*
 * Resets the front end in Start and drives it once a frame through Update. Effects and the medal
 * panel run whatever the screen; the strip, the daily and event buttons and the fade-in run only
 * while newGameStatus is START_MENU. The background's brightness is kept in frontEnd.backcolour,
 * which Start sets to 0 and the menu raises to 1.
 */
#include "frontend/front_end.h"

#include <cmath>

#include "engine/clock.h"
#include "game/example.h"
#include "game/main.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "progress/settings.h"

namespace FrontEnd {
namespace {

// Its picture is too bright behind the menu at full strength.
constexpr int kMeadowStyle = 5;

// For the last two seconds of every ten.
void WobbleDiaryButton() {
    frontEnd.mrotcount += engine::DeltaTime();
    if (frontEnd.mrotcount > 10) frontEnd.mrotcount = 0;
    // Strength rises from 0 at 8 seconds to 1 at 9 and is back to 0 at 10; at 8.5 it is 0.5, so
    // the button swings by up to 5 either way.
    const float strength = std::max(0.f, 1 - std::abs(frontEnd.mrotcount - 9));
    frontEnd.PromoDiaryFromMedalRun->SetLocalRotation(strength * std::sin(10 * engine::GameTime()) * 10);
}

void FadeBackgroundIn() {
    frontEnd.backcolour = std::min(1.f, frontEnd.backcolour + engine::DeltaTime());
    // Swatches and style are worked out again during the fade, which lasts about a second.
    if (frontEnd.backcolour < 1) {
        Grid::SetupColourSwatches();
        Grid::AdjustVisualStyle();
    }
    const float level =
        std::min(frontEnd.backcolour, PlayerProgress::visualstyle == kMeadowStyle ? 0.9f : 1.f);
    grid.background->SetColour({level, level, level});
}

void KeepPlayControlsAway() {
    info.topTouchButtonsContainer->SetLockedRecursive(true);
    Nui::SetHidden({grid.googleSignIn, grid.googleAchievements}, true);
    Nui::SetHiddenRecursive({info.BinLettersButton, info.RevealALetterButton, info.CrypticAlternateClueButton,
                             info.CrypticBinLettersButton, info.CrypticRevealALetterButton, grid.FOTDlogo},
                            true);
    Tutorials::SwitchOffTutorial();
}

void UpdateStartMenu() {
    ScrollStrip();
    DealWithPackSprites();
    UpdateDailyButtons();
    DealWithHandOnFrontEnd();
    FadeBackgroundIn();
    grid.logo->SetLocalPositionY(ByScreen(326, 360, 300));
    grid.logo->SetScale(ByScreen(0.6f, 0.75f, 0.75f));
    KeepPlayControlsAway();
    UpdateEventButtons();
}

}  // namespace

void Start() {
    frontEnd.backcolour = 0;
    frontEnd.shownbootupCB = false;
    Main::RunFast();
    AllPackFlagsToFalse();
}

void Update() {
    SetFrontEndTouchYco();
    VibrateAsAppropriate();
    // New stars are started before UpdateFrontEndParticles runs, so they are already advanced in
    // the same frame.
    UpdatePuzzleOfTheDayEffects();
    UpdateFrontEndParticles();
    UpdateConfetti();
    UpdateShowPackMedalAnimation();
    ExpandMedalRunPanel();
    WobbleDiaryButton();

    if (example.newGameStatus == Screen::START_MENU) {
        UpdateStartMenu();
    } else {
        // Full strength, whatever level the fade had reached.
        grid.background->SetColour(engine::kWhite);
    }
}

}  // namespace FrontEnd

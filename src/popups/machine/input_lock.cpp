/*
 * Disables the controls of the start menu, info bar and puzzle screen while a popup is up, and
 * enables them when it closes. Both directions share SetScreensDisabled, and the controls of
 * particular puzzles are dealt with apart. No control's earlier state is remembered: unlocking
 * enables the whole shared set and then disables the exceptions again.
 */
#include "data/pack_state.h"
#include "frontend/front_end.h"
#include "game/jigsaw/jigsaw.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"

namespace Popup {
namespace {

using Controls = std::initializer_list<NuiBaseControl*>;

bool everLocked = false;

void SetDisabledRecursive(Controls controls, bool disabled) {
    for (NuiBaseControl* control : controls) control->SetDisabledRecursive(disabled);
}

void SetStartMenuDisabled(bool disabled) {
    // Not recursive, unlike the other groups: the children of these controls keep their own state.
    for (NuiBaseControl* control :
         Controls{frontEnd.DTCButton, frontEnd.FactOfTheDayButton, frontEnd.MissingLettersButton,
                  frontEnd.CrosswordClimberButton, frontEnd.JigsawButton, frontEnd.ThreeJigsawButton,
                  frontEnd.frontendtouch})
        control->SetDisabled(disabled);
    frontEnd.PromoDiaryFromMedalRun->SetDisabledRecursive(disabled);
}

void SetInfoBarDisabled(bool disabled) {
    SetDisabledRecursive({info.topTouchButtonsContainer, info.pauseButton, info.salepauseButton,
                          info.BinLettersButton, info.RevealALetterButton, info.CrypticAlternateClueButton,
                          info.CrypticBinLettersButton, info.CrypticRevealALetterButton},
                         disabled);
}

void SetPuzzleScreenDisabled(bool disabled) {
    SetDisabledRecursive(
        {grid.PromoStreakFromFrontEnd, grid.likethisbutton, grid.Coinsbackground, grid.Tokensbackground,
         grid.nextpuzzlebutton, grid.freetokensbutton, grid.progressbackground, grid.navButtonsContainer,
         grid.gridContainer, grid.gridtouch, grid.playnowButton},
        disabled);
    for (NuiBaseControl* button : grid.SpecialModeButtons) button->SetDisabledRecursive(disabled);
    Titles::DisableEnableAnswerTiles(disabled);
}

void SetScreensDisabled(bool disabled) {
    SetStartMenuDisabled(disabled);
    SetInfoBarDisabled(disabled);
    SetPuzzleScreenDisabled(disabled);
}

}  // namespace

// Runs on each frame of a popup's start delay and again when the popup starts, so it must stay
// harmless to repeat.
void DisableLotsOfButtons() {
    everLocked = true;
    SetScreensDisabled(true);
    SetDisabledRecursive({jigsaw.okaybutton, jigsaw.jigsawtouch, grid.SevenWordsContainer}, true);
}

void restoreDisabledButtons() {
    if (!everLocked) return;
    SetScreensDisabled(false);
    // SevenWordsContainer was locked above as a whole, but its unlocking is left to the grid.
    Grid::ReenableSevenWordsButtons();

    const bool inJigsaw = packState.puzzleplaying == Packs::JIGSAW;
    if (inJigsaw) SetDisabledRecursive({jigsaw.okaybutton, jigsaw.jigsawtouch}, false);
    // Must follow SetScreensDisabled, which has just enabled gridtouch; these puzzles keep it
    // disabled. In a jigsaw, jigsawtouch has been enabled instead.
    if (inJigsaw || packState.puzzleplaying == Packs::CROSSWORDCLIMBER || AnySevenWords())
        grid.gridtouch->SetDisabledRecursive(true);
}

}  // namespace Popup

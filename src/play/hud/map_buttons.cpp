/*
 * Runs the buttons under the map, one frame at a time. UpdateMapButtons refreshes the offerwall's
 * answer, works out whether the map is really in view and lays out the buttons from that. Inside a
 * pack it then sets the medal panel, may open the highlighted section and animates the suggestion.
 * The later steps read the hidden state that the layout has just set, so their order matters.
 */
#include "play/hud/map_buttons.h"

#include <cmath>

#include "ads/offerwall/tj.h"
#include "data/packs.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/streak.h"

namespace Info {
namespace {

constexpr float kOfferwallCheckSeconds = 10;
// A player with more is not offered free ones.
constexpr int kPlentyOfTokens = 20;
constexpr float kOffScreen = -1000;
// The daily puzzles' pictures are drawn smaller than the packs'.
constexpr float kDailyPictureScale = 2.25f;

void CheckOfferwall() {
    if (!PlayerProgress::performdailycheckforfreetokenbuttons || PlayerProgress::allowfreetokensbutton != 1)
        return;
    // The time starts at 0, so the first permitted call asks at once. The answer is then kept
    // until the wait has run out.
    if (info.lasttjchecktime > 0) {
        info.lasttjchecktime -= engine::DeltaTime();
        return;
    }
    info.allowshowfreetokensbutton =
        TJ::Instance && TJ::Instance->IsInitialised() && TJ::Instance->IsPlacementAvailable("offerwall");
    info.lasttjchecktime = kOfferwallCheckSeconds;
}

bool HasSuggestion() {
    // A suggestion is either another pack to go to or a section to point out on this map.
    return playState.NextPuzzleAction != Packs::NONE || grid.highlightaffordablepuzzle != Grid::kNoSection;
}

void LayOutButtons(bool onMap) {
    const bool showTokens =
        onMap && info.allowshowfreetokensbutton && PlayerProgress::Tokens <= kPlentyOfTokens;
    const bool showNext = onMap && !info.suppressnextpuzzlebutton;
    // Without a suggestion the scale is 0, which also brings the tokens button to the middle. With
    // one and a scale of 1, the two buttons stand at -114 and 218.
    const float scale = HasSuggestion() ? Grid::MapButtonScale() : 0;

    // With nothing to suggest the button is moved off the screen, since the hidden state set next
    // does not look at the suggestion.
    grid.nextpuzzlebutton->SetLocalPositionX(!HasSuggestion() ? kOffScreen : showTokens ? -114 * scale : 0);
    grid.nextpuzzlebutton->SetHiddenRecursive(!showNext);
    grid.freetokensbutton->SetLocalPositionX(showNext ? 218 * scale : 0);
    grid.freetokensbutton->SetHiddenRecursive(!showTokens);
    if (onMap && Example::GetScreenType() == Example::ScreenType::FAT) titles.puzzleTitle.SetHidden(true);
}

void ShowMedalRunPanel(bool shown) {
    // Equal values mean that a change is due. The sprites are therefore set up on the change to
    // shown and not again each frame.
    if (shown != frontEnd.MedalRunContainer->hidden()) return;
    frontEnd.MedalRunContainer->SetHiddenRecursive(!shown);
    if (shown) FrontEnd::SetupMedalRunSprites();
}

bool IsAnythingElseDue() {
    return popup.doingPopup || popup.popupQueue[0] != Popup::popupid::NONE ||
           grid.delaytoshowstreakandmedal != 0 || PlayerProgress::NeedToShowStreak;
}

void OpenSuggestedSection() {
    if (!info.allowforcepuzzleselect || grid.nextpuzzlebutton->hidden() || IsAnythingElseDue()) return;
    // Past this test the suggestion can only be a highlighted section, which is what the title box
    // opens on.
    if (playState.NextPuzzleAction != Packs::NONE || !HasSuggestion()) return;
    Grid::BringOnTitleBoxFromHighLightAffordable();
    // Without this flag LayOutButtons would show the button again in the next frame.
    info.suppressnextpuzzlebutton = true;
    grid.nextpuzzlebutton->SetHiddenRecursive(true);
    info.allowforcepuzzleselect = false;
}

// The picture wobbles when the suggestion leads away from this kind of puzzle.
void AnimateNextPuzzleButton() {
    if (grid.nextpuzzlebutton->hidden()) return;
    const float time = engine::GameTime();
    // The absolute sine makes the tick swell from its normal size to 1.25 times that and back,
    // about 1.6 times a second.
    grid.nextpuzzleTick->SetScale(Grid::MapButtonScale() * (1 + 0.25f * std::abs(std::sin(5 * time))));

    NuiMultiPicture* picture = grid.nextpuzzletypepicture;
    const int frame = picture->textureIndex();
    picture->SetLocalRotation(frame != Grid::GetTI() ? 12 * std::sin(15 * time) : 0);
    picture->SetScale(grid.nextpuzzlebuttonbasescale *
                      (frame >= Grid::kFactPicture ? kDailyPictureScale : 1));
}

}  // namespace

void UpdateMapButtons() {
    CheckOfferwall();
    const bool inPack = example.newGameStatus != Screen::START_MENU;
    // A map that is already on its way out counts as left, so that a tablet does not hide the clue title of
    // the section being opened.
    const bool onMap = inPack && grid.viewMode == Grid::kMapView && grid.viewModeAim == Grid::kMapView;
    // Leaving the map allows the box to open once more on the next arrival.
    if (!onMap) info.allowforcepuzzleselect = true;
    // Comes before the return, so that both buttons are hidden on the start menu too.
    LayOutButtons(onMap);
    if (!inPack) return;

    ShowMedalRunPanel(onMap);
    OpenSuggestedSection();
    AnimateNextPuzzleButton();
}

}  // namespace Info

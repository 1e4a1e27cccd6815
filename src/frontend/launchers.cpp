/*
 * Opens what the player picks: a launcher makes the pack active, prepares the grid and asks for
 * the next screen. Packs that belong to a family share OpenPack and normally land on the map
 * through GotoMapView; the two daily word games share OpenDailyWord and, like the other single
 * modes, go straight to the playing screen. The state is spread over packState, playState, grid
 * and PlayerProgress and outlives each game, so a launcher has to reset what the last mode may
 * have left there.
 */
#include "ads/ads.h"
#include "ads/chart_boost_assistant.h"
#include "data/event_state.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "frontend/family_table.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/event_progress.h"
#include "progress/exchange.h"
#include "progress/hints.h"
#include "progress/offers.h"
#include "progress/puzzle_status.h"
#include "progress/remote_config.h"
#include "progress/saving.h"
#include "progress/solved_cells.h"

namespace FrontEnd {
namespace {

// The grid counts a section as this many squares each way, whatever its real size.
constexpr int kSectionStride = 11;
constexpr int kSectionsBeforeReturnAdvert = 5;
constexpr int kClimberCluesForFreeReveal = 20;

// Nothing is saved during a replay, so one left over from another pack must not follow the player in.
void Activate(Packs pack) {
    packState.puzzleplaying = pack;
    PlayerProgress::replayingpuzzle = false;
}

void ResetSelectionAndZoom() {
    grid.starthighlightedLetter = grid.endhighlightedLetter = -1;
    grid.mapzoomModeAim = 0;
    grid.mapzoomModeTimer = 5;
}

void MoveGridToOrigin() {
    playState.validGrids[0] = 0;
    playState.gridX = playState.gridY = 0;
}

// Its callers first set the active pack and then the grid position or validGrids[0].
void LoadSection() {
    Grid::getGridLetters();
    Info::UpDateProgressText();
    Titles::updateGridTitles();
}

void GotoPuzzle() {
    Example::RequestScreen(Screen::PLAYING_GAME);
    Sfx::Play("selectletter");
}

void ResetCryptogramCells() {
    grid.cryptogramnumberfadevals.fill(1);
    grid.cryptogramnumberclash.fill(false);
    playState.cryptogramletteriswrong.fill(false);
}

void OpenPack(PackFamily family, Packs pack) {
    PlayerProgress::ZeroLetterAnimationTimers();
    ZeroAllPackFlags();
    // A pack from another family leaves NONE active, though the grid still moves to this family's
    // section.
    Activate(FamilyOf(pack) == family ? pack : Packs::NONE);
    MoveGridToFirstSection(family);
    LoadSection();
    ConsiderShowingInterstitial();

    // A player who has not yet beaten the first puzzle skips the map and goes straight into it.
    // GotoMapView, which would clear the pressed tints, is not reached, so they are cleared here.
    if (packState.puzzleplaying == Packs::RARURIZ1 && !PlayerProgress::HasPlayerBeatenFirstPuzzle()) {
        ClearPressedTints();
        if (PlayerProgress::EasyFTUE) Grid::InitiateQuickStart();
        GotoPuzzle();
        return;
    }
    GotoMapView();
    if (family == PackFamily::Cryptograms) ResetCryptogramCells();
}

void OpenDailyWord(Packs mode, void (*rollOver)()) {
    PlayerProgress::ZeroLetterAnimationTimers();
    Activate(mode);
    // This path does not call ZeroAllPackFlags, so it makes the free reveal and selection resets
    // itself and sets its own label text.
    PlayerProgress::revealletterisfree = false;
    ResetSelectionAndZoom();
    grid.toggleLabel->SetText(TextHandler::GetString("mainmenuMess"));
    // Rolls over first, so that after midnight the section is loaded for the new day's puzzle.
    rollOver();
    MoveGridToOrigin();
    LoadSection();
    Grid::AttemptToStartAnswering(0, 0, 0, 0, -1, -1);
    GotoPuzzle();
}

void ChoosePauseButton() {
    // Any one offer is enough, on coins or on tokens. The two buttons get opposite states, so one
    // replaces the other.
    const bool sale = PlayerProgress::CoinsOnSale || PlayerProgress::TokensOnSale ||
                      Exchange::AreCoinsOnSpecialOffer() || Exchange::AreTokensOnSpecialOffer();
    info.pauseButton->SetHiddenRecursive(sale);
    info.salepauseButton->SetHiddenRecursive(!sale);
}

void ShowMapIcons() {
    SetpuzzleMapContainerHiddenRecursive(false);
    Grid::SetMapModeIconTextures();
}

}  // namespace

void Launch(Packs pack) {
    switch (pack) {
        case Packs::DTC: return DTCPuzzleButtonPressed();
        case Packs::CROSSWORDCLIMBER: return CrosswordClimberButtonPressed();
        case Packs::JIGSAW: return JigsawButtonPressed();
        case Packs::FOTD: return FactOfTheDayButtonPressed();
        case Packs::MISSINGLETTERS: return MissingLettersButtonPressed();
        default:
            // Passing the pack's own family means that the family check in OpenPack always holds
            // here. A pack with neither a case above nor a family is ignored.
            if (FamilyOf(pack) != PackFamily::None) OpenPack(FamilyOf(pack), pack);
    }
}

// clang-format off
void RarurizPuzzleButtonPressed(Packs packid)   { OpenPack(PackFamily::Raruriz, packid); }
void NEWDailyDiamondButtonPressed(Packs packid) { OpenPack(PackFamily::DailyDiamond, packid); }
void TowerButtonPressed(Packs packid)           { OpenPack(PackFamily::Tower, packid); }
void CodewordsButtonPressed(Packs packid)       { OpenPack(PackFamily::Codewords, packid); }
void WordSlideButtonPressed(Packs packid)       { OpenPack(PackFamily::WordSlide, packid); }
void QuotefallsButtonPressed(Packs packid)      { OpenPack(PackFamily::Quotefalls, packid); }
void SevenWordsButtonPressed(Packs packid)      { OpenPack(PackFamily::SevenWords, packid); }
void CryptogramsButtonPressed(Packs packid)     { OpenPack(PackFamily::Cryptograms, packid); }
// Takes no pack, so it always asks for the first one.
void BritishCrypticsButtonPressed()             { OpenPack(PackFamily::Cryptic, Packs::BRITISHCRYPTICS1); }
// clang-format on

void DTCPuzzleButtonPressed() {
    PlayerProgress::ZeroLetterAnimationTimers();
    ZeroAllPackFlags();
    Activate(Packs::DTC);
    // Must follow ZeroAllPackFlags, which sets the label to the puzzle map text.
    grid.toggleLabel->SetText(TextHandler::GetString("mainmenuMess"));
    playState.validGrids[0] = popup.dtcpuzzleindex;
    LoadSection();
    ConsiderShowingInterstitial();
    TextDataCreator::DTCsetupcharinthemedwordflags();
    ClearPressedTints();
    popup.diaryDTCBackground->SetHiddenRecursive(true);
    EnableFrontEndButtons();
    GotoPuzzle();
}

void FactOfTheDayButtonPressed() {
    // Cleared even when there are no facts to play, so the press is not left pending.
    frontEnd.FOTDButtonPressedFlag = false;
    if (TextDataCreator::comp().NumberOfFactOfTheDayPuzzles > 0)
        OpenDailyWord(Packs::FOTD, SeeIfANewFactOfTheDay);
}

void MissingLettersButtonPressed() {
    if (TextDataCreator::comp().NumberOfMissingLettersPuzzles > 0) {
        OpenDailyWord(Packs::MISSINGLETTERS, SeeIfANewMissingLetters);
    }
}

void CrosswordClimberButtonPressed() {
    // From clue 20 on, a letter reveal is free; at 19 the flag stays as it was.
    if (PlayerProgress::CrosswordClimberClueOn >= kClimberCluesForFreeReveal)
        PlayerProgress::revealletterisfree = true;
    PlayerProgress::revealletterisfreebouncetime = 1;
    Activate(Packs::CROSSWORDCLIMBER);
    ResetSelectionAndZoom();
    MoveGridToOrigin();
    for (auto* description : {grid.descriptiontext, grid.descriptionshadowtext}) {
        description->SetText(TextHandler::GetString("climbdescmess"));
        description->SetScale(0.6f);
    }
    GotoPuzzle();
    eventState.CrosswordClimberStatus = CC_INTRO;
    Grid::CrossworcClimberInitialiseScreen();
}

void JigsawButtonPressed() {
    Activate(Packs::JIGSAW);
    GotoPuzzle();
    jigsaw.jigsawtouch->SetDisabled(false);
    Jigsaw::JigsawInitialiseScreen();
}

void ZeroAllPackFlags() {
    PlayerProgress::revealletterisfree = false;
    grid.toggleLabel->SetText(TextHandler::GetString("puzzlemapMess"));
    AllPackFlagsToFalse();
    ResetSelectionAndZoom();
}

void MoveGridToFirstSection(PackFamily family) {
    const FamilyEntry& entry = EntryOf(family);
    // Sections are 11 squares apart, so a firstColumn of 5 starts at gridX 55. updateValidGrids is
    // called once both coordinates are in place.
    playState.gridX = entry.firstColumn * kSectionStride;
    playState.gridY = entry.firstRow * kSectionStride;
    Grid::updateValidGrids();
}

void GotoMapView() {
    TurnOffFrontEndParticles();
    grid.gridtouch->SetDisabled(false);
    ClearPressedTints();
    Example::RequestScreen(Screen::MAP_SELECTION);
    grid.viewMode = grid.viewModeAim = 1;
    grid.viewModeChangedFlag = true;

    ShowMapIcons();
    Grid::SetgridContainerHiddenRecursive(true);
    Nui::SetHiddenRecursive({grid.navButtonsContainer, frontEnd.puzzleBackgroundContainer}, true);
    playState.deliberatepuzzleselection = true;
    Grid::SetMapMode();
    // Set again so that it is true for SetupNextPuzzleBox whatever SetMapMode did with it, then
    // dropped so that it does not outlast this call.
    playState.deliberatepuzzleselection = true;
    Grid::SetupNextPuzzleBox(-1, false);
    playState.deliberatepuzzleselection = false;
    ShowMapIcons();

    ChoosePauseButton();
    Sfx::Play("selectletter");
}

// Shows at most one advert until Start clears shownbootupCB. Launchers activate their pack before
// calling this, since a completed current pack holds the advert back.
void ConsiderShowingInterstitial() {
    if (PlayerProgress::ChartBoostOnBootup != 1 || frontEnd.shownbootupCB || PlayerProgress::NoAdverts != 0)
        return;
    if (grid.rateThisAppFlag || grid.firsttimeonmap) return;
    if (PlayerProgress::GetNumberOfSectionsCompleted() < kSectionsBeforeReturnAdvert) return;
    // Reading the flag also clears it, so it holds back one advert only. It sits after the checks
    // above, so a call that they turn away does not use it up: with 3 sections completed it is
    // still set for later.
    if (std::exchange(grid.suppressChartboostThisTime, false)) return;
    if (Grid::IsCurrentPackComplete() || !Ads::instance->IsAnInterstitialAdAvailable()) return;

    ChartBoostAssistant::instance->NewShowInterstitial();
    frontEnd.shownbootupCB = true;
}

}  // namespace FrontEnd

// The climber's texts, the slots of its answer, and its step.
#include <algorithm>

#include "data/event_state.h"
#include "data/store/climber.h"
#include "engine/clock.h"
#include "frontend/effects/haptics.h"
#include "game/events/events.h"
#include "game/example.h"
#include "play/climber/chain.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/adverts.h"
#include "progress/event_progress.h"

namespace Grid {
namespace {

using PlayerProgress::CrosswordClimberClueOn;

// Nearer than the chain's cells at 15, so the masks hide those that pass behind them.
constexpr float kMaskDepth = 12;

// From 0 to 1 while the progress text swells and shrinks.
float SpecialModeProgressBoxTextBounce = 0;

void ClearSlots() {
    grid.answergiven.fill(kEmptyPlace);
    grid.answerlocked.fill(false);
    grid.answerprogress = 0;
}

void ShowClueText(const std::string& clue) {
    // Counted in UTF-16 units and not in bytes, so an accented letter does not count twice. Longer
    // clues are only narrowed: 35 units give a width of 0.575, 39 or more give 0.55, and the
    // height stays at 0.6.
    const std::size_t length = engine::Utf16Length(clue);
    for (NuiFlowingText* text : {grid.descriptiontext, grid.descriptionshadowtext}) {
        text->SetText(clue);
        text->SetScale(length < 33 ? 0.6f : length < 39 ? 0.575f : 0.55f, 0.6f);
    }
}

// Only the third ByScreen value allows for the banner. When NoAdverts is 1, both masks lie 80
// lower, at 598 and -526, with the HUD's offset added to the top one.
void PlaceMasks() {
    const float noBanner = PlayerProgress::NoAdverts == 1 ? 80 : 0;
    const float top = grid.HUDBoxOffset + ByScreen(514.f, 514.f, 678 - noBanner);
    grid.SpecialTopMaskAsSprite->SetLocalPosition(0, top, kMaskDepth);
    grid.SpecialBottomMaskAsSprite->SetLocalPosition(0, ByScreen(-604.f, -604.f, -446 - noBanner),
                                                     kMaskDepth);
}

void CCPlayNowAnimControl() {
    const float bob = IsClimberIntro() ? ClimberBob(10) : 0;
    grid.descriptiontext->SetLocalPositionY(ByScreen(294, 280, 280) + bob);
    if (IsClimberIntro()) {
        const std::string timeLeft = Events::GetTimeLeftStringFromActiveEvent(false, false);
        grid.timelefttext->SetText(timeLeft);
        grid.timeleftshadowtext->SetText(timeLeft);
    }

    float& bounce = SpecialModeProgressBoxTextBounce;
    // Zero means at rest, so a bounce has to be started with a small positive value. At 2 a second
    // it lasts about half a second, and the scale goes from 0.415 to 0.455 and back.
    if (bounce > 0) bounce += 2 * engine::DeltaTime();
    if (bounce > 1) bounce = 0;
    grid.SpecialModeProgressBoxText->SetScale(std::sin(bounce * 3.14f) / 25 + 0.415f);
}

}  // namespace

// The falling half of the sine is turned upwards and halved, so the result is never negative: a
// height of 20 gives hops of 20 and 10.
float ClimberBob(float height) {
    const float swing = std::sin(10 * engine::GameTime()) * height;
    return swing >= 0 ? swing : -0.5f * swing;
}

void CrossworcClimberInitialiseScreen() {
    ClearSlots();
    ResetClimberView();
    UpdateCCClueOnReport();
}

// CrosswordClimberScrollAroundGrid comes before EnlargeCCPrizes, which needs the prize heights
// that a redraw may just have changed.
void StepClimber() {
    PlaceMasks();
    titles.puzzleTitle.SetHidden(true);
    CCPlayNowAnimControl();
    CrosswordClimberDealWithScreenPosition();
    CrosswordClimberScrollAroundGrid();
    EnlargeCCPrizes();
}

void UpdateCCClueOnReport() {
    const int clues = TextDataCreator::GetCrosswordClimberNumberOfClues();
    // Counts the clues already solved. Play runs from the highest number down to 0, so of 100
    // clues, clue 99 shows "0/100" and clue 60 shows "39/100".
    grid.SpecialModeProgressBoxText->SetText(std::to_string(clues - 1 - CrosswordClimberClueOn) + "/" +
                                             std::to_string(clues));
    if (!IsClimberIntro()) SpecialModeProgressBoxTextBounce = 0.01f;
}

void SetupLettersAndClueForCrosswordClimber() {
    const int number = CurrentClimberClue();
    ShowClueText(TextDataCreator::GetCrosswordClimberClue(number));

    ClearSlots();
    const ChainClue clue(number);
    // The clues one and three further on run in the other direction, so they can cross this one,
    // and they are solved already. For clue 10, which runs across, they are 11 and 13, both down.
    // Past the end of the chain they have no letters and lock nothing.
    const ChainClue solvedCrossings[] = {ChainClue(number + 1), ChainClue(number + 3)};
    for (int slot = 0; slot < clue.length(); ++slot) {
        grid.answerlocked[slot] = std::ranges::any_of(
            solvedCrossings, [&](const ChainClue& solved) { return solved.Covers(clue.Cell(slot)); });
        if (grid.answerlocked[slot]) grid.answergiven[slot] = clue.answer[slot];
        Titles::setAnswerTileLetter(slot, clue.answer[slot]);
    }
    CCanswergiventoputtontext();
    Titles::bringOnAnswerTiles(clue.length());
}

// Copies every slot to its button, with a space for an empty one. Whatever changes answergiven has
// to call this for the change to show.
void CCanswergiventoputtontext() {
    for (std::size_t slot = 0; slot < grid.SpecialModeButtonsText.size(); ++slot) {
        const char letter = grid.answergiven[slot];
        grid.SpecialModeButtonsText[slot]->SetText(std::string(1, letter == kEmptyPlace ? ' ' : letter));
    }
}

void OnClimberPlayNow() {
    FrontEnd::VibrateForButtonPress();
    // Another tap after the intro has ended vibrates but does not restart the clue.
    if (!IsClimberIntro()) return;
    eventState.CrosswordClimberStatus = CC_PLAYING_GAME;
    // SetupLettersAndClueForCrosswordClimber asks for the current clue, which during the intro is
    // the one being passed, so the intro is ended and the view settled before the slots are
    // filled.
    SettleOnCurrentClue();
    SetupLettersAndClueForCrosswordClimber();
}

void CrosswordClimberPutALetterBack(int slot) {
    if (IsClimberIntro() || grid.answerlocked[slot] || grid.answergiven[slot] == kEmptyPlace) return;
    // The tile is given back first, while the slot still holds its letter.
    Titles::SwitchOnNextAvailableAnswerTile(grid.answergiven[slot]);
    grid.answergiven[slot] = kEmptyPlace;
    CCanswergiventoputtontext();
}

void ClimbOnIfAnswered() {
    const std::string answer = ChainClue(CrosswordClimberClueOn).answer;
    // An empty answer would match any slots in the comparison below, and a move under way must not
    // be set off a second time.
    if (IsClimberIntro() || IsClimberMoving() || answer.empty()) return;
    if (!std::equal(answer.begin(), answer.end(), grid.answergiven.begin())) return;
    // Locked letters cannot be taken back and put in again for more coins.
    grid.answerlocked.fill(true);
    SetoffCrosswordClimberLerpToNextClue(CrosswordClimberClueOn);
}

}  // namespace Grid

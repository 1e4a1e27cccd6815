// Moves the view along the chain: a flight to the top in the intro, and a glide after each answer in play.
#include <algorithm>
#include <numeric>

#include "data/event_state.h"
#include "data/store/climber.h"
#include "engine/clock.h"
#include "game/example.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/climber/chain.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/event_progress.h"
#include "progress/words.h"

namespace Grid {
namespace {

namespace progress = PlayerProgress;
using enum Example::flurryEvent;

// On the top clue the view rests this much higher, to show the big prize.
constexpr float kSummitRise = 200;
constexpr float kPlaySpeed = 2;
constexpr float kIntroRowsPerSecond = 2;
constexpr int kFastestIntro = 40;
constexpr float kIntroScreenX = 400;
constexpr int kDriftToPrizeFromClue = 9;

// From 0 to 1 during a move. It stays at 1 on the top clue.
float crosswordclimberscreenlerp = 0;
// The displacement that brings the next clue to the centre.
Vec2 crosswordclimberlerpoffset{0};
int cccluejump = 1;

struct IntroFlight {
    float introlerpspeedmultiplier = 0;
    // The mean x of the drawn cells in the latest frames, which the view follows.
    std::array<float, 50> last50xsums{};
    std::size_t whichlastxsumon = 0;
    float presentadjust = 0;
} intro;

Vec2 OffsetBetween(int from, int to) {
    const Vec2 step = ChainClue(to).Centre() - ChainClue(from).Centre();
    return {-step.x, to == 0 ? step.y - kSummitRise : step.y};
}

void PayForAnswer(int clue) {
    Sfx::Play("whoosh");
    Tutorials::FlyToCounter(grid.currenttouchpos, Tutorials::Currency::Coin, progress::RewardForFindingWord);
    progress::IncreaseCoins(progress::RewardForFindingWord);
    if (clue != 0) return;
    Popup::QueueAPopup(Popup::popupid::CROSSWORD_CLIMBER_FINAL_SECTION_BEATEN, true);
    Example::setUpFlurryAnalyticsEvent(FE_CROSSWORD_CLIMBER_BIG_PRIZE_WON);
}

void FinishMove() {
    const float excess = crosswordclimberscreenlerp - 1;
    progress::SetCrosswordClimberClueOn(CurrentClimberClue() - cccluejump);
    SettleOnCurrentClue();
    UpdateCCClueOnReport();

    const int clue = CurrentClimberClue();
    if (IsClimberIntro()) {
        if (clue == 0) return;
        SetoffCrosswordClimberLerpToNextClue(clue);
        crosswordclimberscreenlerp += excess;
        return;
    }
    SetupLettersAndClueForCrosswordClimber();
    if (clue % kCluesPerPrize != kCluesPerPrize - 1) return;
    Popup::QueueAPopup(Popup::popupid::CROSSWORD_CLIMBER_SECTION_BEATEN, true);
    Example::setUpFlurryAnalyticsEvent(FE_CROSSWORD_CLIMBER_SMALL_PRIZE_WON);
}

// The flight gathers speed from the bottom and slows again towards the top.
void AdvanceIntro() {
    const float rowsUp = -crosswordclimberlerpoffset.y / kChainPitch;
    if (rowsUp > 0) {
        crosswordclimberscreenlerp +=
            kIntroRowsPerSecond / rowsUp * intro.introlerpspeedmultiplier * engine::DeltaTime();
    } else {
        crosswordclimberscreenlerp = 1;
    }
    const int clue = CurrentClimberClue();
    const int climbed = TextDataCreator::GetCrosswordClimberNumberOfClues() - clue;
    intro.introlerpspeedmultiplier = std::clamp(std::min(climbed, clue), 1, kFastestIntro);
}

void AdvanceMove() {
    if (IsClimberIntro() && crosswordclimberscreenlerp == 0)
        SetoffCrosswordClimberLerpToNextClue(CurrentClimberClue());
    if (!IsClimberMoving()) return;
    if (IsClimberIntro()) {
        AdvanceIntro();
    } else {
        crosswordclimberscreenlerp += kPlaySpeed * engine::DeltaTime();
    }
    while (crosswordclimberscreenlerp >= 1 && CurrentClimberClue() > 0) FinishMove();
}

// Keeps the drawn cells in the middle of the screen, and in the end the big prize.
float IntroContainerX() {
    intro.whichlastxsumon = (intro.whichlastxsumon + 1) % intro.last50xsums.size();
    intro.last50xsums[intro.whichlastxsumon] = grid.ccaveragexsum;
    const float cellsX =
        std::reduce(intro.last50xsums.begin(), intro.last50xsums.end()) / intro.last50xsums.size();
    if (CurrentClimberClue() <= kDriftToPrizeFromClue)
        intro.presentadjust = std::min(intro.presentadjust + 0.25f * engine::DeltaTime(), 1.f);
    return -std::lerp(cellsX, ChainClue(0).Centre().x - kIntroScreenX, intro.presentadjust);
}

}  // namespace

bool IsClimberIntro() {
    return eventState.CrosswordClimberStatus == CC_INTRO;
}

int CurrentClimberClue() {
    return std::max(progress::GetCrosswordClimberClueOnIntroOrPlay(), 0);
}

bool IsClimberMoving() {
    return crosswordclimberscreenlerp > 0 && CurrentClimberClue() > 0;
}

void ResetClimberView() {
    eventState.crosswordclimberINTROhighlightedcluenum =
        TextDataCreator::GetCrosswordClimberNumberOfClues() - 1;
    intro = {};
    grid.ccaveragexsum = -250;
    intro.last50xsums.fill(grid.ccaveragexsum);
    SettleOnCurrentClue();
}

void SettleOnCurrentClue() {
    const bool atTop = CurrentClimberClue() == 0;
    crosswordclimberscreenlerp = atTop ? 1 : 0;
    crosswordclimberlerpoffset = {0, atTop ? -kSummitRise : 0};
    grid.climberNeedsRedraw = true;
}

void SetoffCrosswordClimberLerpToNextClue(int clue) {
    if (clue < 0) return;
    if (!IsClimberIntro()) PayForAnswer(clue);
    if (clue == 0) return;
    // The intro never turns back: it passes over a clue that is no higher.
    cccluejump = IsClimberIntro() && clue >= 2 && OffsetBetween(clue, clue - 1).y >= 0 ? 2 : 1;
    crosswordclimberlerpoffset = OffsetBetween(clue, clue - cccluejump);
    crosswordclimberscreenlerp = 0.001f;
    grid.climberNeedsRedraw = true;
}

void CrosswordClimberDealWithScreenPosition() {
    AdvanceMove();
    grid.crosswordclimberscreen = ChainClue(CurrentClimberClue()).Centre();
    if (IsClimberIntro()) {
        grid.crosswordclimberscreen.x = kIntroScreenX;
        grid.SpecialModePuzzleContainer->SetLocalPosition(
            IntroContainerX(), crosswordclimberlerpoffset.y * crosswordclimberscreenlerp);
    } else {
        grid.SpecialModePuzzleContainer->SetLocalPosition(crosswordclimberlerpoffset *
                                                          std::sin(crosswordclimberscreenlerp * 1.57f));
    }
}

}  // namespace Grid

// What the puzzle store and player progress need to know of the puzzle on screen. The puzzle screen and the
// game controller own this state and use it directly.
#pragma once

#include <array>

#include "data/packs.h"
#include "data/store/sizes.h"

// Replaying a completed crossword against the clock.
enum class ReplayStatus { Off = 0, Requested = 1, Playing = 2, Finished = 3 };

struct PlayState {
    // Element 0 is the current section of the active pack.
    std::array<int, 1> validGrids{};
    // The current section's map column and row, each times 11 whatever the section's size.
    float gridX = 0;
    float gridY = 0;

    Packs NextPuzzleAction = Packs::NONE;
    bool deliberatepuzzleselection = false;
    // Until a day's status changes there is no medal to award.
    bool suppressmedalanimation = true;
    bool awardrainbow = false;

    std::array<bool, TextDataCreator::quoteCells> cryptogramletteriswrong{};

    ReplayStatus TTStatus = ReplayStatus::Off;
    // The replay's own solved state of each square of the window.
    std::array<int, TextDataCreator::maxSectionSquares> tempSolvedStatus{};
};

inline PlayState playState;

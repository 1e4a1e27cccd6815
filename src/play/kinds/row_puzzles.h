// The layout of the fact of the day and of missing letters: one answer in a centred row under the question.
#pragma once

namespace Grid {

struct RowPuzzleState {
    // How far the row stands from the first row of a crossword. Touches are taken relative to it.
    float FOTDGridOffsetX = 0;
    float FOTDGridOffsetY = 0;
};

void ProcessFOTDLetterSprites();
void ProcessMissingLettersLetterSprites();

}  // namespace Grid

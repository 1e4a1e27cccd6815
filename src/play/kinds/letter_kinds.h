// Codewords, cryptograms, quotefalls and word slides, which are solved letter by letter, and the layouts of
// the puzzles that stand in rows.
#pragma once

#include <array>

#include "data/packs.h"

namespace Grid {

struct LetterKinds {
    // For each place of a cryptogram. Its wrong marks are in playState.
    std::array<float, 75> cryptogramnumberfadevals{};
    std::array<bool, 75> cryptogramnumberclash{};

    // The shift of a one-word puzzle's row of squares.
    float FOTDGridOffsetX = 0;
    float FOTDGridOffsetY = 0;
};

// Marks every square that has the selected square's number, and brings on the keyboard.
void FindAllCodeWordSquares(int xpos, int ypos, Packs packid);

void AttemptToStartAnsweringCryptograms(float pos_x, float pos_y, float xStep, float yStep);
void AttemptToStartAnsweringQuotefalls(float pos_x, float pos_y, float xStep, float yStep, int forcedinxpos,
                                       int forcedinypos, Packs packid);
void AttemptToStartAnsweringWordslide(float pos_x, float pos_y, float xStep, float yStep, int forcedinxpos,
                                      int forcedinypos, Packs packid);

void ProcessFOTDLetterSprites();
void ProcessMissingLettersLetterSprites();
void CryptogramsProcessLetterSprites();
void CryptogramsProcessNumberSprites();

}  // namespace Grid

namespace Titles {

// A key of the keyboard. Both answer 0 when it is refused.
int CodewordsAnswerTilePressed(int tilenum, int preferred, Packs packid);
int CryptogramAnswerTilePressed(int tilenum, Packs packid);

void UpDateCodewordGeneralLettersOnGridFromSolvedStatus(int pnum, Packs packid);
void UpDateCryptogramsGeneralLettersOnGridFromSolvedStatus(int pnum, Packs packid);

}  // namespace Titles

// The tiles under the grid: a shuffled pool of letters for a word, or the keyboard of codewords and
// cryptograms. A tile hides while its letter is in the grid.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/build.h"

namespace Titles {

inline constexpr int kTileCount = 27;
inline constexpr int kBlankKey = 26;
// As `preferred`: the first empty place.
inline constexpr int kNextPlace = -1;

struct AnswerTiles {
    NuiButton* answerbutton = nullptr;
    NuiText* label = nullptr;

    // 0 for the blank key.
    char letter() const { return label->text().c_str()[0]; }
    bool shown() const { return !answerbutton->hidden(); }
    void SetShown(bool shown) { answerbutton->SetHiddenRecursive(!shown); }
};

struct AnswerPool {
    std::array<AnswerTiles, kTileCount> answertile{};
    // How many of the pool's letters the word needs.
    int answerlength = 0;
    float answertilescale = 0;
    // The heights of the first two rows.
    float answertiley1 = 0;
    float answertiley2 = 0;
};

void CreateAnswerTiles();

// Put the needed letters into tiles 0, 1, 2 ... and then bring the tiles on with their number. The same
// letters always give the same pool. In the letter kinds any number but 0 brings on the keyboard and hints.
void setAnswerTileLetter(int slot, char letter);
void bringOnAnswerTiles(int anslen);
void bringOnAnswerTilesForCryptograms(int anslen);
// Shows the first hidden tile with that letter and answers its number, or -1.
int SwitchOnNextAvailableAnswerTile(char ch);
// Also resets the clue and the hint buttons.
void SwitchOffAnswerTiles();
// Only hides the tiles.
void SwitchOffAnswerButtons();
// The clue arrows too.
void DisableEnableAnswerTiles(bool disabled);

// A tile number outside 0 to kTileCount - 1 here, in setAnswerTileLetter and in AnswerTilePressed is the
// caller's fault: it is logged as an error under a label, and the call does nothing.
bool IsTile(std::string_view label, int tilenum);
// Raise a tile under the finger, and put it back to rest.
void AnswerTileTouched(int tilenum);
void AnswerTileEnded(int tilenum);

// Puts the tile's letter into the word and checks the word once it is full. Answers 0 when no word is
// selected, when a key was refused, and always in the climber.
int AnswerTilePressed(int tilenum, int preferred);

}  // namespace Titles

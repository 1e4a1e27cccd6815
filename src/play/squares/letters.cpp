// Loading the current section's letters into the window.
#include "data/text_data_creator.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"

namespace Grid {
namespace {

using namespace PlayerProgress;
using namespace TextDataCreator;

// Makes the stored letter and the visible one the same. Squares whose answer must stay hidden set
// them apart, as LoadAnswerSquare does.
void SetLetter(gridTile& square, char16_t letter, float scale = 1) {
    square.letter = letter;
    square.ShowGlyph(letter, scale);
}

void LoadAnswerSquare(int index) {
    gridTile& square = grid.tile[index];
    square.letter = getLetter(CellOf(index));
    // The answer is stored in either case, but an unsolved square shows a blank.
    square.ShowGlyph(IsSquareSolved(index) ? square.letter : u' ');
}

// Takes 0 to 99. 14 gives '1' and '4'; 7 gives '7' and a blank, which also wipes a digit left by
// the section before.
void ShowCodeNumber(gridTile& square, int number) {
    const bool twoDigits = number > 9;
    SetGlyph(square.numbersprite, u'0' + (twoDigits ? number / 10 : number));
    SetGlyph(square.numbersprite2, twoDigits ? u'0' + number % 10 : u' ');
}

void LoadCrossword() {
    for (int index = 0; index < ActiveGeometry().squareCount(); ++index) LoadAnswerSquare(index);
}

void LoadOneWord(int length) {
    for (int index = 0; index < ActiveGeometry().squareCount(); ++index) {
        if (index < length) {
            LoadAnswerSquare(index);
        } else {
            // Squares beyond the word become blocks, so code that passes over blocks ignores the
            // rest of the window.
            SetLetter(grid.tile[index], kBlock);
        }
    }
}

void getgridlettersCodewords(int section, Packs pack) {
    for (int index = 0; index < ActiveGeometry().squareCount(); ++index) {
        gridTile& square = grid.tile[index];
        square.letter = getLetter(CellOf(index));
        // The letter has to be loaded first, because it decides whether the square is a block.
        // Only the answers and code numbers are set in this loop; it shows no letter.
        if (!square.isBlock()) ShowCodeNumber(square, ClueNumberOfCode(getGridShapeCharacter(CellOf(index))));
    }
    CodewordsGeneralSetupClueLetters(section, pack);
    Titles::UpDateCodewordGeneralLettersOnGridFromSolvedStatus(section, pack);
}

// Each row of the quotation has a row of code numbers under it.
void GetGridLettersCryptogramsGeneral(int section, Packs pack) {
    // Must come first: the calls for the author, the characters and their numbers take no section,
    // so they depend on the puzzle set up here.
    SetUpDataForACryptogramsPuzzle(pack, section);
    CryptogramsGeneralSetupClueLetters(section, pack);
    titles.quotefallauthor.SetText(GetCryptogramAuthor());
    titles.quotefallauthor.label->SetLocalPositionY(titles.TitlesBoxOffset + ByScreen(300.f, 330.f, 370.f));

    // Changes lower-case letters only; punctuation and other values pass through.
    const auto capital = [](int letter) { return letter >= 'a' ? letter - 'a' + 'A' : letter; };
    for (int place = 0; place < QuoteCells; ++place) {
        // Doubles the row to leave room for the numbers. With 15 columns, place 17 is row 1,
        // column 2, which goes to square 32, and its number to square 47.
        const int index = place / quoteColumns * 2 * quoteColumns + place % quoteColumns;
        gridTile& square = grid.tile[index];
        gridTile& below = grid.tile[index + quoteColumns];
        const char character = GetLetterInQuoteForCryptogramGeneral(place);
        SetLetter(square, character);
        below.letter = kBlock;
        // Spaces, digits and common punctuation sort below 'A'. They stay visible as they are,
        // with a block beneath instead of a number.
        if (character < 'A') continue;

        // Replaces the answer just shown by what the player has entered, while square.letter keeps
        // the answer.
        square.ShowGlyph(capital(GetCryptogramsGeneralSolvedLettersStatus(section, place, pack)));
        // Stores the number itself, not a digit character, in place of the block mark.
        below.letter = GetNumberForLetterCryptogramGeneral(capital(character) - 'A');
        ShowCodeNumber(below, below.letter);
    }
}

void GetGridLettersQuotefallsGeneral(int section, Packs pack) {
    for (int place = 0; place < QuoteCells; ++place) {
        const int cell = section * QuoteCells + place;
        const int placed = GetSolvedGridStatus(cell);
        SetLetter(grid.tile[place], getQuotefallGeneralClueLetter(cell, pack));
        // Values from QuotefallNoLetter up mean that the player has put nothing here, and the
        // pack's own letter for the cell is used instead.
        SetLetter(grid.tile[QuoteCells + place], placed >= QuotefallNoLetter ? getLetter(cell) : placed);
    }
}

void GetGridLettersWordslideGeneral(int section, Packs pack) {
    constexpr float kWaitingScale = 1.1f;
    constexpr float kPlacedScale = 0.9f;
    const auto letterAt = [=](int square) {
        // Reads the pack and not the tiles, so the second loop can overwrite squares in any order
        // without spoiling a letter that a later slot needs.
        return getWordSlideGeneralClueLetter(section * wordSlideBoardSquares + square, pack);
    };

    for (int square = 0; square < wordSlideBoardSquares; ++square)
        SetLetter(grid.tile[square], letterAt(square), kWaitingScale);
    for (int slot = 0; slot < WordSlideSlots; ++slot) {
        const int from = GetSolvedGridStatus(section * WordSlideSlots + slot);
        const int square = WordSlideSquareOfSlot(slot);
        // The stored value is the square the letter came from. 0 means an empty slot, so square 0
        // can never be a source, and the slot keeps what the first loop put there.
        if (from != 0) SetLetter(grid.tile[square], letterAt(from), kPlacedScale);
    }
}

}  // namespace

void getGridLetters() {
    const Packs pack = packState.puzzleplaying;
    const int section = playState.validGrids[0];
    // Has to come before the switch, whose default would load these boards as crosswords.
    if (HasOwnBoard()) return;
    if (pack == Packs::FOTD) return LoadOneWord(getFOTDAnswerLen());
    if (pack == Packs::MISSINGLETTERS) return LoadOneWord(getMissingLettersAnswerLen());
    switch (ActiveFamily()) {
        case PackFamily::Codewords: return getgridlettersCodewords(section, pack);
        case PackFamily::Quotefalls: return GetGridLettersQuotefallsGeneral(section, pack);
        case PackFamily::WordSlide: return GetGridLettersWordslideGeneral(section, pack);
        case PackFamily::Cryptograms: return GetGridLettersCryptogramsGeneral(section, pack);
        case PackFamily::SevenWords: return;
        default: return LoadCrossword();
    }
}

}  // namespace Grid

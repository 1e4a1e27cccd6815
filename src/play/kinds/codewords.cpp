/*
 * Keeps the player's answers to a codeword by code number rather than by square, so one change
 * shows on every square with that number. A key press checks the locks, stores the letter, then
 * redraws the squares and keys from the stored states and saves. The reveal hint goes through a
 * key press too, while quick start, replay and bin write the states directly. A stored state is 0
 * for no letter or 1 to 26 for A to Z, with a mark added when it is locked or wrong.
 */
#include "play/kinds/codewords.h"

#include <algorithm>
#include <ranges>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"

namespace {

using namespace PlayerProgress;

constexpr auto kCodes = std::views::iota(0, CodewordNumbers);
constexpr int kSquares = Grid::GRIDTILESIZE * Grid::GRIDTILESIZE;
constexpr int kLockLetter = 1;
constexpr Color kUsedKey{0.85f, 0.85f, 0.85f, 0.85f};
constexpr Color kLockedKey{0.75f, 0.75f, 0.85f, 0.85f};

int Section() {
    return playState.validGrids[0];
}

// A block's character can fall outside the numbers, so code that may meet one asks this before
// using it as a code.
bool IsCode(int code) {
    return code >= 0 && code < CodewordNumbers;
}

// Letters count from 0 for A, like the keys; -1 is none.
int AssignedLetter(int code, Packs pack) {
    return GetCodewordsGeneralSolvedLettersStatus(Section(), code, pack) - 1;
}

// Counted from 0 like AssignedLetter, so the two can be compared and the result can serve as a
// key.
int RightLetter(int code, Packs pack) {
    return TextDataCreator::CodewordsGeneralGetLetterAtNumber(Section(), code, pack) - 'A';
}

// Frees the letter from whichever number held it before giving it to this one; the other order
// could wipe the new entry. E is 4 here and is stored as 5 plus the marks.
void Assign(int code, int letter, int marks, Packs pack) {
    ClearCodewordGeneralLetterUsed(Section(), letter, pack);
    SetCodewordsGeneralSolvedLettersStatus(Section(), code, letter + 1 + marks, pack);
}

void ShowAndSave(Packs pack) {
    Titles::UpDateCodewordGeneralLettersOnGridFromSolvedStatus(Section(), pack);
    SaveCurrentPuzzle();
    Grid::UpdateMeshForGridText();
}

// The key is released and the sound played before any check, so a refused key still responds.
bool CodewordAnswerTilePressed(int key, int preferred, Packs pack) {
    Titles::AnswerTileEnded(key);
    Sfx::Play("selectletter");
    grid.firstletterintanswerword = grid.starthighlightedLetter;
    if (grid.starthighlightedLetter == Grid::kNoSquare) return false;

    const int code = Grid::CodeOfSquare(grid.starthighlightedLetter);
    // Two locks refuse a key: the selected number's own, and that of the letter when it is fixed
    // to some number.
    if (GetCodewordsGeneralSolvedLettersLockedStatus(Section(), code, pack) ||
        IsThisCodewordGeneralLetterLocked(Section(), key, pack)) {
        return false;
    }
    if (key == Titles::kBlankKey) {
        // Storing 0 removes any mark along with the letter.
        SetCodewordsGeneralSolvedLettersStatus(Section(), code, 0, pack);
    } else {
        Assign(code, key, preferred == kLockLetter ? MarkLocked : 0, pack);
    }
    ShowAndSave(pack);
    return true;
}

}  // namespace

// The shape character D gives 3. One below A gives a negative number, which IsCode rejects.
int Grid::CodeOfSquare(int square) {
    return TextDataCreator::getGridShapeCharacter(CellOf(square)) - 'A';
}

void Grid::FindAllCodeWordSquares(int xpos, int ypos, Packs packid) {
    // With every number solved, a tap no longer selects anything or brings up the keyboard.
    if (std::ranges::all_of(kCodes, [&](int code) { return Titles::IsCodeSolved(code, packid); })) return;
    const int code = CodeOfSquare(xpos + ypos * GRIDTILESIZE);
    for (int square = 0; square < kSquares; ++square) {
        if (CodeOfSquare(square) == code) grid.tile[square].colstate = ColourRequest::Selected;
    }
    grid.horizontalhighlight = true;
    Titles::bringOnAnswerTiles(5);
    grid.navButtonsContainer->SetHiddenRecursive(true);
}

void Grid::CodeWordsQuickStart(Packs packid) {
    for (int square = 0; square < kSquares; ++square) {
        const char letter = TextDataCreator::getLetter(CellOf(square));
        // A vowel in several squares is assigned again each time, with the same result.
        if (std::string_view("AEIOU").find(letter) != std::string_view::npos)
            Assign(CodeOfSquare(square), letter - 'A', MarkLocked, packid);
    }
    ShowAndSave(packid);
}

namespace Titles {

int CodewordsAnswerTilePressed(int tilenum, int preferred, Packs packid) {
    const bool accepted = CodewordAnswerTilePressed(tilenum, preferred, packid);
    // Refreshed even after a refused key. The button stays hidden while a wrong mark remains.
    info.BinLettersButton->SetHiddenRecursive(AnyCodeMarkedWrong(packid));
    return accepted;
}

void UpDateCodewordGeneralLettersOnGridFromSolvedStatus(int pnum, Packs packid) {
    for (int square = 0; square < kSquares; ++square) {
        const int code = Grid::CodeOfSquare(square);
        if (!IsCode(code)) continue;
        const int letter = GetCodewordsGeneralSolvedLettersStatus(pnum, code, packid);
        // A stored 3 shows 'A' + 3 - 1, which is C.
        grid.tile[square].ShowGlyph(letter == 0 ? ' ' : 'A' + letter - 1);
    }
    for (int key = 0; key < kBlankKey; ++key) {
        // Locked is tested first, since a locked letter is normally in use as well.
        const Color colour = IsThisCodewordGeneralLetterLocked(pnum, key, packid)  ? kLockedKey
                             : HasCodewordGeneralLetterBeenUsed(pnum, key, packid) ? kUsedKey
                                                                                   : engine::kWhite;
        titles.answertile[key].answerbutton->SetUpColour(colour);
    }
}

bool AnyCodeMarkedWrong(Packs packid) {
    return std::ranges::any_of(kCodes, [&](int code) {
        return GetCodewordsGeneralSolvedLettersWrongStatus(Section(), code, packid);
    });
}

// A number without a letter gives -1, which matches no right letter.
bool IsCodeSolved(int code, Packs packid) {
    return AssignedLetter(code, packid) == RightLetter(code, packid);
}

// Clears locked letters too, and leaves redrawing and saving to the caller.
void ReplayForCodewords(Packs packid) {
    for (int code : kCodes) SetCodewordsGeneralSolvedLettersStatus(Section(), code, 0, packid);
}

// Wrong letters stay in place and gain a mark. The answer also counts marks from an earlier use.
bool BinForCodewords(Packs packid) {
    for (int code : kCodes) {
        const int letter = AssignedLetter(code, packid);
        if (letter != -1 && !IsCodeSolved(code, packid)) Assign(code, letter, MarkWrong, packid);
    }
    return AnyCodeMarkedWrong(packid);
}

bool RevealALetterForCodewords(Packs packid) {
    if (grid.starthighlightedLetter == Grid::kNoSquare) return false;
    const int code = Grid::CodeOfSquare(grid.starthighlightedLetter);
    if (!IsCode(code) || IsCodeSolved(code, packid)) return false;
    // Pressing the right key with a lock request takes the letter from any number that wrongly
    // held it. The button is greyed only if the press was accepted.
    if (AnswerTilePressed(RightLetter(code, packid), kLockLetter) == 0) return false;
    Info::GreyRevealButton();
    return true;
}

}  // namespace Titles

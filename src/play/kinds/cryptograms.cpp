/*
 * Runs a cryptogram's play, from touches to key presses and hints. Entries are kept for each cell:
 * 0 is empty, a small letter is the player's guess, and a capital is a letter placed by quick
 * start or a hint. After a change, Redraw gathers the guesses under each code number, which
 * decides whether that number fades in or out and whether it clashes. The layout code then draws
 * from the fade values and clash flags left in grid.
 */
#include "play/kinds/cryptograms.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/example.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/letter_states.h"
#include "progress/pack_record.h"
#include "progress/solved_cells.h"

namespace {

using namespace PlayerProgress;
using Grid::ColourRequest;
using Grid::kCryptogramCells;
using TextDataCreator::GetLetterInQuoteForCryptogramGeneral;

constexpr auto kCells = std::views::iota(0, kCryptogramCells);
// Faded leaves 0, 1 and -1 at rest, so a fade has to start just inside them. From -0.01 the value
// runs down past -1 and settles at 1; from 0.99 it runs down to 0. The number's opacity is the
// value without its sign.
constexpr float kStartFadingIn = -0.01f;
constexpr float kStartFadingOut = 0.99f;

int Section() {
    return playState.validGrids[0];
}

int Entry(int cell, Packs pack) {
    return GetCryptogramsGeneralSolvedLettersStatus(Section(), cell, pack);
}

void Store(int cell, int character, Packs pack) {
    SetCryptogramsGeneralSolvedLettersStatus(Section(), cell, character, pack);
}

bool IsLocked(int cell, Packs pack) {
    return GetCryptogramsGeneralSolvedLettersLockedStatus(Section(), cell, pack);
}

// A capital for a letter, given or not.
int Answer(int cell) {
    return AsCapital(GetLetterInQuoteForCryptogramGeneral(cell));
}

// The quote writes given letters as capitals and hidden ones small: e is hidden, E is given, and a
// comma is neither.
bool IsHiddenLetter(int cell) {
    return IsCapital(Answer(cell)) && !IsCapital(GetLetterInQuoteForCryptogramGeneral(cell));
}

// The selected cell when its letter may be changed, or else -1.
int OpenSelectedCell(Packs pack) {
    if (grid.starthighlightedLetter == Grid::kNoSquare) return -1;
    const int cell = Grid::CryptogramCellOfSquare(grid.starthighlightedLetter);
    // The range test comes first, so that the later tests never see a cell beyond the quote.
    return cell < kCryptogramCells && IsCapital(Answer(cell)) && !IsLocked(cell, pack) ? cell : -1;
}

void Select(int square) {
    Grid::SelectOneSquare(square);
    // kNoSquare clears the selection, but it must not be used as an index.
    if (square != Grid::kNoSquare) grid.tile[square].colstate = ColourRequest::Selected;
}

// Searches forward and wraps round, so after the last cell comes cell 0. Callers fill the cell
// first, or the last step could choose it again. With nothing left empty, the selection is
// cleared.
void SelectNextEmptyCell(int after, Packs pack) {
    grid.tile[Grid::CryptogramSquareOfCell(after)].colstate = ColourRequest::Plain;
    for (int step = 1; step <= kCryptogramCells; ++step) {
        const int cell = (after + step) % kCryptogramCells;
        if (IsHiddenLetter(cell) && Entry(cell, pack) == 0) return Select(Grid::CryptogramSquareOfCell(cell));
    }
    Select(Grid::kNoSquare);
}

void Redraw(Packs pack) {
    Grid::getGridLetters();
    Titles::UpDateCryptogramsGeneralLettersOnGridFromSolvedStatus(Section(), pack);
    Grid::UpdateMeshForGridText();
}

// What the player has put into the cells that share one code number.
struct Guesses {
    bool anyEmpty = false;
    bool clash = false;
    int letter = 0;

    // Comparing with the previous letter is enough, because clash stays set once raised. Entries
    // e, E, t agree at first, since case is ignored, and then clash at T.
    void Add(int entry) {
        anyEmpty |= entry == 0;
        if (entry == 0) return;
        clash |= letter != 0 && letter != AsCapital(entry);
        letter = AsCapital(entry);
    }
};

// Indexed by the answer's letter: cells share a number exactly when they share that.
using GuessesByNumber = std::array<Guesses, TextDataCreator::alphabetSize>;

// Only letters are counted, which keeps the index within the alphabet: an answer of E goes to 4.
GuessesByNumber GatherGuesses(int pnum, Packs pack) {
    GuessesByNumber numbers{};
    for (int cell : kCells) {
        if (IsCapital(Answer(cell)))
            numbers[Answer(cell) - 'A'].Add(GetCryptogramsGeneralSolvedLettersStatus(pnum, cell, pack));
    }
    return numbers;
}

void CryptogramSeeIfLettersClash(const GuessesByNumber& numbers, Packs pack) {
    for (int cell : kCells) {
        // An empty cell is not marked, even when the filled cells that share its number disagree.
        const bool clash =
            IsCapital(Answer(cell)) && Entry(cell, pack) != 0 && numbers[Answer(cell) - 'A'].clash;
        grid.cryptogramnumberclash[cell] = clash;
        // Overrides NextFade, so a clashing number stays fully visible although its cells are all
        // filled.
        if (clash) grid.cryptogramnumberfadevals[cell] = 1;
    }
}

// A number shows while one of its cells is empty and fades out once all are filled. With an empty
// cell, 0.5 becomes -0.5, so a fade-out turns back at the same strength, and 1 becomes -1, which
// is just as visible and at rest. A hidden number with no empty cell stays at 0.
float NextFade(float fade, const Guesses& guesses) {
    if (guesses.anyEmpty) return fade == 0 ? kStartFadingIn : -std::abs(fade);
    return fade == 0 ? 0 : kStartFadingOut;
}

}  // namespace

void Grid::AttemptToStartAnsweringCryptograms(float pos_x, float pos_y, float xStep, float yStep) {
    constexpr int kLines = TextDataCreator::quoteRows;
    constexpr int kColumns = TextDataCreator::quoteColumns;
    const float lineHeight = yStep * 13 / kColumns * 3 * 0.8f * ByScreen(1.055f, 1.f, 1.f);
    const float lines = (pos_y - 30) / lineHeight + kLines / 2.f + ByScreen(0.04f, 0.f, 0.f);
    const int fromBottom = engine::ToInt(lines);
    const float withinLine = lines - static_cast<float>(fromBottom);
    // Touches in the gap between two lines are ignored and leave the selection as it was.
    if (withinLine <= 0.15f || withinLine >= 0.88f || fromBottom < 0 || fromBottom >= kLines) return;

    const float lineLength = static_cast<float>(TextDataCreator::GetCryptoGramPuzzleCappedMaxLineLength());
    // Squares widen when the longest line is short, so the step is divided by that length. The
    // origin is the middle: on a line of 10, a touch at 0 gives column 5.
    const int column = engine::ToInt(pos_x / (xStep * 13 / lineLength) + lineLength / 2);
    if (column < 0 || column >= kColumns) return;

    // Lines were counted from the bottom but cells run from the top, so the line is turned round:
    // the topmost becomes row 0.
    const int cell = column + (kLines - 1 - fromBottom) * kColumns;
    // A tap on a space or punctuation clears the selection.
    if (!IsCapital(Answer(cell))) return Select(kNoSquare);
    grid.lastinitialhighlightedLetter = CryptogramSquareOfCell(cell);
    Select(grid.lastinitialhighlightedLetter);
    grid.currenttouchpos = {pos_x, pos_y};
    Titles::bringOnAnswerTiles(1);
}

void Grid::CryptogramsQuickStart(Packs packid) {
    // Only capital entries match an answer here, so the player's own small guesses do not count as
    // given.
    const auto isNewLetter = [&](int cell) {
        return IsHiddenLetter(cell) &&
               std::ranges::none_of(kCells, [&](int other) { return Entry(other, packid) == Answer(cell); });
    };
    for (int given = 0; given < kQuickStartLetters; ++given) {
        // Starts at a random cell and takes the first suitable one from there, wrapping round.
        // When no new letter is left, the round gives nothing, so fewer than kQuickStartLetters
        // may appear.
        const int start = TextDataCreator::GetIntRandomRange(0, kCryptogramCells - 1);
        for (int step : kCells) {
            const int cell = (start + step) % kCryptogramCells;
            if (!isNewLetter(cell)) continue;
            Store(cell, Answer(cell), packid);
            break;
        }
    }
    Redraw(packid);
    Select(kNoSquare);
    SetGridFullView();
    SaveCurrentPuzzle();
}

namespace Titles {

int CryptogramAnswerTilePressed(int tilenum, Packs packid) {
    AnswerTileEnded(tilenum);
    if (grid.starthighlightedLetter == Grid::kNoSquare) return 0;
    Sfx::Play("selectletter");
    const int cell = OpenSelectedCell(packid);
    if (cell == -1) return 0;

    // Key 4 stores a small e, which marks it as a guess; the blank key stores 0.
    Store(cell, tilenum == kBlankKey ? 0 : 'a' + tilenum, packid);
    // After a blank the same cell stays selected, ready for another letter.
    if (tilenum != kBlankKey) SelectNextEmptyCell(cell, packid);
    Redraw(packid);
    SaveCurrentPuzzle();
    return 1;
}

void UpDateCryptogramsGeneralLettersOnGridFromSolvedStatus(int pnum, Packs packid) {
    const GuessesByNumber numbers = GatherGuesses(pnum, packid);
    for (int cell : kCells) {
        float& fade = grid.cryptogramnumberfadevals[cell];
        if (IsCapital(Answer(cell))) fade = NextFade(fade, numbers[Answer(cell) - 'A']);
    }
    // Must follow the fades, because a clash replaces the value just set.
    CryptogramSeeIfLettersClash(numbers, packid);
}

// A right guess is stored again as a capital, while a wrong one stays and is flagged. Empty cells
// are skipped. Redrawing and saving are left to the caller.
bool BinForCryptograms(Packs packid) {
    bool anyWrong = false;
    for (int cell : kCells) {
        const int guess = AsCapital(Entry(cell, packid));
        if (!IsCapital(guess)) continue;
        if (guess == Answer(cell)) {
            Store(cell, guess, packid);
        } else {
            anyWrong = playState.cryptogramletteriswrong[cell] = true;
        }
    }
    return anyWrong;
}

// Writes the capital over any guess in the selected cell. Unlike a key press it does not save, and
// false means that nothing was placed.
bool RevealALetterForCryptograms(Packs packid) {
    const int cell = OpenSelectedCell(packid);
    if (cell == -1) return false;
    Store(cell, Answer(cell), packid);
    SelectNextEmptyCell(cell, packid);
    Redraw(packid);
    return true;
}

}  // namespace Titles

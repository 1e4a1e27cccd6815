/*
 * Turns a touched or forced square into the grid's selection: its two ends, the direction, the
 * answer tiles, an emptied answer and the clue. AttemptToStartAnswering passes word slides,
 * quotefalls and cryptograms to their own code, codewords to a one-square selection, and the rest
 * to SelectWord, which grows a run from the square. The result lives in the shared grid fields,
 * and SelectedSquares works out the list of squares from them at each call.
 */
#include "play/words/selection.h"

#include <algorithm>

#include "data/text_data_creator.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/cryptic_clues.h"

namespace Grid {
namespace {

using namespace TextDataCreator;

// Covers the whole grid, because HighlightTouchedWordInGrid writes only to selected squares and a
// word that loses the selection would keep its colour.
void ResetColours() {
    const bool themed = packState.puzzleplaying == Packs::DTC;
    for (int index = 0; index < ActiveGeometry().squareCount(); ++index) {
        grid.tile[index].colstate =
            themed && DTCIsThisLetterInThemedWord(index) ? ColourRequest::Themed : ColourRequest::Plain;
    }
}

// Needs the new start square, so it runs after the limits are found. Solved squares are emptied
// too; EnterLetter fills their letters in again before it looks for a place.
void EmptyAnswer() {
    grid.answerprogress = 0;
    grid.firstletterintanswerword = grid.starthighlightedLetter;
    grid.answergiven.fill(kEmptyPlace);
}

// Selects the run of letters through a square, and offers its unsolved ones on the tiles.
void SelectRun(int column, int row, bool across) {
    const Geometry& shape = ActiveGeometry();
    const int square = column + row * shape.columns;
    const int step = across ? 1 : shape.columns;
    // With 13 columns, column 4 and row 2 give square 30: across, the edges are 26 and 38; down,
    // they are 4 and 160. One side length serves both directions, so the grid has to be square.
    const int nearEdge = square - (across ? column : row) * step;
    const int farEdge = nearEdge + (shape.columns - 1) * step;

    grid.horizontalhighlight = across;
    // Both ends begin on the square itself and are then pushed outwards through the references.
    // The edge is tested before the neighbour, which keeps a run from wrapping into the next row
    // or reading past the grid.
    SelectOneSquare(square);
    int& start = grid.starthighlightedLetter;
    int& end = grid.endhighlightedLetter;
    while (start > nearEdge && !grid.tile[start - step].isBlock()) start -= step;
    while (end < farEdge && !grid.tile[end + step].isBlock()) end += step;

    int missing = 0;
    for (const int index : SelectedSquares()) {
        if (!IsSquareSolved(index))
            Titles::setAnswerTileLetter(missing++, static_cast<char>(grid.tile[index].letter));
    }
    Titles::bringOnAnswerTiles(missing);
    grid.answerlength = missing;
}

void ShowClue() {
    const int section = playState.validGrids[0];
    const bool across = grid.horizontalhighlight;
    const int number = ClueNumberOfCode(getGridShapeCharacter(CellOf(grid.starthighlightedLetter)));
    if (AnyCryptic() || packState.puzzleplaying == Packs::DTC ||
        packState.puzzleplaying == Packs::MISSINGLETTERS) {
        PlayerProgress::SetLastClueSelectedData(across, number);
    }
    Titles::setPuzzleTitleString(across ? getAcrossClueFromClueNumber(section, number)
                                        : getDownClueFromClueNumber(section, number));
}

void SelectWord(int square) {
    ResetColours();
    const bool turned = square == grid.lastinitialhighlightedLetter;
    // A new square keeps the direction and the same one flips it: with horizontalhighlight and
    // turned both true, across is false. A one-word puzzle starts across every time.
    const bool across = IsOneWordPuzzle() || grid.horizontalhighlight != turned;
    grid.lastinitialhighlightedLetter = square;

    const int column = ActiveGeometry().ColumnOf(square);
    const int row = ActiveGeometry().RowOf(square);
    (across ? FindHorizontalLimits : FindVerticalLimits)(column, row);
    // A run of one square is no word, so the other direction is tried and overwrites the ends, the
    // direction and the tiles of the first attempt.
    if (grid.starthighlightedLetter == grid.endhighlightedLetter)
        (across ? FindVerticalLimits : FindHorizontalLimits)(column, row);
    EmptyAnswer();
    ShowClue();
}

void SelectCodeNumber(int square) {
    SelectOneSquare(square);
    grid.lastinitialhighlightedLetter = square;
    FindAllCodeWordSquares(ActiveGeometry().ColumnOf(square), ActiveGeometry().RowOf(square),
                           packState.puzzleplaying);
    EmptyAnswer();
    Titles::setPuzzleTitleString("");
}

}  // namespace

std::vector<int> SelectedSquares() {
    std::vector<int> squares;
    const int start = grid.starthighlightedLetter;
    if (start == kNoSquare) return squares;
    const int step = grid.horizontalhighlight ? 1 : ActiveGeometry().columns;
    // The max keeps the start square in the list even if the end is lower. Down from 4 to 30 in 13
    // columns gives 4, 17 and 30.
    for (int square = start; square <= std::max(start, grid.endhighlightedLetter); square += step)
        squares.push_back(square);
    return squares;
}

int PlaceInSelectedWord(int square) {
    const std::vector<int> squares = SelectedSquares();
    const auto found = std::ranges::find(squares, square);
    return found == squares.end() ? -1 : static_cast<int>(found - squares.begin());
}

void SelectOneSquare(int square) {
    grid.starthighlightedLetter = grid.endhighlightedLetter = square;
}

void AttemptToStartAnswering(float pos_x, float pos_y, float xStep, float yStep, int forcedinxpos,
                             int forcedinypos) {
    const Packs pack = packState.puzzleplaying;
    if (AnyWordSlide())
        return AttemptToStartAnsweringWordslide(pos_x, pos_y, xStep, yStep, forcedinxpos, forcedinypos, pack);
    if (AnyQuotefalls())
        return AttemptToStartAnsweringQuotefalls(pos_x, pos_y, xStep, yStep, forcedinxpos, forcedinypos,
                                                 pack);
    if (AnyCryptograms()) return AttemptToStartAnsweringCryptograms(pos_x, pos_y, xStep, yStep);

    grid.currenttouchpos = {pos_x, pos_y};
    const bool forced = forcedinxpos != -1 && forcedinypos != -1;
    const int side = ActiveGeometry().columns;
    int square = 0;
    if (!IsOneWordPuzzle()) {
        // Forced column 15 and row 2 in 13 columns are clamped to column 12, square 38. A one-word
        // puzzle skips this and selects from square 0.
        square = forced ? std::clamp(forcedinxpos, 0, side - 1) + side * std::clamp(forcedinypos, 0, side - 1)
                        : SquareAt(grid.currenttouchpos);
        // A block changes nothing but the touch position, so the old selection stays.
        if (grid.tile[square].isBlock()) return;
    }
    (AnyCodewords() ? SelectCodeNumber : SelectWord)(square);
    if (!forced) Sfx::Play("selectletter");
}

void SelectAt(int column, int row) {
    AttemptToStartAnswering(0, 0, grid.m_xStep, grid.m_yStep, column, row);
}

void FindHorizontalLimits(int xpos, int ypos) {
    SelectRun(xpos, ypos, true);
}

void FindVerticalLimits(int xpos, int ypos) {
    SelectRun(xpos, ypos, false);
}

void SetGridFullView() {
    ResetColours();
    // Kept before the clearing, because highlightnextclue counts from here once the selection is
    // gone.
    grid.oldstarthighlightedLetter = grid.starthighlightedLetter;
    SelectOneSquare(kNoSquare);
    Titles::SwitchOffAnswerTiles();
}

void HighlightTouchedWordInGrid() {
    if (grid.viewMode != kPuzzleView || grid.starthighlightedLetter == kNoSquare) return;
    if (AnyQuotefalls()) grid.tile[grid.starthighlightedLetter].colstate = ColourRequest::Selected;
    if (IsItANonCrosswordTypePuzzle()) return;
    for (const int square : SelectedSquares()) {
        grid.tile[square].colstate =
            IsSquareSolved(square) ? ColourRequest::SelectedSolved : ColourRequest::Selected;
    }
}

// The place and the square must belong together; nothing here checks it. The cursor is not moved
// back, as EnterLetter recounts it before use.
int ReturnALetterToThePool(int xpos, int ypos, int apos, char ch) {
    grid.answergiven[apos] = kEmptyPlace;
    grid.tile[xpos + ypos * ActiveGeometry().columns].ShowGlyph(u' ');
    return Titles::SwitchOnNextAvailableAnswerTile(ch);
}

}  // namespace Grid

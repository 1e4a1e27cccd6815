// Moving from clue to clue: on through the current direction, then through the other, then round again.
#include <algorithm>

#include "data/store/squares.h"
#include "play/grid.h"

namespace Grid {
namespace {

bool HasClues() {
    return !IsItANonCrosswordTypePuzzle() && !HasOwnBoard() && !IsOneWordPuzzle();
}

bool StartsUnfinishedWord(int start, bool across) {
    const Geometry& shape = ActiveGeometry();
    const int step = across ? 1 : shape.columns;
    const int offset = across ? shape.ColumnOf(start) : shape.RowOf(start);
    // An open square before this one means that it lies inside a word and begins none in this
    // direction. At the grid's edge there is no square before it, so the offset is tested first.
    if (offset > 0 && !grid.tile[start - step].isBlock()) return false;

    int length = 0;
    bool unfinished = false;
    for (; offset + length < shape.columns && !grid.tile[start + length * step].isBlock(); ++length) {
        unfinished = unfinished || !IsSquareSolved(start + length * step);
    }
    // A lone square between blocks is no word.
    return length > 1 && unfinished;
}

// The first squares of the unfinished words of one direction, in clue order.
std::vector<int> UnfinishedWords(bool across) {
    std::vector<int> starts;
    const int lastClue = TextDataCreator::GetLastClueInPuzzle();
    for (int clue = 'A'; clue <= lastClue; ++clue) {
        const int start = TextDataCreator::GetStartXYPosForClueNumber(clue);
        // One clue square can begin a word each way, so the direction is part of the test.
        if (start != kNoSquare && StartsUnfinishedWord(start, across)) starts.push_back(start);
    }
    return starts;
}

void SelectWordAt(int start, bool across) {
    grid.horizontalhighlight = across;
    grid.lastinitialhighlightedLetter = kNoSquare;
    SelectAt(ActiveGeometry().ColumnOf(start), ActiveGeometry().RowOf(start));
    // The next move starts from here: MoveToClue compares the words' starts with it.
    grid.oldstarthighlightedLetter = start;
}

void MoveToClue(bool forwards) {
    if (!HasClues()) return;
    const bool across = grid.horizontalhighlight;
    std::vector<int> sameWay = UnfinishedWords(across);
    std::vector<int> otherWay = UnfinishedWords(!across);
    if (!forwards) {
        std::ranges::reverse(sameWay);
        std::ranges::reverse(otherWay);
    }

    // The squares' numbers decide what lies further on. With starts 3, 20 and 41 and from at 20,
    // forwards finds 41; backwards the list is 41, 20, 3 and gives 3. From 41, forwards finds
    // nothing and goes over to the other direction.
    const int from = grid.oldstarthighlightedLetter;
    const auto further =
        std::ranges::find_if(sameWay, [=](int start) { return forwards ? start > from : start < from; });
    if (from != kNoSquare && further != sameWay.end()) return SelectWordAt(*further, across);
    if (!otherWay.empty()) return SelectWordAt(otherWay.front(), !across);
    // Reached when the other direction is finished: round to the start, which may be the same word
    // again.
    if (!sameWay.empty()) return SelectWordAt(sameWay.front(), across);

    SelectOneSquare(kNoSquare);
    SetGridFullView();
    getGridLetters();
}

}  // namespace

void highlightnextclue() {
    MoveToClue(true);
}

void highlightpreviousclue() {
    MoveToClue(false);
}

void highlightfirstemptyclue() {
    if (!HasClues()) return;
    SetGridFullView();
    getGridLetters();
    // As if the down clues had just run out.
    grid.horizontalhighlight = false;
    // With no square to continue from, MoveToClue passes over the down words and takes the first
    // unfinished across word.
    grid.oldstarthighlightedLetter = grid.lastinitialhighlightedLetter = kNoSquare;
    highlightnextclue();
    if (grid.starthighlightedLetter != kNoSquare) grid.navButtonsContainer->SetHiddenRecursive(true);
}

}  // namespace Grid

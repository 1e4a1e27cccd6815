/*
 * Finds the letter and shape grids of the active pack and answers questions about single squares
 * or about the section on screen. ActiveGrid chooses the grids for each call, so nothing is cached
 * and a change of pack takes effect at once. CurrentWindow turns the position in playState into a
 * window on the same grid, and the clue queries map window indexes through it before they read a
 * shape character.
 */
#include "data/store/squares.h"

#include <algorithm>

#include "data/pack_state.h"
#include "data/play_state.h"
#include "data/store/daily_words.h"
#include "data/store/lookup.h"
#include "data/store/store.h"
#include "data/store/word_slides.h"
#include "engine/math.h"
#include "support/try.h"

namespace TextDataCreator {

namespace {

// This is also a real answer letter, so the result alone does not tell a miss from an A.
constexpr char noLetter = 'A';
constexpr char wordSlideShape = 'Q';

struct PackGrid {
    std::span<const char> letters;
    std::span<const char> shapes;
};

// Empty in the modes that have no grid. Packs without a grid of their own answer from the first giant pack.
PackGrid ActiveGrid() {
    const Store& store = comp();
    const Packs pack = packState.puzzleplaying;
    switch (pack) {
        case Packs::DTC: return {store.DTCgridLetters, store.DTCgridShape};
        case Packs::OLDDAILYDIAMOND: return {store.DDgridLetters, store.DDgridShape};
        case Packs::CROSSWORDCLIMBER:
        case Packs::JIGSAW:
        case Packs::FOTD:
        case Packs::MISSINGLETTERS: return {};
        default: break;
    }
    const PackFamily family = FamilyOf(pack);
    const auto part = [=](const auto& squares) { return PackPart(squares, family, pack); };
    const auto giant = [=](const auto& squares) { return PackPart(squares, PackFamily::Raruriz, pack); };
    switch (family) {
        case PackFamily::DailyDiamond:
            return {part(store.NEWDailyDiamondgridLetters), part(store.NEWDailyDiamondgridShape)};
        case PackFamily::Tower: return {part(store.TowergridLetters), part(store.TowergridShape)};
        case PackFamily::Cryptic: return {store.CrypticgridLetters, store.CrypticgridShape};
        case PackFamily::Codewords: return {part(store.CodewordgridLetters), part(store.CodewordgridShape)};
        // The quotation itself lies in QuotefallgridShape, while QuotefallgridLetters holds the
        // jumbled letters, so the shape array serves as the answer here.
        case PackFamily::Quotefalls: return {part(store.QuotefallgridShape), giant(store.gridShape)};
        case PackFamily::Cryptograms: return {};
        default: return {giant(store.gridLetters), giant(store.gridShape)};
    }
}

bool HasClueNumbers() {
    const Packs pack = packState.puzzleplaying;
    return !IsItANonCrosswordTypePuzzle() && pack != Packs::CROSSWORDCLIMBER && pack != Packs::JIGSAW &&
           pack != Packs::FOTD && pack != Packs::MISSINGLETTERS;
}

// The old daily diamond is never on screen, so it has no current section to search.
bool HasSearchableSection() {
    return HasClueNumbers() && packState.puzzleplaying != Packs::OLDDAILYDIAMOND;
}

// gridX and gridY already count squares of these grids, so they give the corner directly: x 22, y
// 11 in a grid 110 wide is 11 * 110 + 22 = 1232.
SectionWindow SmallWindow(int stride) {
    return {engine::ToInt(playState.gridY) * stride + engine::ToInt(playState.gridX), stride,
            smallSectionSide};
}

// Takes the section's place on the map, not a square. Column 2, row 1 in a tower 117 wide starts
// at (117 + 2) * 13 = 1547, which is row 13, column 26.
SectionWindow LargeWindow(int stride, int mapColumn, int mapRow) {
    return {(mapRow * stride + mapColumn) * largeSectionSide, stride, largeSectionSide};
}

}  // namespace

char getLetter(int num) {
    const Packs pack = packState.puzzleplaying;
    if (pack == Packs::FOTD) return At(getFOTDAnswer(), num, noLetter);
    if (pack == Packs::MISSINGLETTERS) return At(getMissingLettersAnswer(), num, noLetter);
    if (AnyWordSlide()) return Upper(getwordslideGeneralrawLetter(num, pack));
    const std::span<const char> letters = ActiveGrid().letters;
    // Also catches the modes whose grid is empty, before the index is used below.
    if (!Holds(letters, num)) return noLetter;
    Try::CatchIndexOutOfRangeException("TextDataCreator.getLetter", letters, num);
    return letters[num];
}

std::span<const char> ActiveLetters() {
    return ActiveGrid().letters;
}

char getGridShapeCharacter(int num) {
    return AnyWordSlide() ? wordSlideShape : At(ActiveGrid().shapes, num, openSquare);
}

SectionWindow CurrentWindow() {
    if (packState.puzzleplaying == Packs::DTC) {
        // 650 / 13 gives 50 sections to a map row, so puzzle 123 is at column 23, row 2. Themed
        // dailies take their place from the puzzle number and ignore gridX and gridY.
        constexpr int mapColumns = dtcGridWidth / largeSectionSide;
        const int puzzle = playState.validGrids[0];
        return LargeWindow(dtcGridWidth, puzzle % mapColumns, puzzle / mapColumns);
    }
    // The position is divided by 11 even for sections 13 wide: x 22 means map column 2, and
    // LargeWindow then scales that by 13.
    const int mapColumn = engine::ToInt(playState.gridX / smallSectionSide);
    const int mapRow = engine::ToInt(playState.gridY / smallSectionSide);
    switch (ActiveFamily()) {
        case PackFamily::Tower: return LargeWindow(towerGridWidth, mapColumn, mapRow);
        case PackFamily::Cryptic: return LargeWindow(crypticGridWidth, mapColumn, mapRow);
        case PackFamily::DailyDiamond: return SmallWindow(diamondGridWidth);
        case PackFamily::Codewords: return SmallWindow(codewordGridWidth);
        default: return SmallWindow(giantGridWidth);
    }
}

int GetCurrentClueNumber(int startpos) {
    if (startpos < 0 || !HasClueNumbers()) return 0;
    // Gives the raw character code, so clue 1 is 'A' and a square without a clue gives '-' or '*'.
    // Keep startpos below the window's SquareCount, since a larger one reads rows beneath the
    // section.
    return getGridShapeCharacter(CurrentWindow().Square(startpos));
}

int GetStartXYPosForClueNumber(int cluenum) {
    if (!HasSearchableSection()) return 0;
    const SectionWindow window = CurrentWindow();
    for (int index = 0; index < window.SquareCount(); ++index) {
        // Compares codes, so clue 3 is looked up as 'C'. Note that 0 is a real index, the top left
        // square, as well as the answer for packs that cannot be searched.
        if (getGridShapeCharacter(window.Square(index)) == cluenum) return index;
    }
    return -1;
}

int GetLastClueInPuzzle() {
    if (!HasSearchableSection()) return 0;
    const SectionWindow window = CurrentWindow();
    int highest = -1;
    for (int index = 0; index < window.SquareCount(); ++index) {
        // '*' and '-' sort below 'A', so they lose to any clue code. A section without clues
        // therefore gives one of those two characters rather than -1.
        highest = std::max<int>(highest, getGridShapeCharacter(window.Square(index)));
    }
    return highest;
}

}  // namespace TextDataCreator

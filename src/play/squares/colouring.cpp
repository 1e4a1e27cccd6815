// Applying the squares' colour requests, and the letter kinds' marks on top of them.
#include "data/store/sizes.h"
#include "data/store/squares.h"
#include "play/grid.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"

namespace Grid {
namespace {

using namespace PlayerProgress;
using engine::kBlack;
using TextDataCreator::quoteColumns;

constexpr Color kGivenLetter{0, 0, 0.75f};
constexpr Color kWrongLetter{1, 0, 0};
constexpr Color kThemedBack{1, 0.8f, 1};
constexpr Color kFallingBack{1, 0.75f, 1};
constexpr Color kSlideEdgeBack{0.95f, 0.65f, 0.95f};

// What a square is to get; a colour that is left out stays as it is.
struct Paint {
    std::optional<Color> letter;
    std::optional<Color> back;

    // A wrong letter wins over a given one because it is tested last; with neither, the letter
    // keeps the colour it had.
    void Mark(bool given, bool wrong) {
        if (given) letter = kGivenLetter;
        if (wrong) letter = kWrongLetter;
    }
};

Paint StandardPaint(int index) {
    const gridTile& square = grid.tile[index];
    switch (square.colstate) {
        case ColourRequest::Plain:
            // While a square is highlighted, the plain squares are greyed so that the selection
            // stands out.
            return {kBlack, grid.starthighlightedLetter == kNoSquare ? grid.whitesquares : grid.greyedpuzzle};
        case ColourRequest::Selected: return {grid.entercoltextcontrast, grid.entercol};
        // Leaves the back out, so the faded white that PlaceSquare has just given it stays.
        case ColourRequest::OwnColour: return {.letter = square.col};
        case ColourRequest::SelectedSolved: return {kBlack, grid.entercoldown};
        case ColourRequest::Themed: return {kBlack, kThemedBack};
        case ColourRequest::None: break;
    }
    // With no request both colours are left out, and the square is not touched.
    return {};
}

// The letter is repainted on every pass, request or not, because its marks depend on progress that
// can change without a request. The marks belong to the code and not to the square: the shape
// character 'C' gives number 2, and every square with that character is coloured alike.
Paint CodewordPaint(int index) {
    const int section = playState.validGrids[0];
    const Packs pack = packState.puzzleplaying;
    const int number = TextDataCreator::getGridShapeCharacter(CellOf(index)) - 'A';
    Paint paint{kBlack, StandardPaint(index).back};
    paint.Mark(GetCodewordsGeneralSolvedLettersLockedStatus(section, number, pack),
               GetCodewordsGeneralSolvedLettersWrongStatus(section, number, pack));
    return paint;
}

Paint CryptogramPaint(int index) {
    const bool solved = grid.tile[index].colstate == ColourRequest::SelectedSolved;
    Paint paint = solved ? Paint{kGivenLetter, grid.whitesquares} : StandardPaint(index);
    const int row = index / quoteColumns;
    // Odd rows hold the code numbers, which have no marks of their own.
    if (row % 2 == 1) return paint;
    // Leaves the number rows out of the count. With 15 columns, index 32 is row 2, column 2, and
    // so place 17 of the quotation. GetGridLettersCryptogramsGeneral does the reverse.
    const int place = row / 2 * quoteColumns + index % quoteColumns;
    paint.Mark(GetCryptogramsGeneralSolvedLettersLockedStatus(playState.validGrids[0], place,
                                                              packState.puzzleplaying),
               playState.cryptogramletteriswrong[place]);
    return paint;
}

Paint QuotefallPaint(int index) {
    const ColourRequest request = grid.tile[index].colstate;
    Paint paint{kBlack, StandardPaint(index).back};
    // The first QuoteCells squares are the falling letters, which are never marked; the squares
    // after them are the quotation, marked by their place in it.
    if (index < QuoteCells) {
        // Overrides the standard back, so these squares are not greyed while another is
        // highlighted.
        if (request != ColourRequest::None && request != ColourRequest::Selected) paint.back = kFallingBack;
        return paint;
    }
    const int section = playState.validGrids[0];
    const int place = index - QuoteCells;
    paint.Mark(GetQuotefallsGeneralSolvedLettersLockedStatus(section, place, packState.puzzleplaying),
               GetQuotefallsGeneralSolvedLettersErrorStatus(section, place, packState.puzzleplaying));
    return paint;
}

Paint WordSlidePaint(int index) {
    const ColourRequest request = grid.tile[index].colstate;
    // Taking one off drops the outer ring of the board. With 8 squares to a side, square 10 is
    // inner column 1, row 0, hence place 1, while square 8 has column -1 and belongs to the edge.
    const int column = index % TextDataCreator::wordSlideBoardSide - 1;
    const int row = index / TextDataCreator::wordSlideBoardSide - 1;
    Paint paint{kBlack, request == ColourRequest::OwnColour ? grid.whitesquares : StandardPaint(index).back};

    if (column >= 0 && column < TextDataCreator::wordSlideInnerSide && row >= 0 &&
        row < TextDataCreator::wordSlideInnerSide) {
        const int marks = GetWordslideGeneralSolvedorWrongStatus(
            playState.validGrids[0], row * TextDataCreator::wordSlideInnerSide + column,
            packState.puzzleplaying);
        paint.Mark(marks == WordSlideMarkRight, marks == WordSlideMarkWrong);
    } else if (request == ColourRequest::Plain || request == ColourRequest::OwnColour) {
        paint.back = kSlideEdgeBack;
    } else if (request == ColourRequest::Selected) {
        const Color selected = grid.entercol;
        // A selected edge square gets a darker shade of the selection colour, to differ from a
        // selected inner one.
        paint.back = Color(selected.r * 0.85f, selected.g * 0.75f, selected.b * 0.95f, selected.a);
    }
    return paint;
}

// The return type is deduced, so the rules must all keep the same signature or this no longer
// compiles.
auto RuleOfActiveKind() {
    switch (ActiveFamily()) {
        case PackFamily::Codewords: return CodewordPaint;
        case PackFamily::Cryptograms: return CryptogramPaint;
        case PackFamily::Quotefalls: return QuotefallPaint;
        case PackFamily::WordSlide: return WordSlidePaint;
        default: return StandardPaint;
    }
}

}  // namespace

void UpdateMeshForGridText() {
    // Requests made while the map is up are not lost: they stay in colstate until the view leaves
    // the map.
    if (grid.viewMode == kMapView) return;
    const auto rule = RuleOfActiveKind();
    const int count = ActiveGeometry().squareCount();
    for (int index = 0; index < count; ++index) {
        gridTile& square = grid.tile[index];
        if (square.isBlock()) continue;
        const Paint paint = rule(index);
        // Each request is applied once. It must be cleared after the rule has run, since the rules
        // read colstate themselves.
        square.colstate = ColourRequest::None;
        if (paint.letter) square.textsprite->SetColour(*paint.letter);
        if (paint.back) square.textback->SetColour(*paint.back);
    }
}

}  // namespace Grid

// Making the squares, and switching them on and off.
#include "play/squares/squares.h"

#include <fmt/core.h>

#include "data/text_data_creator.h"
#include "game/example.h"
#include "play/grid.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"

namespace Grid {
namespace {

using TextDataCreator::quoteColumns;
using TextDataCreator::quoteRows;

constexpr int kSide = 13;
constexpr float kToggleY = -440;

void ShowNumber(gridTile& square, bool shown) {
    square.numbersprite->SetActive(shown);
    square.numbersprite2->SetActive(shown);
}

// A letter that has been dropped into the quotation leaves its column.
void HideFallenLetters() {
    // Takes off one waiting tile per cell: the first in the cell's column that matches its letter
    // and is still shown. The break keeps doubles right, as two cells with an E in one column must
    // hide two tiles. It relies on the caller having just shown the waiting letters; run twice in
    // a row, it could take a second E away for a single one dropped.
    for (int cell = 0; cell < PlayerProgress::QuoteCells; ++cell) {
        const int letter = PlayerProgress::GetQuotefallsGeneralSolvedLettersStatus(
            playState.validGrids[0], cell, packState.puzzleplaying);
        for (int row = 0; row < quoteRows; ++row) {
            gridTile& waiting = grid.tile[row * quoteColumns + cell % quoteColumns];
            if (waiting.letter != letter || !waiting.textback->active()) continue;
            waiting.SetShown(false);
            break;
        }
    }
}

}  // namespace

void SetGlyph(VkSprite* sprite, char16_t character, float scale) {
    const FontSheet::Char& glyph = *SpriteExample::instance()->fontSheet().GetChar(character);
    sprite->SetUVs(glyph.uvMin, glyph.uvMax);
    sprite->SetSize(Vec2(glyph.width, glyph.height) * scale);
}

void gridTile::ShowGlyph(char16_t character, float scale) {
    const FontSheet::Char& glyph = *SpriteExample::instance()->fontSheet().GetChar(character);
    SetGlyph(textsprite, character, scale);
    // The size is kept without the scale: a glyph 20 wide shown at 0.5 gives a sprite 10 wide, but
    // charwidth stays 20.
    charwidth = glyph.width;
    charheight = glyph.height;
}

void gridTile::SetShown(bool shown) {
    textsprite->SetActive(shown);
    textback->SetActive(shown);
    squareoutline->SetActive(shown && grid.usegridblackoutline);
}

engine::Node& SquareContainer() {
    return *SpriteExample::instance()->spriteToClone->node().parent();
}

void CreateSquares() {
    grid.m_gridScale = 0.55f;
    grid.m_gridXco = -307;
    // With yAdjBodge at 34 this is 307, so the top-left square starts as far above the middle as
    // it is left of it.
    grid.m_gridYco = 341 - grid.yAdjBodge;

    const VkSprite* glyph = SpriteExample::instance()->spriteToClone;
    const VkSprite* plate = SpriteExample::instance()->MainAtlasSpriteToClone;
    const auto& frame = example.gridBlendRenderer->Frame("CrosswordSquare.png");
    // Outlines overlap, so they take the square without a rim.
    const auto& plain = example.gridBlendRenderer->Frame("CrosswordSquare_A.png");
    for (int index = 0; index < kMaxSquares; ++index) {
        // Index 16, say, is row 1 and column 3, and so named "1,3". Rows run downwards, hence the
        // minus before yStep.
        const int row = index / kSide;
        const int column = index % kSide;
        const std::string name = fmt::format("{},{}", row, column);
        const Vec3 at(grid.m_gridXco + column * grid.xStep, grid.m_gridYco - row * grid.yStep, 0);

        gridTile& square = grid.tile[index];
        square.col = engine::kWhite;
        square.colstate = ColourRequest::Plain;
        square.textsprite = Nui::CloneSprite(glyph, {.name = name, .at = at, .scale = 0});
        square.numbersprite =
            Nui::CloneSprite(glyph, {.name = name, .at = at, .scale = 0, .colour = engine::kBlack});
        square.numbersprite2 = square.numbersprite->Clone(name);
        square.textback = Nui::CloneSprite(
            plate, {.name = name, .at = at, .frame = frame, .scale = 0, .colour = engine::kClear});
        square.squareoutline = Nui::CloneSprite(plate, {.name = name,
                                                        .at = at + Vec3(-5, -5, 10),
                                                        .frame = plain,
                                                        .scale = 10,
                                                        .colour = engine::kBlack});
        // The outline uses another frame than the back, so it is given the size of the back's
        // frame.
        square.squareoutline->SetSize(frame.size());
    }
}

void SetgridContainerHiddenRecursive(bool hidden) {
    // Kinds with a board of their own keep the container unhidden, and their squares are not
    // touched here.
    grid.gridContainer->SetHiddenRecursive(hidden && !HasOwnBoard());
    if (HasOwnBoard()) return;
    if (AnySevenWords()) return FillSevenWordsPanel();
    grid.toggleButton->SetLocalPosition(0, kToggleY);

    const Geometry& shape = ActiveGeometry();
    // A count of 0 makes the loop below switch off the whole array. In a smaller grid the count
    // also clears squares left over from a larger one.
    const int shownCount = hidden ? 0 : shape.squareCount();
    for (int index = 0; index < kMaxSquares; ++index) {
        gridTile& square = grid.tile[index];
        const bool shown = index < shownCount && !square.isBlock();
        // In a cryptogram the odd rows carry code numbers in place of letters, so a square there
        // shows one or the other. A codeword square shows both.
        const bool numberRow = AnyCryptograms() && shape.RowOf(index) % 2 == 1;
        square.SetShown(shown && !numberRow);
        ShowNumber(square, shown && (numberRow || AnyCodewords()));
    }
    if (hidden) return;
    // Both of these adjust what the loop has just shown, so they must follow it.
    if (AnyQuotefalls()) HideFallenLetters();
    if (AnyWordSlide()) wordslideswitchonoffsideletters();
}

void wordslideswitchonoffsideletters() {
    using namespace PlayerProgress;
    if (grid.viewModeAim == kMapView) return;
    constexpr int last = TextDataCreator::wordSlideBoardSide - 1;
    const int section = playState.validGrids[0];
    const Geometry& shape = ActiveGeometry();

    std::array<bool, TextDataCreator::wordSlideBoardSquares> inUse{};
    for (int slot = 0; slot < WordSlideSlots; ++slot) {
        const int from = GetSolvedGridStatus(section * WordSlideSlots + slot);
        // A slot names the square that its letter was taken from. 0 and numbers off the board mark
        // nothing.
        if (from > 0 && from < TextDataCreator::wordSlideBoardSquares) inUse[from] = true;
    }
    for (int square = 0; square < TextDataCreator::wordSlideBoardSquares; ++square) {
        // Leaves just the rim: on a side of 7, say, last is 6, and column or row 0 and 6 give a
        // remainder of 0.
        if (shape.ColumnOf(square) % last != 0 && shape.RowOf(square) % last != 0) continue;
        if (TextDataCreator::getLetter(section * TextDataCreator::wordSlideBoardSquares + square) == kBlock)
            continue;
        grid.tile[square].SetShown(!inUse[square]);
    }
}

}  // namespace Grid

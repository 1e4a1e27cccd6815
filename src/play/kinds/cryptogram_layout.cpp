// Where a cryptogram's letters and code numbers stand, and the numbers' colours.
#include <algorithm>
#include <cmath>

#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "play/grid.h"
#include "play/squares/placement.h"

namespace Grid {
namespace {

using TextDataCreator::quoteColumns;

constexpr float kLetterScale = 0.65f;
// Fifteen columns, and a little air, fill the room of eleven.
constexpr float kShrink = 11 / 15.25f;
// A line of letters, its numbers and a gap, in row steps.
constexpr float kLinePitch = 2.5f;
constexpr float kFadesPerSecond = 2;
constexpr Color kClashColour{1, 0, 0};

gridTile& NumberSquare(int cell) {
    return grid.tile[CryptogramSquareOfCell(cell) + quoteColumns];
}

void PlaceNumber(gridTile& square, Vec2 at, float widening, float scale) {
    const float halfGap = square.letter < 10 ? 0 : 8 * widening;
    const float y = at.y + 24 - 16 * widening;
    square.numbersprite->SetLocalPosition(at.x - halfGap, y);
    square.numbersprite2->SetLocalPosition(at.x + halfGap, y);
    square.numbersprite->SetLocalScale(scale);
    square.numbersprite2->SetLocalScale(scale);
    square.squareoutline->SetActive(false);
}

float Faded(float value) {
    const float step = kFadesPerSecond * engine::DeltaTime();
    if (value > 0 && value < 1) return std::max(0.f, value - step);
    if (value > -1 && value < 0) return value - step < -1 ? 1 : value - step;
    return value;
}

}  // namespace

void CryptogramsProcessLetterSprites() {
    const Blend blend = CurrentBlend();
    grid.m_gridScale = kLetterScale;
    // Shorter lines get larger squares.
    const float widening = static_cast<float>(quoteColumns) /
                           static_cast<float>(TextDataCreator::GetCryptoGramPuzzleCappedMaxLineLength());
    const Vec2 step = blend.step * (blend.oldSize * 13 / 11 * kShrink) * Vec2(widening, 1);
    const float scale = kLetterScale * widening;
    const SquareScales scales{.letter = blend.oldSize * scale * kShrink,
                              .back = blend.size * scale * 1.51f * kShrink,
                              .outline = 1.25f};

    SquareContainer().SetLocalPosition(Vec3(blend.MapContainer(), 0));
    const Vec2 first = blend.MapFirstSquare() - Vec2(0, 2 * step.y);
    for (int cell = 0; cell < kCryptogramCells; ++cell) {
        const Vec2 at =
            first + Vec2(cell % quoteColumns, -kLinePitch * static_cast<float>(cell / quoteColumns)) * step;
        gridTile& square = grid.tile[CryptogramSquareOfCell(cell)];
        if (square.isBlock()) continue;
        PlaceSquare(square, at, scales, blend, PunctuationLift(square.letter));
        if (!NumberSquare(cell).isBlock())
            PlaceNumber(NumberSquare(cell), at - Vec2(0, step.y), widening, blend.oldSize * scale * 0.6f);
    }
    grid.lastviewmodenotone = blend.size != 1;
}

void CryptogramsProcessNumberSprites() {
    // The numbers stand on the background, as the clue texts do, and so take their colour: our backgrounds
    // are dark in more styles than black digits would suit.
    const Color ink = grid.cluetextcol;
    for (int cell = 0; cell < kCryptogramCells; ++cell) {
        float& fade = grid.cryptogramnumberfadevals[cell];
        fade = Faded(fade);
        gridTile& square = NumberSquare(cell);
        if (square.isBlock()) continue;
        const Color colour = grid.cryptogramnumberclash[cell] ? kClashColour : ink.WithAlpha(std::abs(fade));
        square.numbersprite->SetColour(colour);
        square.numbersprite2->SetColour(colour);
    }
}

}  // namespace Grid

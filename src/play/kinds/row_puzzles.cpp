/*
 * Lays an answer out as one centred row of squares and sets the question's parts in place. The two
 * entry points only choose a RowStyle; PlaceRow does the work for both. The container's position
 * follows the blend's size and mode, while the positions of the squares inside it follow oldSize
 * and oldMode. The row's offset is kept in the grid and added to the container, not to the
 * squares.
 */
#include "play/kinds/row_puzzles.h"

#include "data/text_data_creator.h"
#include "play/grid.h"
#include "play/squares/placement.h"
#include "play/titles.h"

namespace Grid {
namespace {

constexpr float kRowDrop = -450;
constexpr Vec2 kMapCorner = 3.35f * Vec2(-98, 93);

struct RowStyle {
    float letterScale = 1;
    // Factors on the pitch of a 13-square window: between the squares, and in the container's offset.
    float pitch = 1;
    // Apart from pitch because the fact of the day spaces only its squares by 13/11 and leaves the
    // container's offset at 1.
    float containerPitch = 1;
    // The fact of the day shrinks towards the map's top left corner, where a crossword's first section lies.
    bool towardsCorner = false;
    // Small shifts that centre the container and the first square in the grid's view.
    Vec2 containerNudge{0};
    Vec2 squareNudge{0};
};

void PlaceQuestion() {
    grid.FOTDlogo->SetLocalPositionY(100);
    titles.FactOfTheDayQuestion.label->SetLocalPositionY(66);
    titles.FactOfTheDayQuestion.remark->SetLocalPositionY(-300);
    titles.FactOfTheDayQuestion.explanation->SetLocalPositionY(-200);
}

void PlaceRow(int length, const RowStyle& style) {
    // When no layout is due, the offsets and positions of the last one stand.
    if (!IsLayoutDue()) return;
    const Blend blend = CurrentBlend();
    const int columns = ActiveGeometry().columns;
    const float step = blend.oldSize * blend.step.x * style.pitch;
    grid.m_gridScale = style.letterScale;
    // Half the unused columns go to the left: 13 columns and 8 letters give 2.5 steps. The cast
    // keeps the half, which an integer division would drop.
    grid.FOTDGridOffsetX = static_cast<float>(columns - length) / 2 * step;
    grid.FOTDGridOffsetY = kRowDrop;
    PlaceQuestion();

    const Vec2 container = blend.size * blend.origin +
                           Vec2(6 * blend.size * style.containerPitch, -6) * blend.step +
                           style.containerNudge + (style.towardsCorner ? blend.mode * kMapCorner : Vec2(0));
    SquareContainer().SetLocalPosition(Vec3(container + Vec2(grid.FOTDGridOffsetX, grid.FOTDGridOffsetY), 0));

    const Vec2 first = blend.oldSize * blend.origin + style.squareNudge - Vec2(0, 10 * (1 - blend.size)) +
                       (style.towardsCorner ? blend.oldMode * kMapCorner : Vec2(0));
    const SquareScales scales{.letter = blend.oldSize * style.letterScale,
                              .back = blend.size * style.letterScale * 1.51f,
                              .outline = 1.15f};
    // Only the window's first row is laid out, and blocks in it are left alone.
    for (int square = 0; square < columns; ++square) {
        if (!grid.tile[square].isBlock())
            PlaceSquare(grid.tile[square], first + Vec2(static_cast<float>(square) * step, 0), scales, blend);
    }
    grid.lastviewmodenotone = blend.size != 1;
}

}  // namespace

// A pitch of 13/11 spaces the squares as in a window of 11.
void ProcessFOTDLetterSprites() {
    PlaceRow(TextDataCreator::getFOTDAnswerLen(), {.letterScale = 0.65f,
                                                   .pitch = 13.f / 11,
                                                   .towardsCorner = true,
                                                   .containerNudge = {5, -5},
                                                   .squareNudge = {3, -5}});
}

void ProcessMissingLettersLetterSprites() {
    PlaceRow(TextDataCreator::getMissingLettersAnswerLen(), {.letterScale = 0.5495f,
                                                             .pitch = 0.9935f,
                                                             .containerPitch = 0.9935f,
                                                             .containerNudge = {8, -6},
                                                             .squareNudge = {-2, 0}});
}

}  // namespace Grid

// Where the squares of each kind stand, and how their letters grow in.
#include "play/squares/placement.h"

#include <algorithm>

#include "data/store/daily_themed.h"
#include "data/store/sizes.h"
#include "engine/clock.h"
#include "game/example.h"
#include "play/grid.h"
#include "progress/solved_cells.h"

namespace Grid {
namespace {

// Keeps the scales above zero on the map, where 1 - viewMode is 0.
constexpr float kSmallestSize = 0.04f;
// The back's scale for a letter of scale 1.
constexpr float kBackPerLetter = 1.51f;
constexpr float kSquareLift = 5;
constexpr float kOutlineDepth = 10;
constexpr Color kOutlineColour{0.2f, 0.2f, 0.2f};
// So large that the outlines join up into a dark board.
constexpr float kBoardOutline = 3.5f;

// Emerge timers from here up make a letter pulse instead of growing in.
constexpr float kPulseTimer = 100;
// Timer units per second: a letter grows in, or pulses, over a quarter of a second.
constexpr float kTimerRate = 4;

// The defaults suit a window of 11 squares. Lengths are in the container's units, and the first
// square is placed relative to the container.
struct WindowLayout {
    float gridScale = 0.65f;
    Vec2 container{0};
    Vec2 first{0};
    // A factor on the 13-square pitch.
    Vec2 pitch{1};
    // Factors on the letters' size alone, and on the whole square's.
    float letterSize = 1;
    float squareSize = 1;
    float outline = kBoardOutline;
};

// Lowers the squares as they shrink: 0 in the puzzle view, 9.6 at the smallest size.
float Sink(const Blend& blend) {
    return 10 * (1 - blend.size);
}

// For the kinds that do not fly to an icon.
Vec2 CentredFirstSquare(const Blend& blend) {
    return blend.oldSize * blend.origin - Vec2(2, Sink(blend));
}

WindowLayout LargeCrossword(const Blend& blend) {
    constexpr float kNarrowing = 0.9935f;
    return {.gridScale = 0.5495f,
            .container = blend.size * (blend.origin + Vec2(6 * kNarrowing * blend.step.x, 0)) +
                         Vec2(8, -6 - 6 * blend.step.y),
            .first = CentredFirstSquare(blend),
            .pitch = {kNarrowing, 1}};
}

WindowLayout SmallCrossword(const Blend& blend) {
    // Spreads 11 squares over the width of 13: 11 * 13 / 11 = 13 steps of the basic pitch.
    constexpr float kPitch = 13.f / 11;
    const Vec2 nudge = 0.005f * kPitch * blend.oldSize * Vec2(blend.step.x, -blend.step.y);
    return {.container = blend.MapContainer(),
            .first = blend.MapFirstSquare() + nudge,
            .pitch = Vec2(0.995f, 1) * kPitch,
            .outline = AnyNewDailyDiamond() ? 2.5f : kBoardOutline};
}

WindowLayout Codewords(const Blend& blend) {
    return {.container = blend.MapContainer() + Vec2(3 - 0.039f * blend.size * blend.step.x, -1),
            .first = blend.MapFirstSquare(),
            .pitch = Vec2(0.9935f, 1) * (13.f / 11),
            .letterSize = 0.9f};
}

WindowLayout Quotefalls(const Blend& blend) {
    // Fifteen columns take 15 * 13 / 15.25, about 12.8 basic steps, and so fit the width of 13.
    constexpr float kPitch = 13 / 15.25f;
    return {.container = blend.MapContainer(),
            .first = blend.MapFirstSquare() - Vec2(0, 3 * kPitch * blend.oldSize * blend.step.y),
            .pitch = Vec2(kPitch),
            .squareSize = 11 / 15.25f,
            .outline = 1.25f};
}

WindowLayout WordSlide(const Blend& blend) {
    // The scale follows the pitch: 0.89375 is 0.55 * 13 / 8, just as the default 0.65 is 0.55 * 13
    // / 11. Change one and the other must follow, or the squares overlap or drift apart.
    return {.gridScale = 0.89375f,
            .container =
                blend.size * (blend.origin + Vec2(6 * blend.step.x, 0)) + Vec2(20, -22 - 6 * blend.step.y),
            .first = CentredFirstSquare(blend),
            .pitch = Vec2(13.f / 8),
            .outline = 1.2f};
}

WindowLayout LayoutOfActiveKind(const Blend& blend) {
    switch (ActiveFamily()) {
        case PackFamily::Codewords: return Codewords(blend);
        case PackFamily::Quotefalls: return Quotefalls(blend);
        case PackFamily::WordSlide: return WordSlide(blend);
        // The other kinds differ by width alone, so the themed daily shares the large layout with
        // the 13-square families.
        default: return ActiveGeometry().columns == 13 ? LargeCrossword(blend) : SmallCrossword(blend);
    }
}

void PlaceCodeDigit(VkSprite* digit, Vec2 at, float scale) {
    digit->SetLocalPosition(at.x, at.y);
    digit->SetLocalScale(scale);
    digit->SetColour(engine::kBlack);
}

void PlaceWindow(const WindowLayout& layout, const Blend& blend) {
    grid.m_gridScale = layout.gridScale;
    SquareContainer().SetLocalPosition(Vec3(layout.container, 0));

    const Geometry& shape = ActiveGeometry();
    const Vec2 step = blend.oldSize * blend.step * layout.pitch;
    const float scale = layout.gridScale * layout.squareSize;
    // Letters and positions follow the old view's size and the backs the new one's; CurrentBlend
    // makes the two equal at rest.
    const SquareScales scales{blend.oldSize * scale * layout.letterSize, blend.size * scale * kBackPerLetter,
                              layout.outline};
    // Narrower windows leave their blocks where they are, untouched.
    const bool placesBlocks = shape.columns == 13;

    for (int index = 0; index < shape.squareCount(); ++index) {
        gridTile& square = grid.tile[index];
        int row = shape.RowOf(index);
        // An empty row parts the falling letters from the quotation.
        if (AnyQuotefalls() && row >= TextDataCreator::quoteRows) ++row;
        // Rows count downwards while y grows upwards, hence the minus.
        const Vec2 at = layout.first + step * Vec2(shape.ColumnOf(index), -row);
        if (square.isBlock() && !placesBlocks) continue;

        if (AnyCodewords()) {
            // The letter is lowered to make room for the code number in the top left corner, the
            // first digit 12 units left of the second.
            PlaceSquare(square, at, scales, blend, -9);
            PlaceCodeDigit(square.numbersprite, at + Vec2(-20, 22), blend.oldSize * scale * 0.475f);
            PlaceCodeDigit(square.numbersprite2, at + Vec2(-8, 22), blend.oldSize * scale * 0.475f);
        } else {
            PlaceSquare(square, at, scales, blend, PunctuationLift(square.letter));
        }
        // Must follow PlaceSquare, which sets colstate to OwnColour and would wipe out this
        // request.
        if (packState.puzzleplaying == Packs::DTC && TextDataCreator::DTCIsThisLetterInThemedWord(index)) {
            square.colstate = ColourRequest::Themed;
        }
    }
}

}  // namespace

Vec2 Blend::MapContainer() const {
    return toIcon + size * (origin + Vec2(6 * step.x, 0)) + Vec2(5, -5 - 6 * step.y);
}

Vec2 Blend::MapFirstSquare() const {
    return oldToIcon + oldSize * origin + Vec2(3, -5 - Sink(*this));
}

Blend CurrentBlend() {
    // After an arrival nothing is left of the old view, or the squares would spend a frame in a heap.
    const float oldView = grid.viewMode == grid.viewModeAim ? grid.viewMode : grid.oldviewMode;
    // Offset of the section's map icon from the middle. A section is 11 units of gridX, so
    // neighbouring icons are 11 * 3.35 = 36.85 apart. Scaled by the view below, it is 0 in the
    // puzzle view and whole on the map.
    const Vec2 icon = 3.35f * Vec2(playState.gridX - 98, 93 - playState.gridY);
    return {.size = std::max(1 - grid.viewMode, kSmallestSize),
            .oldSize = std::max(1 - oldView, kSmallestSize),
            .mode = grid.viewMode,
            .oldMode = oldView,
            .toIcon = grid.viewMode * icon,
            .oldToIcon = oldView * icon,
            .origin = {grid.m_gridXco, grid.m_gridYco},
            .step = {grid.m_xStep, grid.m_yStep}};
}

// A resting puzzle view needs no layout. lastviewmodenotone, set when the last layout was not at
// full size, and the arrival flag make sure that the squares are placed again at their final size
// before this stops.
bool IsLayoutDue() {
    return grid.viewMode != kPuzzleView || grid.lastviewmodenotone || grid.viewModeChangedFlag;
}

void PlaceSquare(gridTile& square, Vec2 at, const SquareScales& scales, const Blend& blend,
                 float letterLift) {
    // Raises letter, back and outline together; letterLift then moves the letter alone.
    at.y += kSquareLift;
    square.textsprite->SetLocalPosition(at.x, at.y + letterLift);
    square.textsprite->SetLocalScale(scales.letter);
    square.textback->SetLocalPosition(at.x, at.y);
    square.textback->SetLocalScale(scales.back);
    square.textback->SetColour(engine::kWhite.WithAlpha(blend.size));
    square.col = engine::kBlack.WithAlpha(blend.size);
    // Replaces any request still waiting, so colours asked for before a layout in the same frame
    // are lost.
    square.colstate = ColourRequest::OwnColour;

    VkSprite& outline = *square.squareoutline;
    outline.SetLocalPosition(at.x, at.y, kOutlineDepth);
    outline.SetLocalScale(scales.back * scales.outline);
    outline.SetColour(kOutlineColour);
    if (!grid.usegridblackoutline) {
        outline.SetActive(false);
    } else if (example.newGameStatus != Screen::START_MENU && grid.viewMode == kPuzzleView) {
        // Blocks count even when their back is inactive, since their outlines fill the dark board.
        // Outside the puzzle view the outline keeps the state it had.
        outline.SetActive(square.textback->active() || square.isBlock());
    }
}

float PunctuationLift(char16_t letter) {
    return letter == ',' || letter == '.' ? -10 : letter == '\'' ? 10 : 0;
}

void ProcessLetterSprites() {
    if (HasOwnBoard()) return;
    if (packState.puzzleplaying == Packs::FOTD) return ProcessFOTDLetterSprites();
    if (packState.puzzleplaying == Packs::MISSINGLETTERS) return ProcessMissingLettersLetterSprites();
    // Stands before the layout test, so the code numbers are processed in every frame, even at
    // rest.
    if (AnyCryptograms()) CryptogramsProcessNumberSprites();
    if (!IsLayoutDue()) return;
    if (AnyCryptograms()) return CryptogramsProcessLetterSprites();

    const Blend blend = CurrentBlend();
    // The seven words kind has no window to place but still goes on to record the size below.
    if (!AnySevenWords()) PlaceWindow(LayoutOfActiveKind(blend), blend);
    grid.lastviewmodenotone = blend.size != 1;
    if (AnyWordSlide()) wordslideswitchonoffsideletters();
}

// Growing in, the timer falls from 1 to 0: the scale rises from 0 to 1.6 at 0.2, then settles back
// to 1. Timers between 1 and 100 are a delay with the letter at size 0. A pulse runs from 101 to
// 100, going from 1 to 1.5 and back; above 101 the letter waits at its normal size.
float getletteranimscale(float timer) {
    if (timer > kPulseTimer + 1) return 1;
    if (timer >= kPulseTimer) return 1.5f - std::abs(kPulseTimer + 0.5f - timer);
    const float left = std::min(timer, 1.f);
    return left > 0.2f ? 2 * (1 - left) : 1 + 3 * left;
}

void AnimateGridLetters() {
    if (HasOwnBoard() || IsItANonCrosswordTypePuzzle()) return;
    for (int index = 0; index < ActiveGeometry().squareCount(); ++index) {
        float& timer = PlayerProgress::LetterEmergeTimers[index];
        if (timer <= 0) continue;
        const float next = timer - kTimerRate * engine::DeltaTime();
        // A pulse that reaches 100 ends at 0. Left to run on, it would enter the growing range and
        // hide the letter for nearly 25 seconds.
        timer = timer >= kPulseTimer && next <= kPulseTimer ? 0 : std::max(next, 0.f);

        const gridTile& square = grid.tile[index];
        // Uses the size and not the local scale, which belongs to PlaceSquare, so the two do not
        // undo each other. The frame that brings a timer to 0 still gets here and leaves the
        // letter at scale 1.
        square.textsprite->SetSize(Vec2(square.charwidth, square.charheight) * getletteranimscale(timer));
    }
}

}  // namespace Grid

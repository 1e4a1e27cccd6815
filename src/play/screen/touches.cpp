#include "play/screen/touches.h"

#include <algorithm>

#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/adverts.h"
#include "progress/puzzle_status.h"

namespace Grid {
namespace {

constexpr float kTapSlop = 10;
// A map tap so soon after the section box closed was meant for the box.
constexpr float kBoxEchoSeconds = 0.25f;

// How large the grid is drawn, against the rest of the screen.
float GridShare() {
    return ByScreen(0.925f, 1.f, 1.f);
}

// Goes back to the screen and in again through the grid's camera, so that it agrees with what is drawn on a
// screen of any shape.
Vec2 DrawnPoint(Vec2 gridPosition) {
    const Vec2 pixel =
        example.referenceCamera->WorldToScreen(gridPosition * GridShare() - Vec2(0, grid.GridBoxOffset));
    return example.gridFontRenderer->renderingCamera()->camera().ScreenToWorld(pixel);
}

// In squares from the window's top-left corner. Every square window fills the same area.
Vec2 WindowPoint(Vec2 gridPosition) {
    const auto side = static_cast<float>(ActiveGeometry().columns);
    const Vec2 area = 13.f * Vec2(0.994f * grid.m_xStep, -grid.m_yStep);
    Vec2 centre(0, 1);
    if (IsOneWordPuzzle()) centre += Vec2(grid.FOTDGridOffsetX, grid.FOTDGridOffsetY);
    return ((DrawnPoint(gridPosition) - centre) / area + 0.5f) * side;
}

bool IsOnlyForLooking() {
    return grid.lookatanswers && IsItANonCrosswordTypePuzzle();
}

void Select(Vec2 at) {
    AttemptToStartAnswering(at.x, at.y, grid.xStep, grid.yStep, -1, -1);
    grid.oldstarthighlightedLetter = grid.starthighlightedLetter;
}

void ClearAndSelect(Vec2 at) {
    SetGridFullView();
    getGridLetters();
    Select(at);
}

void TouchWithWordSelected(Vec2 at) {
    Sfx::Play("selectletter");
    const Geometry& shape = ActiveGeometry();
    const int square = SquareAt(at);
    const Vec2 point = WindowPoint(at);
    // Only a tap a whole square or more before the row leaves the word; a near miss counts as its square.
    const bool besideRow = IsOneWordPuzzle() && (engine::ToInt(point.x) < 0 || engine::ToInt(point.y) < 0);
    const int place = besideRow ? -1 : PlaceInSelectedWord(square);

    if (place < 0) {
        ClearAndSelect(at);
        // In the small crosswords a tap beside the word also turns the direction.
        if (shape.columns == GRIDTILESIZE && !IsOneWordPuzzle()) ClearAndSelect(at);
    } else if (!IsSquareSolved(square) && grid.answergiven[place] != kEmptyPlace) {
        ReturnALetterToThePool(shape.ColumnOf(square), shape.RowOf(square), place, grid.answergiven[place]);
    }
}

void DragOverSquares(Vec2 at) {
    if (IsOneWordPuzzle() || HasOwnBoard() || IsOnlyForLooking() || AnyQuotefalls() || AnyWordSlide()) return;
    grid.currenttouchpos = at;
    if (AnyCryptograms()) return ClearAndSelect(at);

    const int square = SquareAt(at);
    int& last = grid.lastinitialhighlightedLetter;
    if (PlaceInSelectedWord(square) >= 0) {
        last = square;
        return;
    }
    const Geometry& shape = ActiveGeometry();
    if ((shape.ColumnOf(square) == shape.ColumnOf(last)) != (shape.RowOf(square) == shape.RowOf(last))) {
        grid.horizontalhighlight = !grid.horizontalhighlight;
    }
    ClearAndSelect(at);
}

// Whether the touch belongs to the map, and not to a tip or the section box above it.
bool IsMapTouch() {
    if (grid.viewMode != kMapView || grid.modeWhenBegun != kMapView || tutorials.doingTutorial) return false;
    constexpr Rect kAroundBox{-240, -80, 500, 230};
    const NuiContainer& box = *titles.titleboxContainer;
    return box.hidden() || !kAroundBox.Contains(grid.touchpos - box.localPosition());
}

void DragMap(Vec2 at) {
    if (grid.mapzoomMode != 1 || grid.touchpos.y <= -300 || grid.touchpos.y >= 370) return;
    PanMap(at - grid.touchpos);
    grid.touchpos = at;
}

void TapMap(const CustomTouch& touch) {
    Sfx::Play("selectletter");
    // The first section has to be beaten before any other can be picked.
    if (AnyRaruriz() && !PlayerProgress::HasPlayerBeatenFirstPuzzle()) {
        grid.mapzoomMode = 1;
        return MoveToSection(PlayerProgress::FirstSection);
    }
    const int section = SectionAt(EndWorkOutPos(touch));
    if (section == kNoSection || (section == playState.validGrids[0] && grid.mapzoomMode == 1)) return;

    grid.mapzoomModeAim = IsItA10x10Puzzle() ? 0 : 1;
    grid.mapzoomModeTimer = kZoomHoldSeconds;
    MoveToSection(section);
    getGridLetters();
    Titles::updateGridTitles();
    Tutorials::SetALessonsTimer(Tutorials::MAP_VIEW_NAVIGATION, -30);
    Titles::OpenBoxForCurrentSection({grid.touchpos.x > 0 ? -60 : 60, grid.touchpos.y < 0 ? 120 : -220});
}

}  // namespace

Vec2 WorkOutPos(const CustomTouch& touch) {
    const engine::Camera& camera = *example.referenceCamera;
    const Vec2 world = touch.position * camera.orthographicSize() * Vec2(camera.aspect(), 1);
    return (world + Vec2(0, grid.GridBoxOffset)) / GridShare();
}

Vec2 EndWorkOutPos(const CustomTouch& touch) {
    return DrawnPoint(WorkOutPos(touch));
}

int SquareAt(Vec2 gridPosition) {
    const int side = ActiveGeometry().columns;
    const Vec2 point = WindowPoint(gridPosition);
    return std::clamp(engine::ToInt(point.x), 0, side - 1) +
           side * std::clamp(engine::ToInt(point.y), 0, side - 1);
}

void OnGridTouchBegan(const CustomTouch& touch) {
    const Vec2 at = WorkOutPos(touch);
    PlayerProgress::suppressbanners = 0;
    grid.TimeDoingNothing = 0;
    grid.touchpos = grid.initialtouchpos = at;
    grid.modeWhenBegun = grid.viewMode;
    grid.firsttouchtime = engine::GameTime();
    if (grid.viewMode != kPuzzleView || IsOnlyForLooking() || HasOwnBoard()) return;

    grid.currenttouchpos = at;
    if (AnyCryptograms() || AnyQuotefalls() || AnyWordSlide()) return ClearAndSelect(at);
    if (IsOneWordPuzzle() && PlayerProgress::IsCurrentPuzzleComplete()) return;
    if (grid.starthighlightedLetter == kNoSquare) return Select(at);
    TouchWithWordSelected(at);
}

void OnGridTouchMoved(const CustomTouch& touch) {
    if (grid.viewMode == kPuzzleView) {
        DragOverSquares(WorkOutPos(touch));
    } else if (IsMapTouch()) {
        DragMap(WorkOutPos(touch));
    }
}

void OnGridTouchEnded(const CustomTouch& touch) {
    FrontEnd::VibrateForButtonPress();
    if (grid.viewMode == kPuzzleView && grid.modeWhenBegun == kPuzzleView &&
        grid.starthighlightedLetter != grid.endhighlightedLetter) {
        grid.justFoundWord = false;
    }
    if (!IsMapTouch() || engine::GameTime() - titles.titleboxdismissedtime < kBoxEchoSeconds) return;
    const Vec2 panned = grid.touchpos - grid.initialtouchpos;
    if (std::abs(panned.x) < kTapSlop && std::abs(panned.y) < kTapSlop) TapMap(touch);
}

}  // namespace Grid

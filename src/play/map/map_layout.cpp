/*
 * Turns the map's zoom and pan into a scale, a first position and a step for the section icons,
 * then places, colours and blinks them. ScrollAroundGrid picks the work that the view mode calls
 * for, while EaseMapZoom moves the zoom and the pan towards their aims. CurrentLayout is the one
 * source of the icons' places: PlaceIcons applies it and SectionAt inverts it, so a touch finds
 * what is drawn. PanMap and calcidealmapzoomModeXandYoffset set the pan's aims in the shared grid
 * state, not its offsets.
 */
#include "play/map/map_layout.h"

#include <algorithm>

#include "data/store/rewards.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/puzzle_status.h"

namespace Grid {
namespace {

// From icon to icon at scale 1.
constexpr float kPitch = 34.7f;
constexpr float kHalfPitch = kPitch / 2;
constexpr float kMapTop = 317.3f;
// What zooming in adds to the icons' scale.
constexpr float kZoomGain = 1.5f;
constexpr float kZoomRate = 3;

// Taller towers start with smaller icons, and all reach the same size when zoomed in.
constexpr float kTowerZoomedScale = 2;
struct TowerScale {
    int belowHeight = 0;
    float zoomedOut = 0;
};
// Sorted by height, and the first row whose belowHeight exceeds the tower's wins, so a height of
// 10 falls to the second row, 1.56. The INT32_MAX row makes sure that TowerLayout's search finds
// one.
constexpr TowerScale kTowerScales[] = {{10, 2},     {13, 1.56f},  {17, 1.175f},      {21, 0.94f},
                                       {27, 0.72f}, {33, 0.585f}, {INT32_MAX, 0.47f}};

struct IconLayout {
    float scale = 1;
    Vec2 first{0};
    // To the next column and the next row, in pitches.
    Vec2 direction{1, -1};

    Vec2 step() const { return direction * scale * kPitch; }
};

IconLayout TowerLayout() {
    const Packs pack = packState.puzzleplaying;
    const int height =
        PlayerProgress::GetTowerMaxHeightInThisChapter(PlayerProgress::GetTowerChapterOn(pack), pack);
    const TowerScale& row =
        *std::ranges::find_if(kTowerScales, [=](TowerScale each) { return height < each.belowHeight; });
    const float scale = std::lerp(row.zoomedOut, kTowerZoomedScale, grid.mapzoomMode);
    // Leaving the pan aside, column 4 stands at x = 0 at every scale and row 0 half a pitch above
    // the lower edge, so the tower grows upwards from a fixed foot.
    return {scale, {-4 * scale * kPitch, grid.mapzoomModeYoffset + scale * kHalfPitch - kMapTop}, {1, 1}};
}

IconLayout CurrentLayout() {
    if (AnyTower()) return TowerLayout();
    const float zoom = grid.mapzoomMode;
    const Vec2 inset = zoom * Vec2(kHalfPitch, -kHalfPitch);
    if (IsItA10x10Puzzle()) {
        constexpr float kEnlarged = 1.9f;
        return {kZoomGain * zoom + kEnlarged,
                (inset + grid.mapzoomModeXoffset) * kEnlarged + Vec2(-296.07f, 286.07f),
                {1, -0.98f}};
    }
    return {kZoomGain * zoom + 1,
            inset + Vec2(grid.mapzoomModeXoffset - 314, grid.mapzoomModeYoffset + kMapTop)};
}

void PlaceIcons() {
    const Geometry& shape = ActiveGeometry();
    const IconLayout layout = CurrentLayout();
    SquareContainer().SetLocalPosition(Vec3(0));
    for (int section = 0; section < shape.sections; ++section) {
        const Vec2 at =
            layout.first + layout.step() * Vec2(section % shape.mapColumns, section / shape.mapColumns);
        frontEnd.puzzleMapIconSprites[section]->SetLocalPosition(at.x, at.y);
        frontEnd.puzzleMapIconSprites[section]->SetLocalScale(layout.scale);
    }
    // The sprites are shared by maps of different sizes, so those past this map's last section are
    // switched off.
    for (int spare = shape.sections; spare < std::ssize(frontEnd.puzzleMapIconSprites); ++spare) {
        frontEnd.puzzleMapIconSprites[spare]->SetActive(false);
    }
}

void ColourIcons() {
    grid.forceupdateofmapspritecolours = false;
    for (int section = 0; section < ActiveGeometry().sections; ++section) {
        const bool complete =
            PlayerProgress::GetStatusOfThisPuzzle(section) == PlayerProgress::StatusComplete;
        frontEnd.puzzleMapIconSprites[section]->SetColour(
            (complete ? grid.mapopenedcol : grid.maplockedcol).WithAlpha(grid.viewMode));
    }
}

void BlinkCurrentIcon() {
    const int section = playState.validGrids[0];
    if (titles.titleboxContainer->hidden() || section == grid.prizepuzzle) return;
    if (section < 0 || section >= ActiveGeometry().sections) return;
    // Odd quarters of a second show the icon and even ones hide it: 1.3 s gives 5, shown, and 1.1
    // s gives 4, hidden.
    frontEnd.puzzleMapIconSprites[section]->SetActive(engine::ToInt(engine::GameTime() * 4) % 2 == 1);
}

// The panel takes the place of the squares, and keeps touches from the grid beneath it.
void SwitchSevenWordsPanel() {
    const bool shown = grid.viewMode == kPuzzleView;
    if (grid.SevenWordsContainer->hidden() == shown) grid.SevenWordsContainer->SetHiddenRecursive(!shown);
    // While a popup is up, hiding the panel leaves the grid's touch as it is, so that the grid
    // does not wake beneath the popup.
    if (shown || !popup.doingPopup) grid.gridtouch->SetDisabledRecursive(shown);
}

// Lands exactly on the aim, which lets EaseMapZoom compare floats with ==. From 0.9 towards 1 by
// 0.15 gives 1, not 1.05.
float MoveTowards(float from, float aim, float step) {
    return from < aim ? std::min(from + step, aim) : std::max(from - step, aim);
}

}  // namespace

void ScrollAroundGrid() {
    if (packState.puzzleplaying == Packs::CROSSWORDCLIMBER) StepClimber();
    if (HasOwnBoard()) return;

    gridboxoffsetcalc();
    if (grid.viewMode != kMapView) ProcessLetterSprites();
    if (AnySevenWords()) SwitchSevenWordsPanel();
    if (grid.viewMode == kPuzzleView || ActiveGeometry().sections == 0) return;

    // Placed in every frame, recoloured or not, so that an arrival never shows the icons where the last
    // visit left them.
    if (grid.viewMode != kMapView || grid.viewModeChangedFlag || grid.forceupdateofmapspritecolours)
        ColourIcons();
    PlaceIcons();
    BlinkCurrentIcon();
}

void EaseMapZoom() {
    const float seconds = engine::DeltaTime();
    if (grid.mapzoomModeTimer > 0 && titles.titleboxContainer->hidden()) {
        // Held at 0 so that the next line catches the end exactly. The countdown stands still
        // while the section box is open.
        grid.mapzoomModeTimer = std::max(grid.mapzoomModeTimer - seconds, 0.f);
        if (grid.mapzoomModeTimer == 0) grid.mapzoomModeAim = 0;
    }
    if (grid.mapzoomMode != grid.mapzoomModeAim) {
        const bool zoomingIn = grid.mapzoomModeAim > grid.mapzoomMode;
        grid.mapzoomMode = MoveTowards(grid.mapzoomMode, grid.mapzoomModeAim, kZoomRate * seconds);
        // Turns true on the step that completes a zoom-in; every other step of the zoom sets it to
        // false.
        grid.toolTokenFlag = zoomingIn && grid.mapzoomMode == grid.mapzoomModeAim;
        // The aims scale with the zoom, so each step works them out again. Once the zoom rests
        // this no longer runs, and an aim dragged by PanMap can stand.
        calcidealmapzoomModeXandYoffset();
    }
    // While the zoom moves, the pan has to keep up with it.
    const float step = (grid.mapzoomMode == grid.mapzoomModeAim ? 1000.f : 50000.f) * seconds;
    grid.mapzoomModeXoffset = MoveTowards(grid.mapzoomModeXoffset, grid.mapzoomModeXoffsetAim, step);
    grid.mapzoomModeYoffset = MoveTowards(grid.mapzoomModeYoffset, grid.mapzoomModeYoffsetAim, step);
}

void calcidealmapzoomModeXandYoffset() {
    const int section = playState.validGrids[0];
    Vec2 aim{0};
    if (AnyTower()) {
        aim.y = -40.f * static_cast<float>(section / ActiveGeometry().mapColumns);
    } else {
        constexpr int kColumns = FamilyInfo(PackFamily::Raruriz).mapColumns;
        // Full zoom spreads the columns by a further 52.05 units each. This pan takes that back
        // and slightly more, so on an ordinary map the section stays near its place, drawn inwards
        // at the edges: column 0 ends 21.35 units further right, and the last column 30.7 further
        // left.
        constexpr float kPerSection = kZoomGain * kPitch * kColumns / (kColumns - 1);
        aim = kPerSection * Vec2(-(section % kColumns), section / kColumns) + Vec2(4, -8);
    }
    grid.mapzoomModeXoffsetAim = aim.x * grid.mapzoomMode;
    grid.mapzoomModeYoffsetAim = aim.y * grid.mapzoomMode;
}

void PanMap(Vec2 by) {
    constexpr float kMargin = 8;
    constexpr float kTowerReach = 2200;
    const Vec2 aim = Vec2(grid.mapzoomModeXoffsetAim, grid.mapzoomModeYoffsetAim) + by;
    const Vec2 reach = 19 * kZoomGain * Vec2(grid.xmini, grid.ymini);
    grid.mapzoomModeXoffsetAim = AnyTower() ? 0 : std::clamp(aim.x, -reach.x, kMargin);
    grid.mapzoomModeYoffsetAim =
        AnyTower() ? std::clamp(aim.y, -kTowerReach, 0.f) : std::clamp(aim.y, -kMargin, reach.y);
    grid.mapzoomModeTimer = kZoomHoldSeconds;
}

int SectionAt(Vec2 point) {
    const Geometry& shape = ActiveGeometry();
    // Without sections, the row's clamp below would have an upper bound of -1, under its lower
    // bound.
    if (shape.sections == 0) return kNoSection;
    const IconLayout layout = CurrentLayout();
    // Undoes PlaceIcons. With the whole map shown at scale 1, the point (-244.6, 247.9) lies two
    // steps from the first icon each way: column 2, row 2.
    const Vec2 place = (point - layout.first) / layout.step();
    const int column = engine::RoundToInt(place.x);
    const int row = std::clamp(engine::RoundToInt(place.y), 0, shape.sections / shape.mapColumns - 1);
    const int section = std::clamp(column, 0, shape.mapColumns - 1) + row * shape.mapColumns;
    if (!AnyTower()) return section;
    return column < shape.mapColumns && TextDataCreator::getTowerChapterNumberFromPuzzleNumber(section) != 0
               ? section
               : kNoSection;
}

}  // namespace Grid

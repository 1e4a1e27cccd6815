/*
 * Builds the puzzle screen, steps it every frame and shifts it to clear a banner. CreateGrid sets
 * the palette and square steps first, because the frame built after them reads both. The
 * background must exist before that, since picking the colours also picks its picture. From then
 * on Update animates either the map's prize or the section's letters, and counts down to the
 * streak and medal popups. Settings such as the banner's height and the advert hold are shared
 * through grid with the code that changes them.
 */
#include "play/screen/screen.h"

#include "data/store/random.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/puzzle_status.h"
#include "progress/streak.h"

namespace Grid {
namespace {

constexpr float kSquarePitch = 51;
// Comes to 663 units. Divided by 19 below, it gives small squares of about 34.9.
constexpr float kWindowSize = 13 * kSquarePitch;

void SetStartState() {
    grid.firsttimeonmap = true;
    example.updateTimeFlag = true;
    SetupColourSwatches();
    playState.validGrids[0] = 0;
    playState.gridX = GRIDTILESIZE * PlayerProgress::firstpuzzleX;
    playState.gridY = GRIDTILESIZE * PlayerProgress::firstpuzzleY;
    grid.xStep = grid.yStep = grid.m_xStep = grid.m_yStep = kSquarePitch;
    grid.xmini = grid.ymini = kWindowSize / 19;
    // On narrow screens only yStep changes, while m_yStep keeps 51. When the real ratio equals the
    // camera's, the step comes out at 53.
    if (example.realAspectRatio < 0.6666f)
        grid.yStep = example.realAspectRatio * 53 / example.referenceCamera->aspect();
}

void CreateFrame() {
    const engine::Camera& camera = *example.referenceCamera;
    const Nui::Builder ui = ScreenBuilder(10);
    grid.gridContainer = ui.Container({.id = "gridContainer"});
    grid.gridbackground = ui.MultiPicture({.id = "gridbackground",
                                           .layer = example.gridBlendRenderer,
                                           .parent = frontEnd.puzzleBackgroundContainer,
                                           .frames = {"CrosswordSquare_A.png", "diamondbackground.png"},
                                           .scale = 12.25f,
                                           .colour = grid.gridbackgroundcolour});
    frontEnd.puzzleBackgroundContainer->SetHiddenRecursive(true);

    grid.GridTouchBaseY = 40;
    // As wide as the camera's whole view and 13 rows high, so it depends on yStep being final. It
    // starts hidden, and gridboxoffsetcalc moves it from its base height later.
    grid.gridtouch = ui.TouchArea({.id = "gridtouch",
                                   .at = {0, grid.GridTouchBaseY},
                                   .size = {2 * camera.orthographicSize() * camera.aspect(), 13 * grid.yStep},
                                   .hidden = true,
                                   .onBegan = OnGridTouchBegan,
                                   .onMoved = OnGridTouchMoved,
                                   .onEnded = OnGridTouchEnded});
}

void CountDownToStreakAndMedal() {
    float& delay = grid.delaytoshowstreakandmedal;
    // A delay of 0 means that nothing is waiting. The popups are therefore queued just once, in
    // the frame that brings the delay down to 0, and a new positive delay is needed to start
    // again.
    if (grid.holdstreakandmedalforad || delay <= 0) return;
    delay = std::max(delay - engine::DeltaTime(), 0.f);
    if (delay > 0) return;

    // Reading and clearing in one step keeps the streak from being queued twice. The medal's flag
    // works the other way round: false lets it through, and it is then set to true.
    if (std::exchange(PlayerProgress::NeedToShowStreak, false)) {
        Popup::ResetStreakAnimation();
        Popup::QueueAPopup(Popup::popupid::SHOW_STREAK_STATUS, true);
    }
    if (!std::exchange(playState.suppressmedalanimation, true))
        Popup::QueueAPopup(Popup::popupid::SHOW_MEDAL_AWARD, true);
}

}  // namespace

Nui::Builder ScreenBuilder(float depth) {
    return {.art = example.mainBlendRenderer,
            .font = example.fontRenderer,
            .parent = example.root,
            .depth = depth};
}

Color FlashGrey() {
    // The beat runs from 0 to 31 and is folded at the middle, so 15 and 16 give the same level.
    // The grey goes from 0.33 up to 15 / 24 + 0.33, about 0.955.
    const int beat = engine::ToInt(engine::GameTime() * 32) % 32;
    const float level = static_cast<float>(beat < 16 ? beat : 31 - beat) / 24 + 0.33f;
    return {level, level, level};
}

void CreateGrid() {
    SetStartState();
    CreateSevenWordsPanel();
    CreateClimberPanel();
    CreateFrame();
    CreateSquares();
    getGridLetters();
    CreateScreenButtons();
}

void Start() {
    SetupColourSwatches();
    grid.TimeDoingNothing = 0;
}

void Update() {
    // The store's generator always starts from the same seed: the player's timing is what stirs it.
    TextDataCreator::GetIntRandomRange(0, 100);
    CountDownToStreakAndMedal();
    if (grid.viewMode == kMapView) {
        AnimatePrizePuzzleSquare();
    } else if (example.gameStatus == Screen::PLAYING_GAME) {
        AnimateGridLetters();
    }

    // One shade is worked out for all three boxes, so those that flash do so in step. The others
    // are set to white every frame, which also ends a flash as soon as its flag drops.
    const Color flash = FlashGrey();
    grid.Coinsbackground->SetUpColour(grid.flashVC ? flash : engine::kWhite);
    grid.progressbackground->SetUpColour(grid.flashProgress ? flash : engine::kWhite);
    grid.Tokensbackground->SetUpColour(grid.flashTokens ? flash : engine::kWhite);
}

void gridboxoffsetcalc() {
    // The same drop feeds the camera's viewport, the touch area and GridBoxOffset; changing it for
    // one alone would part the touches from the drawn squares. The viewport takes it as a
    // fraction, so 50 becomes about 0.049.
    const float drop = example.orthosizescalefactor > 1.00001f ? 32 : 50;
    Rect viewport = example.BaseGridRect;
    viewport.y -= drop / 1024;
    example.gridFontRenderer->renderingCamera()->camera().SetViewport(viewport);
    grid.gridtouch->SetLocalPositionY(grid.GridTouchBaseY - drop + ByScreen(8.f, 0.f, 44.f));
    grid.GridBoxOffset = drop - ByScreen(12.f, 0.f, 32.f) - BottomBannerAdjustment();
}

float BottomBannerAdjustment() {
    Example::GetScreenType();
    return NoGetScreenTypeBottomBannerAdjustment();
}

// With moveupamount at 160 the answer is 160, or 80 when NoAdverts is 1, and 0 without a banner at
// the bottom.
float NoGetScreenTypeBottomBannerAdjustment() {
    if (!grid.banneratbottom) return 0;
    return PlayerProgress::NoAdverts == 1 ? grid.moveupamount / 2 : grid.moveupamount;
}

}  // namespace Grid

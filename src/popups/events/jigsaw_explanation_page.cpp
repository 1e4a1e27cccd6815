// Explains a three-jigsaw event in four pictures that fade in one after another, and then opens the board.
#include <algorithm>

#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/events/three_jigsaw_event.h"
#include "game/example.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"

namespace Popup {
namespace {

// One turn of the explanation. Controls are named by member pointers, so the table can be constant
// although the controls themselves are created at run time.
struct Stage {
    NuiPicture* FrameControls::*picture = nullptr;
    Vec2 at{0};
    // How many times it is moved down on a tall screen.
    float drops = 0;
    // Null for the arrows, which have no words. A caption takes its picture's x and has a height
    // of its own.
    NuiFlowingText* FrameControls::*caption = nullptr;
    std::string_view key{};
    float captionY = 0;
};

using Controls = FrameControls;
// The order is the order of appearance: FadeIn gives its turns by position in this table.
constexpr Stage kStages[] = {
    {&Controls::completepuzzlespicture, {-150, 260}, 1, &Controls::popuptext1, "completepuzzlesMess", 140},
    {&Controls::curvedarrow1picture, {30, 260}, 2},
    {&Controls::collectjigsawpiecespicture,
     {150, 100},
     2,
     &Controls::popuptext2,
     "collectjigsawpiecesMess",
     0},
    {&Controls::curvedarrow2picture, {0, 60}, 2.5f},
    {&Controls::completethejigsawpicture,
     {-150, -40},
     3,
     &Controls::popuptext3,
     "completethejigsawMess",
     -160},
    {&Controls::curvedarrow3picture, {20, -120}, 3},
    {&Controls::winprizespicture, {150, -180}, 4, &Controls::popuptext4, "winprizesMess", -300},
};

// Counts stages, two to the second. The title comes first and the button last.
float threejigsaweventexplaintimer = 0;

void StartPage() {
    popup.controlmedalupgradeanimation = 0;
    Hide({popup.popupbackground, popup.xButton});
    RootPage();
}

// Stage n starts to show when the timer reaches n and is opaque at n + 1. At 2.5, stage 1 is
// opaque, stage 2 is half faded in and stage 3 is still invisible.
Color Faded(int stage) {
    return engine::kWhite.WithAlpha(std::clamp(threejigsaweventexplaintimer - stage, 0.f, 1.f));
}

// The title has turn 0, the seven stages turns 1 to 7 and the button turn 8, so the page is
// complete when the timer reaches 9, after 4.5 seconds.
void FadeIn() {
    threejigsaweventexplaintimer += 2 * engine::DeltaTime();
    int turn = 0;
    popup.popupTitle->SetColour(Faded(turn));
    for (const Stage& stage : kStages) {
        const Color colour = Faded(++turn);
        Show(popup.*stage.picture, {.colour = colour});
        if (stage.caption) Show(popup.*stage.caption, {.colour = colour});
    }
    FadeInPanelContinue(Faded(++turn).a);
}

void Open() {
    // Comes first, because it hides the controls that are shown below and puts them back in their
    // resting layout.
    TurnOffEverything();
    Show(popup.blackoutbackground);
    Hide({popup.popupbackground, popup.xButton, popup.popuphelpbutton, frontEnd.MedalRunContainer});
    ShowTitleText("'" + ThreeJigsawEvent::GetActiveEventName() + "' " + Text("jigsaweventmess"),
                  {.y = 470, .scale = 0.6f});

    // On a tall screen a drop is 60 down: the last picture, with 4 drops, goes from -180 to -420,
    // and the button from -310 to -610.
    const float drop = ByScreen(0, 0, -60);
    for (const Stage& stage : kStages) {
        Place(popup.*stage.picture, {.x = stage.at.x, .y = stage.at.y + stage.drops * drop});
        if (!stage.caption) continue;
        ShowText(popup.*stage.caption, Text(stage.key),
                 {.x = stage.at.x, .y = stage.captionY + stage.drops * drop, .scale = 0.4f});
    }
    Place(popup.smallpanelcontinuebutton, {.y = 5 * drop - 310});
    // The timer outlives the page, so a second visit would otherwise find everything already faded
    // in. Calling FadeIn at once gives the controls their starting transparency before the first
    // frame.
    threejigsaweventexplaintimer = 0;
    FadeIn();
}

void OpenBoard(int) {
    UseCloseSound();
    // The popup is dismissed before the board is opened, so that the board's opening isn't
    // followed by this page's closing.
    Dismiss(Clock::Running);
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_JIGSAW_SESSION_STARTED);
    FrontEnd::JigsawButtonPressed();
}

// The start menu gets its medal bar back.
void Close() {
    Example::RequestScreen(Screen::START_MENU);
    DefaultClose();
}

}  // namespace

const Page jigsawExplanationPage{
    .start = StartPage, .open = Open, .step = FadeIn, .button = OpenBoard, .close = Close};

}  // namespace Popup

// The box that slides in with a tip, and the buttons that it locks meanwhile.
#include <algorithm>

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/text_handler.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/getters.h"

namespace Tutorials {
namespace {

// The box's x runs from kOffScreenX, where StartNextTip puts it, down to kRestingX, where SlideIn
// stops it.
constexpr float kRestingX = 60;
constexpr float kOffScreenX = 650;
constexpr float kRestingY = -110;
// The map opens on the sections in its middle, which the box would cover at its usual height.
constexpr float kOnMapY = -190;

// By tip.
constexpr const char* kTextKeys[] = {"",
                                     "tutorialtext6Mess",
                                     "tutorialtext9Mess",
                                     "tutorialtext13Mess",
                                     "tutorialtext14Mess",
                                     "tutorialtext15Mess",
                                     "tutorialtext18Mess",
                                     "tutorialtext19Mess",
                                     "tutorialtext20Mess"};

// Set by CreateTutorial and used by FillBox without a check, so CreateTutorial has to run before
// processTutorial.
NuiFlowingText* tutorialtext1 = nullptr;
bool buttonsLocked = false;

void SetScreenDisabled(bool disabled) {
    // One list serves both locking and unlocking, so a control added here is released as well as
    // locked. The pointers are used without a null check, so they must be set up before the first
    // tip starts.
    const std::initializer_list<NuiBaseControl*> controls = {info.topTouchButtonsContainer,
                                                             info.pauseButton,
                                                             info.salepauseButton,
                                                             info.BinLettersButton,
                                                             info.RevealALetterButton,
                                                             info.CrypticAlternateClueButton,
                                                             info.CrypticBinLettersButton,
                                                             info.CrypticRevealALetterButton,
                                                             grid.Coinsbackground,
                                                             grid.Tokensbackground,
                                                             grid.freetokensbutton,
                                                             grid.nextpuzzlebutton,
                                                             grid.progressbackground,
                                                             frontEnd.PromoDiaryFromMedalRun,
                                                             grid.navButtonsContainer,
                                                             grid.gridContainer,
                                                             grid.gridtouch};
    for (NuiBaseControl* control : controls) control->SetDisabledRecursive(disabled);
    Titles::DisableEnableAnswerTiles(disabled);
}

void DisableLotsOfButtons() {
    SetScreenDisabled(true);
    buttonsLocked = true;
}

void restoreDisabledButtons() {
    if (!buttonsLocked) return;
    SetScreenDisabled(false);
    // The release above enables gridtouch with the rest. For these packs and puzzles it has to
    // stay disabled, so this step must come after SetScreenDisabled.
    const Packs pack = packState.puzzleplaying;
    if (pack == Packs::CROSSWORDCLIMBER || pack == Packs::JIGSAW || AnySevenWords())
        grid.gridtouch->SetDisabled(true);
}

// Pulses the controls that the tip is about.
void SetFlashing(bool on) {
    // The flags are picked by the current tip, so they have to be switched off while tutorialID
    // still names the tip that switched them on.
    const tutorialid tip = tutorials.tutorialID;
    if (tip == PAUSE_BUTTON) info.flashPause = on;
    if (tip == PROGRESS_BUTTON) grid.flashProgress = on;
    if (tip == BUY_COINS) grid.flashVC = on;
    if (tip == BUY_COINS || tip == ONLY_LOCKED_SECTIONS1) grid.flashTokens = on;
}

// Expects a tip at the front of the queue; processTutorial checks for NONE first. The box stays
// hidden until the next processTutorial call handles PRESTART.
void StartNextTip() {
    auto& queue = tutorials.tutorialQueue;
    tutorials.doingTutorial = true;
    tutorials.tutorialStatus = tutorialstatus::PRESTART;
    tutorials.tutorialID = queue.front();
    tutorials.tutorialContainer->SetLocalPosition(kOffScreenX,
                                                  grid.viewModeAim == Grid::kMapView ? kOnMapY : kRestingY);
    // Holds the play clock while the tip is up; CloseTipUnderVeil decides whether it runs again.
    example.updateTimeFlag = false;
    // Moves the waiting tips up one place: {PAUSE_BUTTON, BUY_COINS, NONE, ...} becomes
    // {BUY_COINS, NONE, ...}. The shift leaves the last slot as it was, so a full queue would hold
    // its last tip twice if that slot were not cleared.
    std::shift_left(queue.begin(), queue.end(), 1);
    queue.back() = NONE;
}

// Replaces the scale and height that CreateTutorial gave the text. The tip's number is the index
// into kTextKeys, so BUY_COINS, which is 5, shows "tutorialtext15Mess"; a new tip needs its key at
// the matching place.
void FillBox() {
    tutorialtext1->SetScale(0.5f);
    tutorialtext1->SetLocalPositionY(68);
    tutorialtext1->SetText(TextHandler::GetString(kTextKeys[tutorials.tutorialID]));
}

void SlideIn() {
    const float x = tutorials.tutorialContainer->localPositionX();
    // Each call covers a quarter of the distance left: from 650 the box goes to 502.5, then to
    // 391.875. The minimum of 2 makes it arrive instead of creeping ever closer, and the clamp
    // below stops it from overshooting 60.
    const float step = std::max((x - kRestingX) * 0.25f, 2.f);
    tutorials.tutorialContainer->SetLocalPositionX(std::max(x - step, kRestingX));
}

// The tap only marks the tip as dismissed; the box goes away in the next processTutorial call that
// reaches the switch.
void OnCloseTapped() {
    processXButtonPress();
    Sfx::Play("xbutton");
    FrontEnd::VibrateForButtonPress();
}

}  // namespace

void CreateTutorial() {
    // Clears every lesson's memory, so BuyCoins, for one, counts its showings from 0 again. The
    // lesson clocks and the queue are not touched.
    sessionState.lessonUserData = {};
    Grid::SetupColourSwatches();

    Nui::Builder ui{
        .art = example.popupBlendRenderer, .font = example.popupFontRenderer, .parent = example.root};
    tutorials.tutorialContainer = ui.Container({.id = "tutorialContainer", .at = {kRestingX, kRestingY}});
    // From here on the controls are children of the container, so they move and hide with it.
    ui = ui.Under(tutorials.tutorialContainer);
    tutorialtext1 = ui.FlowingText({.id = "tutorialtext1",
                                    .at = {0, 28},
                                    .width = 460,
                                    .scale = 0.475f,
                                    .colour = grid.popuptextcol,
                                    .depth = 5});
    ui.Picture(
        {.id = "tutorialfadebackground", .frame = "TutorialBox.png", .colour = {1, 1, 1, 0.95f}, .depth = 5});
    ui.Text({.id = "tutorialTitle",
             .at = {0, 148},
             .text = TextHandler::GetString("tutorialtext8Mess"),
             .scale = 0.6f,
             .colour = Color::FromBytes(46, 124, 173),
             .depth = 4});
    tutorials.xButton = ui.Button({.id = "tutorialxbutton",
                                   .at = {215, 140},
                                   .frame = "Button_X.png",
                                   .depth = 4,
                                   .onTap = OnCloseTapped});
    tutorials.tutorialContainer->SetHiddenRecursive(true);

    CreateCoinSprites();
}

// Meant to be called every frame, and takes one step per call. Without a tip it runs the lessons
// and may start the first one queued; with a tip it advances that tip by one state, so the
// lessons' clocks wait until it closes.
void processTutorial() {
    if (!tutorials.doingTutorial) {
        LookToSeeIfATutorialShouldBeStarted();
        if (tutorials.tutorialQueue.front() != NONE) StartNextTip();
        return;
    }
    // A popup only hides the box. The status and the locked buttons are kept, so the tip carries
    // on where it was once the popup has gone.
    if (popup.doingPopup) return tutorials.tutorialContainer->SetHiddenRecursive(true);
    // The title box ends the tip altogether, and it is not put back in the queue.
    if (!titles.titleboxContainer->hidden()) return SwitchOffTutorial();

    tutorials.tutorialContainer->SetHiddenRecursive(false);
    switch (tutorials.tutorialStatus) {
        case tutorialstatus::PRESTART:
            DisableLotsOfButtons();
            Sfx::Play("whoosh");
            tutorials.tutorialStatus = tutorialstatus::START;
            break;
        case tutorialstatus::START:
            // Locks again, which also catches a control that was enabled since the previous step.
            // The text is filled in while the box is still at kOffScreenX, before SlideIn first
            // moves it.
            DisableLotsOfButtons();
            FillBox();
            tutorials.tutorialStatus = tutorialstatus::WAITING_FOR_INPUT;
            break;
        case tutorialstatus::WAITING_FOR_INPUT:
            SlideIn();
            SetFlashing(true);
            break;
        case tutorialstatus::DISMISS_POPUP: SwitchOffTutorial(); break;
    }
}

void processXButtonPress() {
    // Off the map, this lets the play clock run again when the tip closes.
    if (grid.viewModeAim != 1) tutorials.restartTimerFlag = true;
    if (tutorials.tutorialID == NONE) return;
    SetFlashing(false);
    tutorials.tutorialStatus = tutorialstatus::DISMISS_POPUP;
    if (tutorials.tutorialID == ONLY_LOCKED_SECTIONS1) {
        // The second tip follows the first: one processTutorial call closes the box, and a later
        // one takes this tip from the queue if nothing is ahead of it.
        QueueATutorial(ONLY_LOCKED_SECTIONS2);
        sessionState.lessonUserData[ONLY_LOCKED_SECTIONS2] = 1;
        tutorials.lessonTimer[ONLY_LOCKED_SECTIONS2] = 0;
    } else {
        // On the puzzle view the word's tiles go with it, so that none is left that takes no letter.
        if (grid.viewModeAim == 0 && grid.starthighlightedLetter != -1) {
            Grid::SetGridFullView();
            Grid::getGridLetters();
        }
        grid.starthighlightedLetter = grid.endhighlightedLetter = grid.lastinitialhighlightedLetter = -1;
    }
}

// The veil has to be lifted first, because CloseTipUnderVeil clears doingTutorial and the test
// would then fail. Without a tip the veil is left alone, as something else may be using it.
void SwitchOffTutorial() {
    if (tutorials.doingTutorial) frontEnd.fadebackground->SetHidden(true);
    CloseTipUnderVeil();
}

void CloseTipUnderVeil() {
    if (!tutorials.doingTutorial) return;
    restoreDisabledButtons();
    tutorials.tutorialContainer->SetHiddenRecursive(true);
    tutorials.doingTutorial = false;
    tutorials.tutorialStatus = tutorialstatus::START;
    // Reads the flag and resets it, so that one press cannot restart the clock for a later tip. A
    // tip ended by the title box with no press leaves the clock stopped.
    example.updateTimeFlag = std::exchange(tutorials.restartTimerFlag, false);
}

// The tips are packed at the front, so the first NONE is the end of the queue. The same tip can be
// queued twice, and the caller is not told whether it was taken.
void QueueATutorial(tutorialid type) {
    const auto place = std::ranges::find(tutorials.tutorialQueue, NONE);
    if (PlayerProgress::Gethintson() && place != tutorials.tutorialQueue.end()) *place = type;
}

}  // namespace Tutorials

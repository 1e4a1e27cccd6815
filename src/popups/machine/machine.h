// The game's modal channel. One popup is current at a time and the others wait in a queue. While one is up,
// the other screens are locked and the play clock stands. A popup may open further pages on a stack.
//
// The operations here only record what is wanted; processPopup carries it out at its next step.
#pragma once

#include <array>

#include "popups/machine/popup_id.h"

namespace Popup {

// What the play clock does once the popup has closed.
enum class Clock { Stopped, Running, RunningUnlessOnMap };

struct MachineState {
    // Slot 0 is the head; free slots follow the used ones.
    std::array<popupid, 10> popupQueue{};
    std::array<int, 10> whichAchievement{};
    std::array<popupid, 20> popupMenuArray{};
    int popupMenuArrayIndex = -1;

    // From the moment a popup is taken from the queue until it has closed.
    bool doingPopup = false;
    popupstatus popupStatus = popupstatus::START;
    // The current popup, or the page that it shows.
    popupid popupID = popupid::NONE;
    float popupDelayTimer = 0;
    // Seconds since the popup started. Pages may reset or hurry it.
    float popupTimer = 0;
    int buttonPress = -1;
    int currentAchievement = 0;

    bool restartTimerFlag = false;
    // Return to the section map once no popup or toast is left.
    bool backToMapModeFlag = false;
    // Has the front end open the pause menu after its next screen switch.
    bool menuFromPopup = false;

    // One flag for all: the latest request sets it.
    bool includehelpbutton = false;
    int UnreadhelpMessages = 0;
    float helppolldelay = 0;

    // The streak page is to count up, which also lengthens its start delay.
    bool showstreakanimation = false;
    // The player has met the not-enough-coins page, so a letter may be offered for an advert.
    bool showncoinstorefromhint = false;
    // The next not-enough-coins page leads back to the quick start.
    bool fromquickstart = false;
};

void Start();
void Update();
void processPopup();
// This frame's step of popupTimer. A stalled frame counts as a short one, so that a page fades in over frames
// that are drawn, and a tap held back by the stall cannot reach a button that was never seen.
float PageStep();

// A request to a full queue is logged and dropped.
void QueueAPopup(popupid type, bool includehelp);
// Skips the queue and the delay, and replaces any popup that is up. The play clock and the help flag are the
// caller's business.
void ShowAtOnce(popupid id);

// NONE when the stack is empty.
popupid TopPage();
// A push to a full stack is logged and dropped.
void PushPage(popupid id);
void ReplaceTopPage(popupid id);
// Silent. Hides the back button on reaching the bottom page.
void PopPage();
// For a page's `start`: makes the popup the only page, which its `open` builds at the next step.
void RootPage();
// For a `start` that has built the page itself: records it as the page that Back returns to.
void KeepAsRootPage();

void Dismiss(Clock clock);
// Closes within this call, and hands restartTimerFlag to the play clock.
void CloseAtOnce();
// Asks for the start menu, lets the daily puzzles roll over, and closes at once.
void ReturnToStartMenu();
// The fact of the day's question and the quotefall's author, which outlive their puzzles otherwise.
void HideModeTitles();
void HideQuotefallAuthor();

}  // namespace Popup

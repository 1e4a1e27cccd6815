/*
 * Takes a popup from the queue to its close, one state for each call of processPopup: PRESTART,
 * START, WAITING_FOR_INPUT, then DISMISS_POPUP, with GOTO_MENU whenever a page is pushed, replaced
 * or popped. popupQueue holds the popups still to come; popupMenuArray is the stack of pages
 * within the current one, and popupMenuArrayIndex is its top, or -1 when empty. The page and
 * dismiss functions mostly just set the status, so their effect comes at the next call.
 */
#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"
#include "frontend/front_end.h"
#include "game/achievements.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/offers.h"
#include "services/help/hsx.h"

namespace Popup {
namespace {

using enum popupid;
using enum popupstatus;

constexpr float kNoDelay = 0.005f;
constexpr float kUsualDelay = 0.5f;
constexpr float kRaysDegreesPerSecond = 5;
constexpr float kLongestPageStep = 0.1f;

// The popups that answer a tap, and so must not keep the player waiting.
constexpr std::pair<popupid, popupid> kPromptRanges[] = {
    {WENDRAKE_INVITE_TO_JOIN, WENDRAKE_INVITE_TO_JOIN},
    {USE_REMOVE_LETTERS, NOT_ENOUGH_TOKENS},
    {STORE_COINS, STORE_COINS_AND_NOADS},
    {PROFILE_MENU, PROFILE_MENU},
    {PROFILE_STATS, PROFILE_STATS},
    {SHOW_SECTION_REWARD, PUZZLE_REPLAY_SECTION_WON},
    {SHOWING_CHARTBOOST, SHOWING_CHARTBOOST},
    {PROMOTE_THE_SALE, PROMOTE_SPECIALOFFER4},
    {QUICKSTART, THREEJIGSAWEVENT_EXPLAIN},
};

float StartDelay(popupid id) {
    if (id == THEMED_SECTION_BEATEN || id == THEMED_SECTION_BEATEN_SMALL_PANEL) return 1.5f;
    if (id == SHOW_STREAK_STATUS && popup.showstreakanimation) return 1;
    // Both ends are included, and the ranges rest on the order of the popupid values: an id
    // inserted between two ends loses its delay as well.
    for (const auto& [first, last] : kPromptRanges)
        if (id >= first && id <= last) return kNoDelay;
    return kUsualDelay;
}

// Turns A, B, free into B, free, free and returns A. The value-initialised T must be what marks a
// free slot, which for popupQueue is NONE.
template <typename T, std::size_t N>
T TakeHead(std::array<T, N>& queue) {
    const T head = queue.front();
    std::shift_left(queue.begin(), queue.end(), 1);
    queue.back() = {};
    return head;
}

void TakeFromQueue() {
    popup.doingPopup = true;
    popup.popupStatus = PRESTART;
    popup.popupID = TakeHead(popup.popupQueue);
    // Both queues move up together, so that each popup keeps the achievement stored with it.
    popup.currentAchievement = TakeHead(popup.whichAchievement);
    popup.popupDelayTimer = StartDelay(popup.popupID);
    // Holds the clock until CloseAtOnce decides whether it runs again.
    example.updateTimeFlag = false;
}

void WaitOutDelay() {
    // Drops a press made during the delay; -1 stands for no button.
    popup.buttonPress = -1;
    DisableLotsOfButtons();
    // Stopping at exactly 0 is what lets the next line compare with ==: 0.005 less a frame of
    // 0.016 gives 0.
    popup.popupDelayTimer = std::max(0.f, popup.popupDelayTimer - engine::DeltaTime());
    if (popup.popupDelayTimer == 0) popup.popupStatus = START;
}

void StartPopup() {
    popup.popupTimer = 0;
    popup.buttonPress = -1;
    // Set before the start handler runs, because the handler may push a page or dismiss the popup,
    // and setting it afterwards would wipe out that request. OpenTopPage keeps the same order.
    popup.popupStatus = WAITING_FOR_INPUT;
    popup.popupMenuArray[0] = NONE;
    popup.popupMenuArrayIndex = -1;
    frontEnd.suppressfadebackground = false;

    Show(popup.popupContainer);
    ResetFrameForNewPopup();
    // Needed here too, since ShowAtOnce enters at START and skips the delay that otherwise does
    // the locking.
    DisableLotsOfButtons();
    TurnOffEverything();
    if (const auto start = PageOf(popup.popupID).start) start();
}

void OpenTopPage() {
    if (TopPage() == NONE) return;
    popup.popupID = TopPage();
    popup.popupStatus = WAITING_FOR_INPUT;
    if (const auto open = PageOf(popup.popupID).open) open();
}

void PollHelpBadge() {
    popup.helppolldelay += engine::DeltaTime();
    // The badge is refreshed about once a second, so a new message can take that long to show.
    if (popup.helppolldelay <= 1) return;
    popup.helppolldelay = 0;
    popup.popuphelpexclamation->SetHidden(popup.UnreadhelpMessages == 0 || popup.popuphelpbutton->hidden());
}

void StepPage() {
    popup.popupTimer += PageStep();
    NuiPicture& rays = *popup.specialbackground;
    rays.SetLocalRotation(rays.localRotation() + kRaysDegreesPerSecond * engine::DeltaTime());
    RockSaleBadges();
    if (popup.includehelpbutton) PollHelpBadge();
    if (const auto step = PageOf(popup.popupID).step) step();
}

void AdvanceCurrent() {
    switch (popup.popupStatus) {
        case PRESTART: return WaitOutDelay();
        case START: return StartPopup();
        case GOTO_MENU: return OpenTopPage();
        case WAITING_FOR_INPUT: return StepPage();
        case DISMISS_POPUP: HideMREC(); return CloseAtOnce();
    }
}

void ReturnToMap() {
    example.updateTimeFlag = false;
    popup.restartTimerFlag = false;
    popup.backToMapModeFlag = false;
    Grid::SetMapMode();
}

}  // namespace

float PageStep() {
    // After a stall of 2 seconds the popup timer moves on by 0.1, so that a page's timed steps are
    // not jumped over.
    return std::min(engine::DeltaTime(), kLongestPageStep);
}

void Start() {
    HSX::OnUnreadMessageCountChangedEvent.Subscribe([] { ++popup.UnreadhelpMessages; });
    ListenForGifts();
}

void Update() {
    UpdateMedalSwarm();
    UpdateMedalUpgradeAnimation();
}

void processPopup() {
    const bool nothingToShow = !popup.doingPopup && popup.popupQueue[0] == NONE;
    // The map waits until no popup is up or queued and the last toast has gone.
    if (popup.backToMapModeFlag && nothingToShow && ToastsAreDone()) return ReturnToMap();
    StepToast();
    if (popup.doingPopup)
        AdvanceCurrent();
    else if (!nothingToShow)
        TakeFromQueue();
}

void QueueAPopup(popupid type, bool includehelp) {
    const auto slot = std::ranges::find(popup.popupQueue, NONE);
    if (slot == popup.popupQueue.end())
        return engine::LogWarning("The popup queue is full: popup {} is dropped", static_cast<int>(type));
    frontEnd.suppressfadebackground = false;
    popup.includehelpbutton = includehelp;
    *slot = type;
    // Stored at the same index as the popup, which TakeFromQueue relies on.
    popup.whichAchievement[slot - popup.popupQueue.begin()] = achievements.whichAchievement;
}

// Goes past the queue and the start delay. Popups already queued stay there and follow once this
// one closes.
void ShowAtOnce(popupid id) {
    popup.doingPopup = true;
    popup.popupStatus = START;
    popup.popupID = id;
}

popupid TopPage() {
    return popup.popupMenuArrayIndex < 0 ? NONE : popup.popupMenuArray[popup.popupMenuArrayIndex];
}

void PushPage(popupid id) {
    if (popup.popupMenuArrayIndex + 1 == std::ssize(popup.popupMenuArray))
        return engine::LogWarning("The page stack is full: page {} is dropped", static_cast<int>(id));
    ++popup.popupMenuArrayIndex;
    ReplaceTopPage(id);
}

void ReplaceTopPage(popupid id) {
    // On an empty stack the index goes from -1 to 0, so replacing acts as the first push.
    popup.popupMenuArrayIndex = std::max(popup.popupMenuArrayIndex, 0);
    popup.popupMenuArray[popup.popupMenuArrayIndex] = id;
    popup.popupStatus = GOTO_MENU;
}

void PopPage() {
    if (popup.popupMenuArrayIndex <= 0) return;
    // With A below B, popping B leaves index 0, hides the back button and opens A again through
    // its open handler. The bottom page is never popped.
    if (--popup.popupMenuArrayIndex == 0) Hide({popup.backButton});
    popup.popupID = TopPage();
    popup.popupStatus = GOTO_MENU;
}

void RootPage() {
    KeepAsRootPage();
    popup.popupStatus = GOTO_MENU;
}

// Records the current popup as page 0 without reopening it, so that pages pushed on top can come
// back to it.
void KeepAsRootPage() {
    popup.popupMenuArrayIndex = 0;
    popup.popupMenuArray[0] = popup.popupID;
}

void Dismiss(Clock clock) {
    const bool onMap = grid.viewModeAim == 1;
    // Only notes the wish; CloseAtOnce carries it out. RunningUnlessOnMap gives false while
    // viewModeAim is 1 and true otherwise.
    popup.restartTimerFlag = clock == Clock::Running || (clock == Clock::RunningUnlessOnMap && !onMap);
    popup.popupStatus = DISMISS_POPUP;
}

void CloseAtOnce() {
    restoreDisabledButtons();
    Hide({popup.popupContainer});
    frontEnd.fadebackground->SetHidden(true);
    popup.doingPopup = false;
    popup.popupStatus = START;
    // The exchange uses the request up, so that a later popup closed without Dismiss does not
    // restart the clock on an old one.
    example.updateTimeFlag = std::exchange(popup.restartTimerFlag, false);
}

void ReturnToStartMenu() {
    Example::RequestScreen(Screen::START_MENU);
    PlayerProgress::AdvancePromoOrSocial();
    FrontEnd::SeeIfANewFactOfTheDay();
    FrontEnd::SeeIfANewMissingLetters();
    CloseAtOnce();
}

void HideModeTitles() {
    Titles::HideQuestion();
}

void HideQuotefallAuthor() {
    titles.quotefallauthor.SetHidden(true);
}

}  // namespace Popup

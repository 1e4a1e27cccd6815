// When each tip is due. A lesson has a clock and one number of memory; the clocks stand still while a tip or
// a popup is up.
#include <algorithm>

#include "engine/clock.h"
#include "game/example.h"
#include "game/local_notifications.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/getters.h"
#include "progress/hints.h"
#include "progress/locks.h"
#include "progress/notifications.h"
#include "progress/puzzle_status.h"

namespace Tutorials {
namespace {

constexpr float kIdleSeconds = 5;

int& Memory(tutorialid lesson) {
    return sessionState.lessonUserData[lesson];
}
bool IsOn(tutorialid lesson) {
    return tutorials.lessonStatus[lesson] == 0;
}
bool IsPlayerIdle() {
    return grid.TimeDoingNothing > kIdleSeconds;
}

// A tip locks the tiles and the grid, so none may start under a word that the player is working on.
bool IsWordSelected() {
    return grid.viewModeAim == 0 && grid.starthighlightedLetter != Grid::kNoSquare;
}

// Runs the lesson's clock, and answers whether it has passed `seconds`.
bool ClockPasses(tutorialid lesson, float seconds) {
    return IsOn(lesson) && (tutorials.lessonTimer[lesson] += engine::DeltaTime()) > seconds;
}

void Teach(tutorialid lesson, int memory) {
    QueueATutorial(lesson);
    Memory(lesson) = memory;
    tutorials.lessonTimer[lesson] = 0;
}

// Progress sets the memory to 1 when a word is found.
void FirstCoins() {
    if (Memory(WIN_COINS1) == 1 && ClockPasses(WIN_COINS1, 0.5f) && PlayerProgress::TotalCoinsWon <= 19) {
        Teach(WIN_COINS1, 2);
    }
}

// The memory counts the showings, and each puts the next ten minutes further off.
void BuyCoins() {
    const int shown = Memory(BUY_COINS);
    if (PlayerProgress::Coins >= PlayerProgress::getcostperbin()) {
        Memory(BUY_COINS) = 0;
    } else if (ClockPasses(BUY_COINS, shown * 600 + 2.5f) && IsPlayerIdle()) {
        Teach(BUY_COINS, std::min(shown + 1, 3));
    }
}

// This lesson also opens the sections, whether or not hints are on.
void NewSections() {
    constexpr int kTaught = 2;
    if (!IsOn(OPENED_NEW_SECTIONS) || Memory(OPENED_NEW_SECTIONS) & kTaught ||
        !PlayerProgress::HasPlayerBeatenFirstPuzzle() || PlayerProgress::AreFirstNewPuzzlesOpen()) {
        return;
    }
    Teach(OPENED_NEW_SECTIONS, Memory(OPENED_NEW_SECTIONS) | kTaught);
    PlayerProgress::OpenRarurizsAfterFirstPuzzle();
    LocalNotifications::CancelAll();
    PlayerProgress::SetupStandardLocalNotifications();
}

// This clock counts down.
void OnlyLockedSections() {
    if (!IsOn(ONLY_LOCKED_SECTIONS1) || !PlayerProgress::OnlyLockedSectionsAvailable()) return;
    float& secondsLeft = tutorials.lessonTimer[ONLY_LOCKED_SECTIONS1];
    if (Memory(ONLY_LOCKED_SECTIONS1) == 0) {
        Memory(ONLY_LOCKED_SECTIONS1) = 1;
        secondsLeft = 1;
    }
    secondsLeft = std::max(secondsLeft - engine::DeltaTime(), 0.f);
    if (secondsLeft > 0) return;
    QueueATutorial(ONLY_LOCKED_SECTIONS1);
    secondsLeft = 20;
}

void MapNavigation() {
    if (ClockPasses(MAP_VIEW_NAVIGATION, Memory(MAP_VIEW_NAVIGATION) * 15 + 5.f))
        Teach(MAP_VIEW_NAVIGATION, 1);
}

// The memory holds the seconds that are added after the first showing.
void UntouchedButton(tutorialid lesson, int firstAfter, int laterBy) {
    if (ClockPasses(lesson, static_cast<float>(Memory(lesson) + firstAfter)) && IsPlayerIdle())
        Teach(lesson, laterBy);
}

}  // namespace

void LookToSeeIfATutorialShouldBeStarted() {
    if (popup.doingPopup || playState.TTStatus != ReplayStatus::Off || IsWordSelected()) return;
    if (example.gameStatus == Screen::START_MENU) return;

    if (example.gameStatus == Screen::PLAYING_GAME && grid.viewModeAim == 0) {
        FirstCoins();
        BuyCoins();
    }
    if (example.gameStatus == Screen::MAP_SELECTION || grid.viewModeAim == 1) {
        NewSections();
        OnlyLockedSections();
        MapNavigation();
    }
    if (!PlayerProgress::Gettouchedpausebutton()) UntouchedButton(PAUSE_BUTTON, 218, 500);
    if (!PlayerProgress::Gettouchedprogressbutton()) UntouchedButton(PROGRESS_BUTTON, 348, 600);
}

void SetALessonsTimer(int lesson, float num) {
    tutorials.lessonTimer.at(lesson) = num;
}

}  // namespace Tutorials

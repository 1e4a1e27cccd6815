// Timed tips that appear when the player seems to need them, and the coins and tokens that fly to their
// counters. While a tip is up, most buttons are locked. Nothing here is saved.
#pragma once

#include <array>

#include "toolkit/build.h"

namespace Tutorials {

// Also the index of the tip's lesson in the tables below, and in sessionState.lessonUserData.
enum tutorialid {
    NONE,
    MAP_VIEW_NAVIGATION,
    WIN_COINS1,
    PAUSE_BUTTON,
    PROGRESS_BUTTON,
    BUY_COINS,
    OPENED_NEW_SECTIONS,
    ONLY_LOCKED_SECTIONS1,
    ONLY_LOCKED_SECTIONS2,
};

enum class tutorialstatus { PRESTART, START, WAITING_FOR_INPUT, DISMISS_POPUP };

enum class Currency { Coin, Token };

struct State {
    // Non-zero switches a lesson off for good.
    std::array<int, 20> lessonStatus{};
    std::array<float, 20> lessonTimer{};
    std::array<tutorialid, 10> tutorialQueue{};

    bool doingTutorial = false;
    tutorialstatus tutorialStatus = tutorialstatus::START;
    tutorialid tutorialID = NONE;
    // Whether the play clock runs again when the tip closes.
    bool restartTimerFlag = false;

    NuiContainer* tutorialContainer = nullptr;
    NuiButton* xButton = nullptr;
};

void CreateTutorial();
void processTutorial();

// Does nothing while hints are switched off or the queue is full.
void QueueATutorial(tutorialid type);
void SetALessonsTimer(int lesson, float num);
void LookToSeeIfATutorialShouldBeStarted();

void processXButtonPress();
// Both close a tip that is showing; the first also lifts the veil.
void SwitchOffTutorial();
void CloseTipUnderVeil();

// Flies one sprite from there to its counter. It is only a picture: the caller pays, and a request while ten
// are in the air is dropped.
void GenerateACoin(float x, float y, Currency type);
void FlyToCounter(Vec2 from, Currency type, int count);
void CreateCoinSprites();
void ControlCoins();

}  // namespace Tutorials

inline Tutorials::State tutorials;

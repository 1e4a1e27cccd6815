// The game controller: which screen is up, the drawing layers, start-up and the per-frame loop.
//
// The screens are namespaces of functions, each with one global that holds its fields. They call each other
// directly, all on the main thread.
#pragma once

#include <array>
#include <string>

#include "data/play_state.h"
#include "data/session_state.h"
#include "engine/routine.h"
#include "game/analytics_events.h"
#include "toolkit/build.h"

enum class Screen { START_MENU = 0, PLAYING_GAME = 1, MAP_SELECTION = 2 };

namespace Example {

// 3:4 tablets, 9:16 phones, and longer ones.
enum class ScreenType { FAT, NORMAL, TALL };

enum class CBStatus { CB_CACHE_NOTREADY, CB_CACHE_READY, CB_CACHE_FAIL };

// Given by the scene. Each camera's layers are listed back to front.
struct Layers {
    engine::Camera* referenceCamera = nullptr;
    NuiControlRenderer* backgroundSolidRenderer = nullptr;
    NuiControlRenderer* backgroundBlendRenderer = nullptr;
    NuiControlRenderer* jigsawSolidRenderer = nullptr;
    NuiControlRenderer* mainSolidRenderer = nullptr;
    NuiControlRenderer* frontendSolidRenderer = nullptr;
    NuiControlRenderer* mainBlendRenderer = nullptr;
    NuiControlRenderer* frontendBlendRenderer = nullptr;
    NuiControlRenderer* fontRenderer = nullptr;

    NuiControlRenderer* gridBlendRenderer = nullptr;
    NuiControlRenderer* gridFontRenderer = nullptr;

    engine::Camera* pcam = nullptr;
    NuiControlRenderer* fadeBlendRenderer = nullptr;
    NuiControlRenderer* popupBlendRenderer = nullptr;
    NuiControlRenderer* popupFontRenderer = nullptr;

    engine::Camera* tcam = nullptr;
    NuiControlRenderer* popupTrophyRenderer = nullptr;
    NuiControlRenderer* trophyFontRenderer = nullptr;
};

struct ScreenFit {
    // The main camera as the scene gave it.
    float realAspectRatio = 0;
    float realorthographicSize = 0;
    // Above 1 on screens narrower than 2:3, which see more height instead of less width.
    float orthosizescalefactor = 0;
    // The grid camera's viewport.
    Rect BaseGridRect;
};

struct Clocks {
    // The play clock and the quest clock run only while this is set.
    bool updateTimeFlag = false;
    float timeDelta = 0;
    float timeDelta5 = 0;
    float tokentimeDelta = 0;
    // Counts down from the start of a rewarded video.
    float advertTime = 0;
    // Counts up to the offerwall's start-up placement. Lowering it puts that off.
    float DelayOnTapjoyPlacementOnBootup = 2;
};

// Whoever starts an outside page or advert clears its flag and waits for it to be set.
struct ServiceHandshakes {
    CBStatus CBMoreAppsStatus = CBStatus::CB_CACHE_NOTREADY;
    CBStatus FAABottomBannerStatus = CBStatus::CB_CACHE_NOTREADY;
    bool showingCBMoreAppsCompletedFlag = false;
    bool showingCBMainInterstitialCompletedFlag = false;
    bool showingFAAFullscreenCompletedFlag = false;
    std::string userID;
};

struct State : Layers, ScreenFit, Clocks, ServiceHandshakes {
    Screen gameStatus = Screen::START_MENU;
    // Where the next screen switch leads.
    Screen newGameStatus = Screen::START_MENU;
    // The screens visited.
    std::array<Screen, 50> menuArray{};
    int menuArrayIndex = 0;

    // Carries the control tree and the routines.
    engine::Component* host = nullptr;
    // Made with the screens, in the main scene's second frame: until then no screen exists.
    NuiRoot* root = nullptr;
};

void OnCreate();
// The main scene's first frame: the text table, the puzzles and the player's progress.
void Start();
// The next frame, while the splash still shows: the screens and what needs them. Nothing of the controller
// steps in between.
void BuildScene();
void Update();

// Also tells the grid whether the banner is at the bottom.
ScreenType GetScreenType();
void SetupGridCamera();

void SetupAllExternalData();
void ReloadConfig();

// Has the front end switch to that screen as soon as no popup is up.
void RequestScreen(Screen screen);

engine::RoutineHandle StartRoutine(engine::Routine routine);

void onShowingCBMainInterstitialCompleted();
void onShowingCBMoreAppsCompleted();
void OnCBCacheMoreAppsCompleted(bool success);
void RemoveBannerAd();
// Reports the progress of all ten achievements to the platform.
void GameCenterReportManager();

}  // namespace Example

inline Example::State example;

template <typename T>
T ByScreen(T fat, T normal, T tall) {
    const Example::ScreenType type = Example::GetScreenType();
    return type == Example::ScreenType::FAT ? fat : type == Example::ScreenType::NORMAL ? normal : tall;
}

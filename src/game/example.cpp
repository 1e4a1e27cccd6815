/*
 * Brings the game up in two steps and provides the helpers for switching screens, loading the
 * configuration and starting routines. Start loads the external data and then the player, and
 * BuildScene makes the screens from both. Much of the order is fixed by what a step reads: the A
 * or B choice picks the configuration, and the event calendars are checked against the loaded
 * puzzles. The scene's host and reference camera must be set beforehand.
 */
#include "game/example.h"

#include "data/config_ranges.h"
#include "data/data.h"
#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "frontend/front_end.h"
#include "game/achievements.h"
#include "game/android_review.h"
#include "game/daily_rewards.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "game/progress_link.h"
#include "game/quests.h"
#include "game/service_glue.h"
#include "game/startup/boot.h"
#include "game/startup/splash.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/habits.h"
#include "progress/milestones.h"
#include "progress/offers.h"
#include "progress/remote_config.h"
#include "progress/saving.h"
#include "progress/settings.h"
#include "progress/words.h"

namespace Example {
namespace {

constexpr float kHeadingsBarY = 380;
constexpr int kTokensForRating = 20;

// The AF events stay off from before the remote configuration until the loaded progress is in
// place. A return added in between would leave them off.
void LoadPlayer() {
    PlayerProgress::SwitchOffAFEvents();
    PlayerProgress::DealWithRemoteConfig();
    PlayerProgress::LoadProgress();
    FrontEnd::SeeIfANewDailyDiamond();
    playState.deliberatepuzzleselection = false;
    PlayerProgress::SwitchOnAFEvents();
    PlayerProgress::DeleteUnusedKeys();
}

// Within a layer, controls draw in the order they are made here.
void BuildScreens() {
    Grid::Createbackground();
    FrontEnd::CreatePuzzleMap();
    Titles::CreateTitles();
    Grid::CreateGrid();
    Info::CreateInfo();
    FrontEnd::CreateMainMenu();
    Popup2::CreatePopup();
    Tutorials::CreateTutorial();
    // Runs after the Create calls, so that the screens exist by the time progress is tied to them.
    AttachScreensToProgress();
    PlayerProgress::SetXscrollOnFreshBootup();
}

}  // namespace

void Start() {
    RequestScreen(Screen::START_MENU);
    const engine::Camera& camera = *example.referenceCamera;
    // The orthographic size is half the visible height: size 5 with aspect 0.5 gives an area 5
    // wide and 10 high.
    TouchBox::SetOrthoSize(2 * camera.orthographicSize() * Vec2(camera.aspect(), 1));

    AttachServicesToProgress();
    // Must come before SetupAllExternalData, where ReloadConfig chooses its file by AorB.
    PlayerProgress::DecideAorBConsideringSaveState();
    SetupAllExternalData();
    LoadPlayer();
    ListenToOfferwall();
    playState.TTStatus = ReplayStatus::Off;
}

void BuildScene() {
    // The counts are kept only for the screens, and are not saved.
    PlayerProgress::recalculatenumwordsfoundperpuzzle();
    example.root = NuiRoot::Create("root", &example.host->node());
    BuildScreens();
    FrontEnd::SeeIfANewFactOfTheDay();
    FrontEnd::SeeIfANewMissingLetters();
    Info::MoveHeadingsBar(kHeadingsBarY);
    Info::UpDateVCText();
    Info::UpDateProgressText();
    Quests::ensureCurrentQuestsAreBeatable();

    StartRoutine(CBandFAAInit());
    seeIfRefreshRewardAds();
    // Belongs in code that runs once, since a second subscription would pay the 20 tokens twice.
    RateThisApp::onRateNowOk.Subscribe([] {
        PlayerProgress::SetNoMoreRateThisApp();
        PlayerProgress::GiveTokens(kTokensForRating);
    });
    StartRoutine(FAABootStuff());
    // The splash stays until the screens have been made and filled, so that they are not seen half
    // built.
    Splash::Destroy();
    PlayerProgress::AdvancePromoOrSocial();
    StartRoutine(PrivacyInit());
    StartRoutine(ALMCR());
}

void SetupAllExternalData() {
    TextHandler::SetUpTextFile(Data::GetRequiredText("ZEVK_Text"), "ENGLISH");
    // Puzzles that Boot has already read are taken over; otherwise they are loaded here. Either
    // way they are in place before setupEvents compares a climber's last clue with the number
    // loaded.
    if (auto read = Boot::TakeReadPuzzles()) {
        TextDataCreator::UseReadPuzzles(std::move(*read));
    } else {
        TextDataCreator::LoadAllPuzzles();
    }
    ReloadConfig();
    Quests::setupQuests();
    Achievements::setupAchievements();
    Events::setupEvents();
    ThreeJigsawEvent::setupThreeJigsawEvents();
}

void ReloadConfig() {
    // Any value other than 0 selects the B configuration.
    LoadConfiguration(PlayerProgress::AorB == 0 ? "config" : "config_B");
}

// Records the target and starts the fade from 0, while gameStatus stays as it is. A second request
// before the switch replaces the target and restarts the fade.
void RequestScreen(Screen screen) {
    example.newGameStatus = screen;
    frontEnd.fadeDir = 1;
    frontEnd.fadeVal = 0;
}

engine::RoutineHandle StartRoutine(engine::Routine routine) {
    return example.host->StartRoutine(std::move(routine));
}

}  // namespace Example

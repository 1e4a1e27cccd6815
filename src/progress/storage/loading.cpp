/*
 * Brings the player's progress into memory, from the preference store when it holds a save and
 * otherwise as a fresh state that goes straight to saving. Defaults are laid down first, then the
 * configuration, then the stored values on top, so a key that is absent can leave its default
 * standing. The plain values load before the events, because the event numbers among them decide
 * whether the jigsaw pieces are read or reset.
 */
#include "data/build_identity.h"
#include "data/config_handler.h"
#include "engine/prefs.h"
#include "progress/adverts.h"
#include "progress/daily_modes.h"
#include "progress/event_progress.h"
#include "progress/getters.h"
#include "progress/milestones.h"
#include "progress/offers.h"
#include "progress/puzzle_status.h"
#include "progress/saving.h"
#include "progress/settings.h"
#include "progress/storage/grid_keys.h"
#include "progress/storage/lock_keys.h"
#include "progress/storage/packed_tables.h"
#include "progress/storage/plain_keys.h"

namespace PlayerProgress {

namespace {

void ReadLoaderConfiguration() {
    // Any number other than 1 counts as off.
    AllowVibration = ConfigHandler::GetInt("AllowVibration") == 1;
    DTCPuzzleCost = ConfigHandler::GetInt("DTCPuzzleCost");

    // Set here whatever the configuration holds; only the figures below are read from it.
    AllowWendrake = false;
    WendrakeInitialFreeCoins = ConfigHandler::GetInt("WendrakeInitialFreeCoins");
    WendrakeInitialFreeTokens = ConfigHandler::GetInt("WendrakeInitialFreeTokens");
    WendrakeMaxTimesShown = ConfigHandler::GetInt("WendrakeMaxTimesShown");
    WendrakeMinimumPuzzlesThenShow = ConfigHandler::GetInt("WendrakeMinimumPuzzlesThenShow");
    WendrakePuzzlesBetweenShow = ConfigHandler::GetInt("WendrakePuzzlesBetweenShow");
}

void LoadEvents() {
    // A reset during play has been saved since; only the resets made here may discard the stored pieces.
    suppressloadjigsaw = false;
    suppressloadthreejigsaw = false;
    // LoadPlainValues also gives -1 for an event number that is absent or out of range, so a
    // damaged number ends in a reset too.
    if (LatestEventNum == -1) resetalleventvariables();
    if (LatestThreeJigsawEventNum == -1) resetallthreejigsaweventvariables();
    LoadJigsaw();
    LoadThreeJigsaw();
}

void LoadSave() {
    LoadPlainValues();
    LoadEvents();
    LoadFreeQuickStarts();
    LoadDiary();

    LoadDTCStatus();
    const StoredGrids grids = ReadStoredGrids();
    // LoadLocks leaves a puzzle alone when its key is absent, which is why the packs must have
    // been reset before this loop.
    for (const PackRecord& record : AllPackRecords()) {
        LoadLocks(record);
        LoadPackGrids(record, grids);
    }
    LoadDailyPuzzles();
    SetupMiniPuzzleStatus();

    // Someone who declined to rate an older release is asked again, but only after two more puzzles.
    if (NoMoreRateThisApp == 1 && !GetNoMoreRateThisApp())
        howmanysectionsbeforeratethisapp = GetNumberOfSectionsCompleted() + 2;
}

void SwitchOffNetworksOfOtherStores() {
    TapjoyOn = 0;
    InMobiRewardedAdsPriority = 0;
    FlurryRewardedAdsPriority = 0;
    TapjoyRewardedAdsPriority = 0;
    EngineAdsRewardedAdsPriority = 0;
}

}  // namespace

void LoadProgress() {
    // The earlier setting is kept and put back at the end, so a caller that had it off does not
    // find it on.
    const bool eventsWereAllowed = std::exchange(allowafevents, false);
    suppresshighlightnextpuzzle = true;

    InitialisePlayerProgress();
    ReadLoaderConfiguration();
    // SavePlainValues writes this key with the settings, so its presence marks a stored save.
    if (engine::prefs::HasKey(CohortKey)) {
        LoadSave();
    } else {
        SetToSaveEverything();
        SaveProgress();
    }
    SetupSaleIfRequired();
    if (AndroidUtils::isAmazonBuild) SwitchOffNetworksOfOtherStores();

    recalcscreen = true;
    suppresshighlightnextpuzzle = false;
    allowafevents = eventsWereAllowed;
}

}  // namespace PlayerProgress

#include "game/startup/boot.h"

#include <utility>
#include "data/data_download.h"

#include "engine/application.h"
#include "engine/background.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "game/android_utils.h"
#include "services/analytics/frbs_remote_config.h"

using engine::NextFrame;
using engine::Routine;

namespace {

constexpr int kFetchTimeoutMs = 10000;

}  // namespace

// The waits here look in every frame: each tenth of a second saved is a noticeable part of the launch.
Routine Boot::Run() {
    engine::scenes::KeepAcrossLoads(FrbsRemoteConfig::Instance->node());
    StartRoutine(FetchRemoteConfiguration());
    if (devSkipDownload) {
        finishedDataDownload = true;
    } else {
        // A new bundle's cache is written once the puzzle files are read: the disk's work would slow them.
        DataDownload::instance->HoldCaching(true);
        StartRoutine(DownloadData());
    }
    while (!finishedDataDownload) co_await NextFrame();
    // The bundle decides which texts the puzzle files have. Reading them is the longest part of building the
    // main scene, and goes on while the remote configuration may still be on its way.
    engine::Background<TextDataCreator::ReadPuzzles> reading(
        [files = TextDataCreator::FindPuzzleFiles()]() mutable {
            return TextDataCreator::ReadAllPuzzles(std::move(files));
        });
    while (!reading.isDone()) co_await NextFrame();
    if (DataDownload::instance) DataDownload::instance->HoldCaching(false);
    while (!finishedFirebase) co_await NextFrame();
    // Should the reading fail, the main scene reads the files itself, and reports what fails there.
    readPuzzles.reset();
    engine::Guarded([&] { readPuzzles = reading.Take(); });
    engine::scenes::Load(MainSceneName);
}

std::optional<TextDataCreator::ReadPuzzles> Boot::TakeReadPuzzles() {
    return std::exchange(readPuzzles, std::nullopt);
}

Routine Boot::FetchRemoteConfiguration() {
    using InitState = FrbsRemoteConfig::InitState;
    FrbsRemoteConfig& remote = *FrbsRemoteConfig::Instance;
    const FrbsRemoteConfig::Action stopOnFailure = [this](bool succeeded) { finishedFirebase |= !succeeded; };
    std::optional<engine::TimeSpan> cacheExpiration;
    if (engine::Contains(engine::application::LaunchUrl(), "rcfetch")) cacheExpiration.emplace();

    while (remote.InitialisationState == InitState::Initialising) co_await NextFrame();
    finishedFirebase = remote.InitialisationState != InitState::Initialised;
    if (!finishedFirebase) co_await remote.SetConfigSettingsAsync(kFetchTimeoutMs, stopOnFailure);
    if (!finishedFirebase) co_await remote.FetchAsync(cacheExpiration, stopOnFailure);
    if (!finishedFirebase) co_await remote.ActivateAsync(stopOnFailure);
    finishedFirebase = true;
}

Routine Boot::DownloadData() {
    DataDownload::instance->BeginDownload(engine::Contains(AndroidUtils::bundleid, "com.lumbrel"));
    co_await DataDownload::instance->WaitUntilCompleted();
    co_await NextFrame();
    finishedDataDownload = true;
}

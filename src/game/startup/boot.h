// The boot scene's work: fetches the remote configuration and the data bundle side by side, whatever the
// outcome of either, reads the puzzle files on another thread once the bundle is settled, and then loads the
// main scene.
#pragma once

#include <optional>

#include "data/store/loaders.h"
#include "engine/component.h"

class Boot : public engine::Component {
public:
    static constexpr const char* MainSceneName = "Main";

    explicit Boot(bool skipDownload) : Component(engine::StepPhase::Never), devSkipDownload(skipDownload) {}

    // The puzzle files that the last boot read, for the main scene to take; none if it read none.
    static std::optional<TextDataCreator::ReadPuzzles> TakeReadPuzzles();

protected:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run();
    engine::Routine FetchRemoteConfiguration();
    engine::Routine DownloadData();

    bool devSkipDownload = false;
    bool finishedDataDownload = false;
    bool finishedFirebase = false;
    static inline std::optional<TextDataCreator::ReadPuzzles> readPuzzles;
};

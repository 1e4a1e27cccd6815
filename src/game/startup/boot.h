// The boot scene's work: fetches the remote configuration and the data bundle side by side, whatever the
// outcome of either, and then loads the main scene.
#pragma once

#include "engine/component.h"

class Boot : public engine::Component {
public:
    static constexpr const char* MainSceneName = "Main";

    explicit Boot(bool skipDownload) : Component(engine::StepPhase::Never), devSkipDownload(skipDownload) {}

protected:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run();
    engine::Routine FetchRemoteConfiguration();
    engine::Routine DownloadData();

    bool devSkipDownload = false;
    bool finishedDataDownload = false;
    bool finishedFirebase = false;
};

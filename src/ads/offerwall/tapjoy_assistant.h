// Keeps the offerwall's placements fetched: once TJ is initialised it goes round its list for the rest of the
// run, requesting whatever is not available. Nothing else requests placement content.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

class TapjoyAssistant : public engine::Component {
public:
    struct Placement {
        std::string name;
        bool enabled = true;
        int maxRequests = 0;  // In one run; no limit when 0 or less.
        float successWait = 1;
        float failWait = 30;
        int requestCount = 0;
    };

    static inline TapjoyAssistant* instance = nullptr;
    static inline engine::Event<const std::string&> onPlacementAvailable;

    std::vector<Placement> placements;

    void AddPlacement(std::string name, int maxRequests, float successWait, float failWait);

protected:
    void OnCreate() override { instance = this; }
    void Start() override { StartRoutine(KeepFetched()); }
    void OnDestroy() override { instance = nullptr; }

private:
    engine::Routine KeepFetched();
    static engine::Routine Request(Placement placement);
};

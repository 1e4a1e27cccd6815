// Chooses the leaderboard and achievement back end at start.
#pragma once

#include "engine/component.h"
#include "services/social/social_gaming_system.h"

class SocialGamingManager : public engine::Component {
public:
    using Settings = SocialGamingSettings;

    static inline SocialGamingManager* instance = nullptr;
    // Null until the manager has started, and for good when no back end serves this build: test it first.
    static inline SocialGamingSystem* system = nullptr;

    Settings Android;
    Settings Google;
    // The alternative store's build goes by `Android`, every other by `Google`.
    bool isAmazonBuild = false;

protected:
    void OnCreate() override { instance = this; }
    void Start() override;
    void OnDestroy() override;
};

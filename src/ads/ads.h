// The game's way to adverts: whether one can be shown, showing it, and when the banner must stay away.
#pragma once

#include <functional>

#include "engine/component.h"

class Ads : public engine::Component {
public:
    static inline Ads* instance = nullptr;

    // Run when an advert started here has closed or failed to display; for a video, whether or not it was
    // watched to the end. Either may be empty.
    std::function<void()> interstitialAdPlayed;
    std::function<void()> videoAdPlayed;

    Ads() : Component(engine::StepPhase::Never) {}

    bool IsAnInterstitialAdAvailable() const;
    bool IsAVideoAdAvailable() const;

    // These answer whether showing has started. After false no action ever runs, so a caller that waits for
    // one must stop waiting.
    bool ShowAnInterstitialAd();
    bool ShowAVideoAd();

    void SetInterstitialOnCompleteAction(std::function<void()> action) {
        interstitialAdPlayed = std::move(action);
    }
    void SetVideoOnCompleteAction(std::function<void()> action) { videoAdPlayed = std::move(action); }

    // True while no banner may be on screen.
    static bool SupressBanners();

protected:
    void OnCreate() override { instance = this; }
    void Start() override;
    void OnDestroy() override { instance = nullptr; }
};

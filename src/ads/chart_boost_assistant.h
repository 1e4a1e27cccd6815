// How the screens ask for an interstitial.
#pragma once

#include <functional>

#include "engine/component.h"

class ChartBoostAssistant : public engine::Component {
public:
    static inline ChartBoostAssistant* instance = nullptr;

    ChartBoostAssistant() : Component(engine::StepPhase::Never) {}

    // Suppresses the banner, even if no interstitial then shows, and asks for one.
    void NewShowInterstitial();

    // For the caller to start. After a short wait `onClosed` becomes the action of this and every later
    // interstitial, and one is asked for. If that is refused, `onRefused` runs instead; it may be empty.
    engine::Routine ShowCBInterstitialAfterSmallDelay(std::function<void()> onClosed,
                                                      std::function<void()> onRefused = {});

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override { instance = nullptr; }
};

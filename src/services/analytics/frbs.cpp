/*
 * Runs the service's dependency check and keeps the outcome in two static flags that other modules
 * poll.
 */
#include "services/analytics/frbs.h"

#include "engine/text.h"
#include "platform/analytics.h"
#include "support/devpanel/cp.h"

void Frbs::App::Initialise() {
    IsInitialising = true;
    IsInitialised = false;
    const auto onAnswer = [](platform::DependencyStatus status) {
        IsInitialising = false;
        IsInitialised = status == platform::DependencyStatus::Available;
    };
    // A check that could not even be started is answered here, since routines that wait for
    // IsInitialising to clear would otherwise never go on.
    if (!services::Attempt([&] { platform::Get<platform::Analytics>().CheckDependencies(onAnswer); })) {
        onAnswer(platform::DependencyStatus::CheckFailed);
    }
}

void Frbs::Draw(const engine::Rect&) {
    engine::gui::Label(fmt::format("IsInitialising: {0}", engine::BoolText(IsInitialising())));
    engine::gui::Label(fmt::format("IsInitialised: {0}", engine::BoolText(IsInitialised())));
}

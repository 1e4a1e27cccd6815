/*
 * Runs one endless routine that visits the placements in turn, requesting one at a time and
 * pausing after each visit to an enabled one. The pause depends on the request's outcome.
 */
#include "ads/offerwall/tapjoy_assistant.h"

#include <memory>

#include "ads/offerwall/tj.h"

namespace {

constexpr float UsualWait = 1;

}  // namespace

void TapjoyAssistant::AddPlacement(std::string name, int maxRequests, float successWait, float failWait) {
    placements.push_back({.name = std::move(name),
                          .maxRequests = maxRequests,
                          .successWait = successWait,
                          .failWait = failWait});
}

engine::Routine TapjoyAssistant::KeepFetched() {
    while (!TJ::Instance || !TJ::Instance->IsInitialised()) co_await engine::NextFrame();
    for (;;) {
        for (std::size_t index = 0; index < placements.size(); ++index) {
            Placement& placement = placements[index];
            // With a limit of 3, the visit after the third request disables the placement for
            // good.
            if (placement.maxRequests > 0 && placement.requestCount == placement.maxRequests)
                placement.enabled = false;
            if (!placement.enabled) continue;
            if (TJ::Instance->IsPlacementAvailable(placement.name)) {
                co_await engine::WaitSeconds(UsualWait);
            } else {
                // Counted before the outcome is known, so failed and refused requests use up the
                // limit too.
                ++placement.requestCount;
                engine::Routine request = Request(placement);
                co_await std::move(request);
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine TapjoyAssistant::Request(Placement placement) {
    // Shared with the action, which may outlive this routine.
    const auto wait = std::make_shared<float>(UsualWait);
    // If the request is refused, the action never runs and the usual wait stands. The loop below
    // follows the module's flag, whoever made the request.
    TJ::Instance->RequestPlacement(placement.name, [wait, placement](bool success, const std::string& name) {
        *wait = success ? placement.successWait : placement.failWait;
        if (success) onPlacementAvailable.Raise(name);
    });
    while (TJ::Instance->IsRequestingPlacement()) co_await engine::NextFrame();
    co_await engine::WaitSeconds(*wait);
}

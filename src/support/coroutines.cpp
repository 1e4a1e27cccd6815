/*
 * Provides a component that lasts across scene loads to host routines, and two routines that wait
 * and then call back.
 */
#include "support/coroutines.h"

#include "engine/clock.h"
#include "engine/resources.h"
#include "engine/scenes.h"

Surrogate& Surrogate::Create(std::string nodeName) {
    engine::Node& node = engine::Node::Create(std::move(nodeName));
    engine::scenes::KeepAcrossLoads(node);
    return node.Add<Surrogate>();
}

Surrogate& Coroutines::surrogate() {
    // The handle is tested at each call, so a host that has been destroyed is replaced by a new
    // one.
    static engine::Handle<Surrogate> _surrogate;
    if (!_surrogate) _surrogate = &Surrogate::Create("[Toolbox.Coroutines.Surrogate]");
    return *_surrogate.get();
}

engine::Routine Coroutines::WaitForSecondsUnscaledThenDoAction(float seconds, std::function<void()> action) {
    // Waits whole frames: 0.05 seconds at 0.02 per frame leaves 0.03, 0.01 and then -0.01, so the
    // action runs after three frames. The action must not be empty.
    for (float remaining = seconds; remaining > 0; remaining -= engine::UnscaledDeltaTime()) {
        co_await engine::NextFrame();
    }
    action();
}

engine::Routine Coroutines::UnloadUnusedAssets(std::function<void()> callback) {
    engine::resources::UnloadUnused();
    co_await engine::NextFrame();
    if (callback) callback();
}

// A home for the routines of code that is not a component, and two ready-made routines.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

// A component that only hosts routines.
class Surrogate : public engine::Component {
public:
    Surrogate() : Component(engine::StepPhase::Never) {}

    // On a new node that survives scene loads.
    static Surrogate& Create(std::string nodeName);
};

namespace Coroutines {

// The shared host, made at first use.
Surrogate& surrogate();

// Counts real seconds. With no time to wait, the action runs when the routine is started.
engine::Routine WaitForSecondsUnscaledThenDoAction(float seconds, std::function<void()> action);

engine::Routine UnloadUnusedAssets(std::function<void()> callback = {});

}  // namespace Coroutines

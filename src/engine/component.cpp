/*
 * Passes changes of a component's state on to World, and only when a flag really changes.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && node_) World::Get().Refresh(*this);
}

void Component::SetSleeping(bool sleeping) {
    if (std::exchange(sleeping_, sleeping) != sleeping) World::Get().RefreshStepping(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_ || !node_->activeInTree()) {
        LogError("A routine cannot start on an inactive node");
        return {};
    }
    // Set before Start, because the routine's first step runs at once and may call
    // StopAllRoutines, which does nothing while this is false.
    hostsRoutines_ = true;
    return World::Get().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hostsRoutines_, false)) World::Get().routines.StopAllOf(*this);
}

void Component::Destroy() {
    World::Get().Doom(*this);
}

}  // namespace engine

/*
 * Holds the started routines in the order of their start and steps those whose wait is over. Each
 * entry shares its running flag with the handles given out: stopping a routine, or its coming to
 * an end, only clears the flag, and Sweep frees the entry later.
 */
#include "engine/routine_runner.h"

#include "engine/clock.h"
#include "engine/http.h"
#include "engine/log.h"

namespace engine {
namespace {

bool IsOver(const Wait& wait) {
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        // ResumeDue thus passes over these waits; ResumeAtEndOfFrame looks for them by kind.
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::GameTime: return GameTime() >= wait.until;
        case Wait::Kind::RealTime: return RealTime() >= wait.until;
        case Wait::Kind::Request: return wait.request->isDone();
        case Wait::Kind::Finished: return !wait.running || !*wait.running;
    }
    return true;
}

}  // namespace

RoutineHandle RoutineRunner::Start(const Component& host, Routine routine) {
    // The entry is held by pointer, so this reference stays good when the first step starts
    // further routines and the vector grows.
    Started& started = *routines_.emplace_back(std::make_unique<Started>());
    started.host = &host;
    started.routine = std::move(routine);
    started.running = std::make_shared<bool>(true);
    Resume(started);
    return RoutineHandle(started.running);
}

void RoutineRunner::StopAllOf(const Component& host) {
    for (const auto& started : routines_) {
        if (started->host == &host) *started->running = false;
    }
}

void RoutineRunner::Sweep() {
    // Freeing a routine runs destructors, which may start or stop others.
    for (std::size_t i = 0; i < routines_.size();) {
        if (*routines_[i]->running) {
            ++i;
            continue;
        }
        // Destroyed only at the end of this turn, once the list is whole again. `i` stays, as the
        // next entry has moved into its place.
        const auto ended = std::move(routines_[i]);
        routines_.erase(routines_.begin() + i);
    }
}

void RoutineRunner::ResumeDue() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Started& started = *routines_[i];
        // lastFrame keeps a routine started during this frame, even by this very loop, from taking
        // a second step in it.
        if (*started.running && started.lastFrame != FrameCount() && IsOver(started.routine.waitingFor())) {
            Resume(started);
        }
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    // The count is fixed first, so routines started by these steps are left out of the pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        Started& started = *routines_[i];
        if (*started.running && started.routine.waitingFor().kind == Wait::Kind::EndOfFrame) Resume(started);
    }
}

void RoutineRunner::Resume(Started& started) {
    bool waiting = false;
    started.lastFrame = FrameCount();
    // If Step throws, `waiting` stays false and the routine counts as ended.
    Guarded([&] { waiting = started.routine.Step(); });
    if (!waiting) *started.running = false;
}

}  // namespace engine

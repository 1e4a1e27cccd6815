/*
 * Turns each co_await into a Wait stored in the coroutine's promise and moves a routine on by one
 * wait per Step. A routine awaited by another is kept in the outer promise, so Step and waitingFor
 * on the outermost one go down to the innermost that is waiting.
 */
#include "engine/routine.h"

#include "engine/clock.h"

namespace engine {

Wait WaitSeconds(float seconds) {
    return {.kind = Wait::Kind::GameTime, .until = GameTime() + seconds};
}
Wait WaitRealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealTime, .until = RealTime() + seconds};
}

bool Routine::Step() {
    if (!frame_ || frame_.done()) return false;
    promise_type& promise = frame_.promise();
    while (true) {
        if (promise.inner.frame_) {
            // An exception from the inner routine leaves this Step too, without passing through
            // the outer body.
            if (promise.inner.Step()) return true;
            promise.inner = {};
        }
        frame_.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (frame_.done()) return false;
        // A newly awaited routine takes its first step in this same call, by another turn of the
        // loop.
        if (!promise.inner.frame_) return true;
    }
}

Wait Routine::waitingFor() const {
    if (!frame_) return {};
    const promise_type& promise = frame_.promise();
    return promise.inner.frame_ ? promise.inner.waitingFor() : promise.wait;
}

std::suspend_always Routine::promise_type::await_transform(Wait what) {
    wait = what;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    inner = std::move(routine);
    return await_transform(NextFrame());
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& handle) {
    // This copy keeps alive the flag that the wait points to.
    awaited = handle;
    return await_transform(Wait{.kind = Wait::Kind::Finished, .running = awaited.running_.get()});
}

std::suspend_always Routine::promise_type::await_transform(const WebRequest& request) {
    return await_transform(Wait{.kind = Wait::Kind::Request, .request = &request});
}

}  // namespace engine

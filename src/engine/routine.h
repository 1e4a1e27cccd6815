// Routines: functions that wait across frames. A function that returns Routine may `co_await`
//   NextFrame(), EndOfFrame(), WaitSeconds(s), WaitRealSeconds(s),
//   another Routine (run in place), a RoutineHandle, or a WebRequest.
// Nothing runs until Component::StartRoutine, which takes the first step at once.
//
// Take every parameter by value, and never make a capturing lambda a routine. g++ 12 frees twice a temporary
// aggregate or lambda that owns memory inside a co_await expression: give it a named local first.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class WebRequest;

// What a suspended routine is waiting for. Every wait lasts until the next frame at least, except the first
// end of a frame.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Request, Finished };
    Kind kind = Kind::Frame;
    double until = 0;
    const WebRequest* request = nullptr;
    const bool* running = nullptr;
};

inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);

// Refers to a started routine. An empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> running) : running_(std::move(running)) {}

    bool isRunning() const { return running_ && *running_; }
    void Stop() {
        if (running_) *running_ = false;
    }

private:
    friend class Routine;
    std::shared_ptr<bool> running_;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Runs to the next wait and answers true, or to the end and answers false. Passes exceptions on.
    bool Step();
    Wait waitingFor() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;
    RoutineHandle awaited;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait what);
    std::suspend_always await_transform(Routine&& routine);
    std::suspend_always await_transform(const RoutineHandle& handle);
    std::suspend_always await_transform(const WebRequest& request);
};

}  // namespace engine

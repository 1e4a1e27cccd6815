// Work done on a thread of its own while the frames go on, such as reading a large download. The work shares
// nothing with the frame thread: it gets its input by value and gives back its result, which the frame thread
// takes once it is done, so the handing over is the only meeting point.
//
// A repeatable run (one on a simulated clock) outruns any thread, and must give the same result in the same
// frame every time, so there a frame that asks whether the work is done waits for it to end.
//
//     engine::Background<Catalogue> reading([text] { return ReadCatalogue(text); });
//     while (!reading.isDone()) co_await engine::NextFrame();
//     Catalogue catalogue = reading.Take();
#pragma once

#include <chrono>
#include <functional>
#include <future>

namespace engine {

// Whether isDone waits for the work to end. A runtime sets it while it runs; a benchmark of real frames may
// clear it. Outside a runtime, as in a tool or a test of one part, it is set: no frames go on meanwhile.
void SetFramesWaitForBackgroundWork(bool wait);
bool FramesWaitForBackgroundWork();

template <typename T>
class Background {
public:
    explicit Background(std::function<T()> work) : result_(std::async(std::launch::async, std::move(work))) {}
    // Destroying it waits for the work to end, so keep what it does short.
    ~Background() = default;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool isDone() const {
        if (FramesWaitForBackgroundWork()) result_.wait();
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Waits until the work is done. Passes its exception on. Only once.
    T Take() { return result_.get(); }

private:
    std::future<T> result_;
};

}  // namespace engine

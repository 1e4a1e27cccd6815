/*
 * Holds one process-wide flag, atomic so that threads can set and read it without a lock.
 */
#include "engine/background.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> framesWait{true};

}  // namespace

void SetFramesWaitForBackgroundWork(bool wait) {
    framesWait = wait;
}

bool FramesWaitForBackgroundWork() {
    return framesWait;
}

}  // namespace engine

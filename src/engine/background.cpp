#include "engine/background.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> framesWait{false};

}  // namespace

void SetFramesWaitForBackgroundWork(bool wait) {
    framesWait = wait;
}

bool FramesWaitForBackgroundWork() {
    return framesWait;
}

}  // namespace engine

/*
 * Keeps the attached listener and gives callers a silent default object while none is attached, so
 * they need no null check.
 */
#include "progress/listener.h"

namespace PlayerProgress {

namespace {

ProgressListener* attached = nullptr;

}  // namespace

void SetListener(ProgressListener* listener) {
    attached = listener;
}

ProgressListener& Listener() {
    static ProgressListener nobody;
    return attached ? *attached : nobody;
}

}  // namespace PlayerProgress

/*
 * Holds the attached services and falls back to a do-nothing object, so Services() needs no null
 * check.
 */
#include "progress/services.h"

namespace PlayerProgress {

namespace {

ProgressServices* attached = nullptr;

}  // namespace

void SetServices(ProgressServices* services) {
    attached = services;
}

ProgressServices& Services() {
    static ProgressServices none;
    return attached ? *attached : none;
}

}  // namespace PlayerProgress

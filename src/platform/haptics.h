// The phone's vibration motor.
#pragma once

#include "platform/platform.h"

namespace platform {

enum class HapticKind { Selection, Light, Success, Failure };

class Haptics : public Service {
public:
    virtual void Play(HapticKind kind) = 0;
};

}  // namespace platform

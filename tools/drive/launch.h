// The game's state is global, so each launch needs a process of its own.
#pragma once

#include <functional>

#include "drive/driver.h"

// Starts the game in a child process, hands it to `play` and shuts it down. `succeeded` is asked last, in the
// child. Answers false after a failure, which has then been printed, or a crash. Afterwards `options.clock`
// is where the game left the clock.
bool Launch(DriveOptions& options, const std::function<void(Driver&)>& play,
            const std::function<bool()>& succeeded = {});

// Resumes the started routines whose waits are over, oldest first.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    RoutineHandle Start(const Component& host, Routine routine);
    // A stopped routine is never resumed; it is freed by the next Sweep, since it may be the one now running.
    void StopAllOf(const Component& host);
    void Sweep();

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Started {
        const Component* host = nullptr;
        Routine routine;
        std::shared_ptr<bool> running;
        int lastFrame = 0;
    };

    static void Resume(Started& started);

    std::vector<std::unique_ptr<Started>> routines_;
};

}  // namespace engine

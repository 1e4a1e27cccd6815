/*
 * Forks a child that plays the game once, and reports the outcome from its exit status. The parent
 * waits for the child to end, then reads the game's final clock from a pipe. Whatever else the
 * play changes in memory stays in the child, so a caller that needs a result must get it through
 * `succeeded` or a file.
 */
#include "drive/launch.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/clock.h"
#include "engine/file_descriptor.h"
#include "engine/log.h"

namespace {

bool PlayHere(const DriveOptions& options, const std::function<void(Driver&)>& play) {
    try {
        // The driver is destroyed at the end of the inner block, before the counts are compared,
        // so an error logged while the game shuts down also fails the launch.
        int errorsBeforeQuit = 0;
        {
            Driver driver(options);
            play(driver);
            errorsBeforeQuit = engine::LoggedErrorCount();
        }
        return engine::LoggedErrorCount() == errorsBeforeQuit;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return false;
    }
}

}  // namespace

bool Launch(DriveOptions& options, const std::function<void(Driver&)>& play,
            const std::function<bool()>& succeeded) {
    int ends[2] = {};
    if (pipe(ends) != 0) throw DriveError("cannot make a pipe");
    const engine::FileDescriptor fromChild(ends[0]);
    engine::FileDescriptor toParent(ends[1]);

    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t driver = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // The game locks its folder, so it must not outlive a driver that is killed. The driver may have died
        // before the request was made.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != driver) _exit(1);
        bool passed = PlayHere(options, play) && (!succeeded || succeeded());
        // Sent after a failed play too. Eight bytes fit in the pipe's buffer, so the write does
        // not wait for the parent, which reads only once the child has ended.
        const std::int64_t ticks = engine::Now().ticks();
        passed &= write(toParent.get(), &ticks, sizeof ticks) == sizeof ticks;
        std::fflush(nullptr);
        // Ends without running the exit handlers inherited from the parent. That also skips the
        // usual flush, hence the explicit one above.
        _exit(passed ? 0 : 1);
    }

    // While the parent held its own write end, the read below would wait forever for a child that
    // died without writing.
    toParent = engine::FileDescriptor();
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) fmt::print(stderr, "the game crashed: {}\n", strsignal(WTERMSIG(status)));
    // A child that crashed before writing gives a short read, and the clock keeps its old value.
    if (std::int64_t ticks = 0; read(fromChild.get(), &ticks, sizeof ticks) == sizeof ticks) {
        options.clock = engine::DateTime::FromTicks(ticks);
    }
    return status == 0;
}

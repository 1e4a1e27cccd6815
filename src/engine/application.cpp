/*
 * Keeps the program-wide state behind the screen, device and application functions: one Status,
 * the link events, the device id and a queue of posted calls. Most functions just read or set
 * Status. Post adds to the queue under a lock, and RunPostedCalls counts the delays down and runs
 * what is due. Only the queue is guarded by the lock.
 */
#include "engine/application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/window.h"

namespace engine {
namespace {

struct PostedCall {
    std::function<void()> call;
    float secondsLeft = 0;
};

application::Status status;
Event<const std::string&> deepLinkActivated;
Event<const std::string&> urlOpened;
std::mutex postedLock;
std::vector<PostedCall> posted;

// Four random numbers of eight hexadecimal digits each.
constexpr std::size_t kDeviceIdLength = 32;
constexpr double kDeviceIdRetrySeconds = 30;

// The player's id for attribution and support stays the same for the whole session, even where it cannot be
// written; writing it is tried again at most once every kDeviceIdRetrySeconds, so that the next launch keeps
// it once the folder can be written again.
struct DeviceId {
    // The folder that id belongs to. UniqueId starts afresh when the persistent folder is another
    // one.
    std::string folder;
    std::string id;
    bool written = false;
    // In RealTime.
    double nextTry = 0;

    std::string path() const { return folder + "/device-id.txt"; }
};
DeviceId deviceId;

std::string ProcessorName() {
    const std::string facts = ReadFile("/proc/cpuinfo", Outside::SystemFacts).value_or("");
    for (const std::string_view line : SplitLines(facts)) {
        // Takes what follows the colon on the first such line, so one processor stands for all.
        // Without a colon, npos + 1 wraps to 0 and the whole line is given.
        if (line.starts_with("model name")) return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    return "unknown";
}

// Takes its own copy of the address because the argument array needs writable characters. The
// address goes to the program as one argument with no shell between, so characters such as & keep
// their plain meaning. True means that the program started, not that a page opened.
bool LaunchBrowser(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // A child that has ended stays in the process table until it is waited for; a thread of its
    // own does so without holding up the frames.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

namespace screen {

int Width() {
    return status.width;
}
int Height() {
    return status.height;
}
// The picture stands for a phone's screen, which is about six inches high.
float Dpi() {
    // A height of 1024 gives 160.
    return static_cast<float>(status.height) / 6.4f;
}
Rect SafeArea() {
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void ResizeWindow(int width, int height, bool fullScreen) {
    if (Window* window = Window::Visible()) window->Resize(width, height, fullScreen);
}

void CaptureScreenshot(std::string name) {
    // Only notes the name; a second request before the first is taken up replaces it.
    status.screenshotName = std::move(name);
}

}  // namespace screen

namespace device {

DeviceFacts Facts() {
    utsname system{};
    uname(&system);
    // The memory is pages times page size in bytes, shifted down to megabytes: 2097152 pages of
    // 4096 bytes give 8192.
    DeviceFacts facts{
        .name = system.nodename,
        .model = fmt::format("PC ({})", system.machine),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processorType = ProcessorName(),
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
    };
    if (const Window* window = Window::Visible()) window->DescribeGraphics(facts);
    return facts;
}

std::string UniqueId() {
    DeviceId& device = deviceId;
    // Runs on the first call, after Reset and when the folder changes; otherwise the id in memory
    // is used.
    if (device.id.empty() || device.folder != PersistentFolder()) {
        device = {.folder = PersistentFolder()};
        const auto stored = ReadTextFile(device.path(), Outside::DeviceId);
        // Only the length is checked. A missing file or one of another length counts as no id, and
        // a new one is written over it.
        device.written = stored && stored->size() == kDeviceIdLength;
        if (device.written) {
            device.id = *stored;
        } else {
            std::random_device random;
            device.id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        }
    }
    // nextTry starts at 0, so a new id is written at once. After a failure at 12 seconds the next
    // try comes at 42 or later, and only when someone asks for the id.
    if (!device.written && RealTime() >= device.nextTry) {
        try {
            ReplaceFile(device.path(), device.id);
            device.written = true;
        } catch (const std::exception& failure) {
            // nextTry is 0 only before the first failure, so the warning is not repeated at each
            // retry.
            if (device.nextTry == 0)
                LogWarning("The device id is kept for this session only, until it can be written: {}",
                           failure.what());
            device.nextTry = RealTime() + kDeviceIdRetrySeconds;
        }
    }
    return device.id;
}

Reachability InternetReachability() {
    return status.reachability;
}
void SetInternetReachability(Reachability reachability) {
    status.reachability = reachability;
}

}  // namespace device

namespace application {

std::string Version() {
    return BRIMVAST_VERSION;
}
void Quit() {
    status.quitRequested = true;
}
bool QuitRequested() {
    return status.quitRequested;
}
const std::string& LaunchUrl() {
    return status.launchUrl;
}
Event<const std::string&>& DeepLinkActivated() {
    return deepLinkActivated;
}
Event<const std::string&>& UrlOpened() {
    return urlOpened;
}

void ActivateDeepLink(std::string url) {
    // Set before the event is raised, so that a listener that asks LaunchUrl gets the new link.
    status.launchUrl = url;
    deepLinkActivated.Raise(url);
}

bool OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        LogWarning("Refusing to open \"{}\": it is not a web address", url);
        return false;
    }
    // Listeners hear of the address before the browser is tried, so they are told even if it can't
    // be started.
    urlOpened.Raise(url);
    return !Window::Visible() || LaunchBrowser(url);
}

Event<>& Ending() {
    static Event<> ending;
    return ending;
}

void Post(std::function<void()> call, float afterSeconds) {
    const std::lock_guard lock(postedLock);
    posted.push_back({std::move(call), afterSeconds});
}

void RunPostedCalls() {
    // Due calls are moved out and run after the lock is released. A call may therefore Post again
    // without a deadlock, and what it posts waits for the next run.
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedLock);
        for (PostedCall& entry : posted) {
            // With frames of 0.2 seconds, a delay of 0.5 goes to 0.3, 0.1 and -0.1, so the call
            // runs in the third.
            entry.secondsLeft -= UnscaledDeltaTime();
            if (entry.secondsLeft <= 0) due.push_back(std::move(entry.call));
        }
        // Must be the same test as in the loop above: it removes just the entries whose calls were
        // moved out.
        std::erase_if(posted, [](const PostedCall& entry) { return entry.secondsLeft <= 0; });
    }
    for (const auto& call : due) Guarded(call);
}

Status& MutableStatus() {
    return status;
}

// Removes the listeners of Ending too, so that event has to be raised before this.
void Reset() {
    status = {};
    deviceId = {};
    deepLinkActivated.Clear();
    urlOpened.Clear();
    Ending().Clear();
    const std::lock_guard lock(postedLock);
    posted.clear();
}

}  // namespace application
}  // namespace engine

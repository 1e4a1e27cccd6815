// Start-up and frame times of the real game, in the driver without drawing, when a document from outside is
// hostile: a remote configuration in the data folder, a cross-promotion list from a web server on this
// machine, or a settings file, each with a great many keys. Each case runs in a process of its own, and a
// case that takes longer than the limit given on the command line is stopped.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "drive/driver.h"
#include "engine/background.h"
#include "engine/files.h"
#include "engine/temp_folder.h"
#include "game/example.h"
#include "harness/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesAfterStart = 6 * 60;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// {"k0000000": 0, ...}, with values of `padding` characters where the document must reach a size.
std::string FlatObject(int keys, int padding = 0) {
    std::string text = "{";
    const std::string value = padding > 0 ? '"' + std::string(padding, 'x') + '"' : "0";
    for (int i = 0; i < keys; ++i) text += fmt::format("{}\"k{:07}\":{}", i ? "," : "", i, value);
    return text + "}";
}

// A list that promotes nothing, with a table of texts of that many languages.
std::string CrossPromotionList(int keys) {
    return R"({"games": [{"gameId": "zevk", "displayedGameIds": []}], "localisations": )" + FlatObject(keys) +
           "}";
}

struct Case {
    std::string name;
    std::string remoteConfig;
    std::string crossPromotion;
    std::string settings;
};

struct Figures {
    double startup = 0;
    double slowestFrame = 0;
    // The game would not start: the message was printed.
    bool refused = false;
};

// Runs in the child: the time to the main scene, then the slowest of the frames that follow.
Figures Play(const Case& game, const std::string& folder, const LoopbackServer& server) {
    std::filesystem::create_directories(folder);
    if (!game.remoteConfig.empty()) engine::ReplaceFile(folder + "/remote_config.json", game.remoteConfig);
    std::string settingsFile = folder + "/../settings.json";
    const std::string url = server.Url("/cat/");
    std::string settings = game.settings.empty() ? "{}" : game.settings;
    settings.insert(1, fmt::format(R"("moreGames": {{"liveUrl": "{}", "testUrl": "{}"}}{})", url, url,
                                   settings.size() > 2 ? "," : ""));
    engine::ReplaceFile(settingsFile, settings);

    Figures figures;
    const auto start = Clock::now();
    std::unique_ptr<Driver> made;
    try {
        made = std::make_unique<Driver>(DriveOptions{.dataFolder = folder, .settingsFile = settingsFile});
    } catch (const std::exception& failure) {
        fmt::print("  refused: {:.200}\n", failure.what());
        return {.startup = Milliseconds(Clock::now() - start), .refused = true};
    }
    Driver& driver = *made;
    // As in the real window, a frame does not wait for work on another thread.
    engine::SetFramesWaitForBackgroundWork(false);
    while (!example.root) driver.runtime().Step(1.f / 60);
    figures.startup = Milliseconds(Clock::now() - start);
    for (int frame = 0; frame < kFramesAfterStart; ++frame) {
        const auto before = Clock::now();
        driver.runtime().Step(1.f / 60);
        figures.slowestFrame = std::max(figures.slowestFrame, Milliseconds(Clock::now() - before));
    }
    return figures;
}

void Measure(const Case& game, int limitSeconds) {
    LoopbackServer server;
    server.Serve("/cat/moregames.json",
                 game.crossPromotion.empty() ? CrossPromotionList(2) : game.crossPromotion);
    const engine::TempFolder folder;
    int ends[2] = {};
    if (pipe(ends) != 0) std::exit(2);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Figures figures;
        try {
            figures = Play(game, folder.path() + "/data", server);
        } catch (const std::exception& failure) {
            fmt::print("  failed: {:.200}\n", failure.what());
        }
        std::fflush(nullptr);
        const bool written = write(ends[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    const auto start = Clock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - start > std::chrono::seconds(limitSeconds)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            fmt::print("  {:<40} not started after {} s\n", game.name, limitSeconds);
            close(ends[0]);
            return;
        }
        usleep(20'000);
    }
    Figures figures;
    const bool read = ::read(ends[0], &figures, sizeof figures) == sizeof figures && figures.startup > 0;
    if (read && figures.refused) {
        fmt::print("  {:<40} refused after {:.0f} ms\n", game.name, figures.startup);
    } else if (read) {
        fmt::print("  {:<40} start-up {:7.0f} ms, slowest frame after it {:6.1f} ms\n", game.name,
                   figures.startup, figures.slowestFrame);
    } else {
        fmt::print("  {:<40} failed\n", game.name);
    }
    close(ends[0]);
}

}  // namespace

int main(int argc, char** argv) {
    const int limitSeconds = argc > 1 ? std::atoi(argv[1]) : 120;
    // The densest document of 2 MB has some 167,000 keys; the padded ones hold 20,000 keys of 100 bytes.
    const std::string dense = FlatObject(2'000'000 / 12);
    const std::string padded = FlatObject(20'000, 88);
    const std::vector<Case> cases = {
        {.name = "no hostile document"},
        {.name = "remote configuration, 100,000 keys", .remoteConfig = FlatObject(100'000)},
        {.name = "remote configuration, 300,000 keys", .remoteConfig = FlatObject(300'000)},
        {.name = "remote configuration, 2 MB of keys", .remoteConfig = dense},
        {.name = "remote configuration, 2 MB, 20,000 keys", .remoteConfig = padded},
        {.name = "cross-promotion list, 100,000 keys", .crossPromotion = CrossPromotionList(100'000)},
        {.name = "cross-promotion list, 2 MB of keys", .crossPromotion = CrossPromotionList(2'000'000 / 12)},
        {.name = "settings file, 100,000 keys", .settings = FlatObject(100'000)},
        {.name = "settings file, 2 MB of keys", .settings = dense},
    };
    fmt::print("Hostile documents: start-up to the main scene and the slowest of the next {} frames:\n",
               kFramesAfterStart);
    for (const Case& game : cases) Measure(game, limitSeconds);
}

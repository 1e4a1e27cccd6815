// Frame cost, draw calls and memory of the real game, for a fresh and for a nearly finished save. The two
// saves are left in the folder that is named on the command line, for the launch benchmark.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "data/packs.h"
#include "drive/actions.h"
#include "drive/launch.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/text.h"
#include "progress/completion.h"
#include "progress/pack_completion.h"
#include "progress/settings.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kRuns = 5;
constexpr int kFramesInAnHour = 60 * 60 * 60;

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMebibytes() {
    const std::string pages = engine::ReadFile("/proc/self/statm", engine::Outside::SystemFacts).value();
    return engine::ParseDouble(engine::Split(pages, ' ')[1]).value() * getpagesize() / (1 << 20);
}

// A finger sweeps from side to side all the while, so that whatever can scroll does. Frames this cheap are at
// the mercy of whatever else the machine runs, so the sweep is timed five times over and the middle run of
// the five is given.
void MeasureFrames(Driver& game, const char* name) {
    const engine::Vec2 middle(engine::screen::Width() / 2, engine::screen::Height() / 2);
    game.Wait(2);
    engine::input::QueuePress(0, middle);
    std::vector<double> medians, slowest;
    for (int run = 0, frame = 0; run < kRuns; ++run) {
        std::vector<double> costs;
        for (int end = frame + kFrames; frame < end; ++frame) {
            engine::input::QueueMove(
                0, middle + engine::Vec2(250 * std::sin(static_cast<float>(frame) / 20), 0));
            const double before = CpuMilliseconds();
            game.Step();
            costs.push_back(CpuMilliseconds() - before);
        }
        std::ranges::sort(costs);
        medians.push_back(costs[kFrames / 2]);
        slowest.push_back(costs[kFrames * 99 / 100]);
    }
    game.runtime().Screenshot();
    std::ranges::sort(medians);
    std::ranges::sort(slowest);
    fmt::print(
        "  {:<12} median {:.3f} ms, 99th percentile {:.3f} ms (runs {:.3f} to {:.3f}), {} draw calls\n", name,
        medians[kRuns / 2], slowest[kRuns / 2], slowest.front(), slowest.back(), game.runtime().drawCalls());
}

// Completes all but the last twenty puzzles of every pack. No pack is beaten, so every grid stays stored.
void NearlyFinish(Driver& game) {
    for (Packs pack = Packs::RARURIZ1; pack <= Packs::CRYPTOGRAMS10; ++pack) {
        while (PlayerProgress::SectionsCompletedIn(pack) < PlayerProgress::PuzzlesToBeat(pack) - 20) {
            PlayerProgress::BeatSinglePuzzle(pack);
        }
    }
    Dismiss(game);
}

void MeasureMemory(Driver& game, const std::string& save) {
    fmt::print("Memory without drawing ({} save): {:.1f} MiB at the start menu", save, ResidentMebibytes());
    for (int hour = 1; hour <= 3; ++hour) {
        Monkey(game, hour, kFramesInAnHour);
        fmt::print(", {:.1f} after hour {}", ResidentMebibytes(), hour);
    }
    fmt::print(" of random play\n");
}

struct Scene {
    const char* name;
    void (*open)(Driver&);
};

constexpr Scene kScenes[] = {
    {"start menu", [](Driver&) {}},
    {"whole map",
     [](Driver& game) {
         PlayerProgress::Sethintson(0);
         OpenMap(game, Packs::RARURIZ1);
     }},
    {"puzzle", [](Driver& game) { OpenPuzzle(game, Packs::RARURIZ1, 360); }},
    {"diary", [](Driver& game) { OpenPopup(game, 82); }},
};

bool Play(const std::string& folder, const std::function<void(Driver&)>& body) {
    DriveOptions options{.dataFolder = folder};
    return Launch(options, [&](Driver& game) {
        game.AwaitMainScene();
        body(game);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    bool ok = Play(folder + "/finished", NearlyFinish);
    for (const std::string save : {"fresh", "finished"}) {
        fmt::print("Game CPU for a frame, without drawing ({} save):\n", save);
        for (const Scene& scene : kScenes) {
            ok &= Play(folder + "/" + save, [&](Driver& game) {
                scene.open(game);
                MeasureFrames(game, scene.name);
            });
        }
    }
    // Random play spoils a save, so it gets a new one and a copy of the finished one.
    std::filesystem::copy(folder + "/finished", folder + "/finished-random",
                          std::filesystem::copy_options::recursive);
    ok &= Play(folder + "/fresh-random", [](Driver& game) { MeasureMemory(game, "fresh"); });
    ok &= Play(folder + "/finished-random", [](Driver& game) { MeasureMemory(game, "finished"); });
    return ok ? 0 : 1;
}

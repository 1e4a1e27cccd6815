// Start-up, frame times and memory of the real game, in the driver without drawing, when a document from
// outside is hostile: a remote configuration, a data bundle or its cache, a cross-promotion list, its icons
// or its state file, the consent cache, the waiting gifts, or a settings file, each as large or with as many
// entries as it may be. Each case runs in a process of its own, and a case that takes longer than the limit
// given on the command line is stopped. The frames keep the pace of a real window, so that work on other
// threads runs beside them as it would there.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "engine/background.h"
#include "engine/bounds.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/temp_folder.h"
#include "game/example.h"
#include "game/startup/boot.h"
#include "harness/loopback_server.h"
#include "harness/pictures.h"
#include "services/help/support.h"
#include "support/text_wad.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesAfterStart = 6 * 60;
constexpr std::string_view kNormalStart = "no hostile document";
// The same in a save that has been played; the cases in such a save are measured against it.
constexpr std::string_view kPlayedStart = "no hostile document, in a played save";
constexpr auto kFrameTime = std::chrono::microseconds(16'667);
constexpr std::size_t kMebibyte = 1 << 20;
// Just inside the bound of a document read as JSON.
constexpr std::size_t kLargeDocument = 4 * kMebibyte - 4096;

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

// An object of about `bytes`, in 20,000 keys.
std::string LargeObject(std::size_t bytes = kLargeDocument) {
    constexpr int keys = 20'000;
    return FlatObject(keys, static_cast<int>(bytes / keys) - 14);
}

// [0,0,...] of about `bytes`.
std::string LargeArray(std::size_t bytes = kLargeDocument) {
    std::string text = "[0";
    while (text.size() + 3 < bytes) text += ",0";
    return text + "]";
}

// A list that promotes nothing, with a table of texts of that many languages.
std::string CrossPromotionList(int keys) {
    return R"({"games": [{"gameId": "zevk", "displayedGameIds": []}], "localisations": )" + FlatObject(keys) +
           "}";
}

// As many empty games as fit.
std::string EmptyGames() {
    std::string games = R"({"gameId": "zevk", "displayedGameIds": []})";
    while (games.size() + 30 < kLargeDocument) games += ",{}";
    return R"({"games": [)" + games + "]}";
}

// A list that promotes that many games, each with an icon of its own.
std::string GamesWithIcons(int count) {
    engine::Json games = engine::Json::array();
    engine::Json self = {{"gameId", "zevk"}, {"displayedGameIds", engine::Json::array()}};
    for (int i = 0; i < count; ++i) {
        const std::string id = fmt::format("g{}", i);
        games.push_back({{"gameId", id},
                         {"icon", fmt::format("icon{}.png", i)},
                         {"iconVersion", 1},
                         {"supportedLanguages", {"english"}}});
        self["displayedGameIds"].push_back(id);
    }
    games.push_back(self);
    return engine::Json{{"games", games}}.dump();
}

// 14,000 pixels a side, some 40 KB, that shows a reader which takes its fill bytes for a marker 16 pixels.
std::string HiddenVastIcon() {
    return BehindAFakeFrame(Jpeg(14'000, 14'000, JpegCoding::Arithmetic), 16, 16);
}

// Just inside the bound of a kind of document.
std::size_t AtBound(engine::Outside kind) {
    return engine::BoundOf(kind).bytes - 4096;
}

// The state of that many games' icons, with long names: by default as many as the bound of keys allows.
std::string MoreGamesState(int count = 20'000) {
    std::string games;
    for (int i = 0; i < count; ++i) {
        games += fmt::format(R"({}"{:0>180}":{{"iconVersion":1}})", i ? "," : "", i);
    }
    return R"({"games":{)" + games + R"(},"revision":0})";
}

// One gift that waits, as large as a saved document may be once escaped: more than the game itself keeps.
std::string WaitingGifts() {
    const std::string gift = R"({"addCoins": 1, "pad": ")" + std::string(kLargeDocument - 200, 'x') + "\"}";
    return engine::WriteJson(engine::OrderedJson::array({{{"json", gift}, {"claimed", false}}}));
}

// As many gifts as may wait, each as large as a gift file may be, of letters that double when escaped: the
// largest list that the game keeps.
std::string FullWaitingList() {
    const std::size_t giftBytes = engine::BoundOf(engine::Outside::Gift).bytes;
    std::string pad;
    while (pad.size() + 2 + 40 < giftBytes) pad += "\\\"";
    const std::string gift = R"({"addCoins": 1, "pad": ")" + pad + "\"}";
    auto list = engine::OrderedJson::array();
    for (std::size_t i = 0; i < Support::MaxWaiting; ++i)
        list.push_back({{"json", gift}, {"claimed", false}});
    return engine::WriteJson(list);
}

// A bundle of one entry that no table reads, of about `bytes`.
std::string Bundle(int version, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) text += "Padding\tline of a table that no part of the game reads\n";
    return fmt::format("{1}{0}1{0}ZEVK_Padding{0}{2}{0}{3}", TextWad::DefaultSeparator, version, text,
                       TextWad::DefaultChecksumFunc(text));
}

struct Case {
    // Written into the data folder before the start.
    std::vector<std::pair<std::string, std::string>> files;
    std::string crossPromotion;
    // Served as every icon that the list names.
    std::string icon;
    std::string settings;
    // Served as the current data bundle, of version 2.
    std::string bundle;
    std::string waitingGifts;
    // The save has been played, and so holds every key, before the documents are written into it.
    bool playedBefore = false;
};

struct Figures {
    double startup = 0;
    // Before the main scene, the slowest of the frames that build it, and the frames after them.
    double slowestBootFrame = 0;
    double mainSceneFrame = 0;
    double slowestFrame = 0;
    // The most memory that the run took beyond what the process held before it.
    double peakMebibytes = 0;
    // The game would not start: the message was printed.
    bool refused = false;
};

// A figure of /proc/self/status, in MiB.
double StatusMebibytes(std::string_view field) {
    std::ifstream file("/proc/self/status");
    const std::string status((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t at = status.find(field);
    return at == std::string::npos ? 0 : std::atof(status.c_str() + at + field.size()) / 1024;
}

// The peak of the resident memory starts again from what is resident now.
double ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMebibytes("VmRSS:");
}

void StoreWaitingGifts(const std::string& folder, const std::string& gifts) {
    engine::prefs::Open(folder);
    engine::prefs::SetString(Support::WaitingGiftsKey, gifts);
    engine::prefs::Close();
}

std::string SettingsOf(const Case& game, const LoopbackServer& server) {
    std::string settings = game.settings.empty() ? "{}" : game.settings;
    const std::string promotion = server.Url("/cat/");
    settings.insert(1, fmt::format(R"("moreGames": {{"liveUrl": "{0}", "testUrl": "{0}"}}, )"
                                   R"("data": {{"liveBucketUrl": "{1}", "testBucketUrl": "{1}"}}{2})",
                                   promotion, server.Url(), settings.size() > 2 ? "," : ""));
    return settings;
}

std::string SettingsFile(const std::string& folder) {
    return folder + "/../settings.json";
}

// Runs in a child of its own: a first launch, to the main scene and a second beyond.
void PlayOnce(const Case& game, const std::string& folder, const LoopbackServer& server) {
    std::filesystem::create_directories(folder);
    engine::ReplaceFile(SettingsFile(folder), SettingsOf(game, server));
    Driver driver(DriveOptions{.dataFolder = folder, .settingsFile = SettingsFile(folder)});
    while (!example.root) driver.runtime().Step(1.f / 60);
    for (int frame = 0; frame < 60; ++frame) driver.runtime().Step(1.f / 60);
}

// Runs in the child: the time to the main scene, then the slowest of the frames that follow.
Figures Play(const Case& game, const std::string& folder, const LoopbackServer& server) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, text] : game.files) engine::ReplaceFile(folder + "/" + name, text);
    if (!game.waitingGifts.empty()) StoreWaitingGifts(folder, game.waitingGifts);
    const std::string settingsFile = SettingsFile(folder);
    engine::ReplaceFile(settingsFile, SettingsOf(game, server));

    Figures figures;
    const double residentBefore = ResetPeakMemory();
    const auto start = Clock::now();
    std::unique_ptr<Driver> made;
    try {
        // As in the real window, a frame does not wait for work on another thread.
        made = std::make_unique<Driver>(DriveOptions{
            .dataFolder = folder, .settingsFile = settingsFile, .framesWaitForBackgroundWork = false});
    } catch (const std::exception& failure) {
        fmt::print("  refused: {:.200}\n", failure.what());
        return {.startup = Milliseconds(Clock::now() - start), .refused = true};
    }
    Driver& driver = *made;
    const auto timedStep = [&driver] {
        const auto before = Clock::now();
        driver.runtime().Step(1.f / 60);
        return Milliseconds(Clock::now() - before);
    };
    // As a real window's frames do, a frame that ends early waits for the next sixtieth of a second.
    auto due = Clock::now();
    const auto pace = [&due] {
        due = std::max(due + kFrameTime, Clock::now());
        std::this_thread::sleep_until(due);
    };
    // The main scene takes a few frames to build, from the one that loads it to the one that makes the
    // screens.
    while (true) {
        const double frame = timedStep();
        double& slowest = engine::scenes::CurrentName() == Boot::MainSceneName ? figures.mainSceneFrame
                                                                               : figures.slowestBootFrame;
        slowest = std::max(slowest, frame);
        if (example.root) break;
        pace();
    }
    figures.startup = Milliseconds(Clock::now() - start);
    for (int frame = 0; frame < kFramesAfterStart; ++frame) {
        pace();
        figures.slowestFrame = std::max(figures.slowestFrame, timedStep());
    }
    figures.peakMebibytes = StatusMebibytes("VmHWM:") - residentBefore;
    return figures;
}

void Serve(LoopbackServer& server, const Case& game) {
    server.Serve("/cat/moregames.json",
                 game.crossPromotion.empty() ? CrossPromotionList(2) : game.crossPromotion);
    if (!game.icon.empty()) server.Serve("/cat/icon*", game.icon);
    if (game.bundle.empty()) return;
    for (const char* kind : {"live", "test"}) {
        const std::string folder = fmt::format("/data/android/ZEVK_Data/{}/", kind);
        server.Serve(folder + "dv.txt", "2");
        server.Serve(folder + "ZEVK_Data.txt", game.bundle);
    }
}

// Runs the work in a child process and waits for it; false when it failed or ran over the limit.
bool InChild(const std::function<void()>& work, int limitSeconds) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& failure) {
            fmt::print("  failed: {:.200}\n", failure.what());
            std::fflush(nullptr);
            _exit(1);
        }
        std::fflush(nullptr);
        _exit(0);
    }
    const auto start = Clock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - start > std::chrono::seconds(limitSeconds)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(20'000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// None when the case did not start.
std::optional<Figures> Measure(const Case& game, int limitSeconds) {
    LoopbackServer server;
    Serve(server, game);
    const engine::TempFolder folder;
    const std::string data = folder.path() + "/data";
    if (game.playedBefore && !InChild([&] { PlayOnce(game, data, server); }, limitSeconds))
        return std::nullopt;
    int ends[2] = {};
    if (pipe(ends) != 0) std::exit(2);
    const bool ended = InChild(
        [&] {
            close(ends[0]);
            const Figures figures = Play(game, data, server);
            if (write(ends[1], &figures, sizeof figures) != sizeof figures)
                throw std::runtime_error("the figures cannot be handed back");
        },
        limitSeconds);
    close(ends[1]);
    Figures figures;
    const bool read =
        ended && ::read(ends[0], &figures, sizeof figures) == sizeof figures && figures.startup > 0;
    close(ends[0]);
    return read ? std::optional(figures) : std::nullopt;
}

void Print(std::string_view name, const std::optional<Figures>& figures, double normalStartup,
           int limitSeconds) {
    if (!figures) {
        fmt::print("  {:<48} failed or not started after {} s\n", name, limitSeconds);
    } else if (figures->refused) {
        fmt::print("  {:<48} refused after {:.0f} ms\n", name, figures->startup);
    } else {
        fmt::print("  {:<46} {:6.0f} ms {:5.2f} times {:7.1f} ms {:7.1f} ms {:7.1f} ms {:6.0f} MiB\n", name,
                   figures->startup, figures->startup / normalStartup, figures->slowestBootFrame,
                   figures->mainSceneFrame, figures->slowestFrame, figures->peakMebibytes);
    }
}

// Each case's documents are made when it runs, so that each process holds only its own.
struct Row {
    std::string_view name;
    std::function<Case()> make;
};

std::vector<Row> Cases() {
    using Files = decltype(Case::files);
    const auto remote = [](std::string document, bool cached) {
        Files files = {{"remote_config.json", document}};
        if (cached) files.emplace_back("remote_config.cache.json", std::move(document));
        return files;
    };
    return {
        {kNormalStart, [] { return Case{}; }},
        {"remote configuration, 100,000 keys",
         [=] { return Case{.files = remote(FlatObject(100'000), false)}; }},
        {"remote configuration, 2 MB of keys",
         [=] { return Case{.files = remote(FlatObject(2'000'000 / 12), false)}; }},
        {"remote configuration, 4 MiB, 20,000 keys",
         [=] { return Case{.files = remote(LargeObject(), false)}; }},
        {"the same and its cache", [=] { return Case{.files = remote(LargeObject(), true)}; }},
        {"remote configuration and cache, 4 MiB array",
         [=] { return Case{.files = remote(LargeArray(), true)}; }},
        {"remote configuration at its bound, 20,000 keys",
         [=] { return Case{.files = remote(LargeObject(AtBound(engine::Outside::RemoteConfig)), false)}; }},
        {"the same at its bound and its cache",
         [=] { return Case{.files = remote(LargeObject(AtBound(engine::Outside::RemoteConfig)), true)}; }},
        {"data bundle of 16 MB, downloaded", [] { return Case{.bundle = Bundle(2, 16'000'000)}; }},
        {"data bundle of 16 MB, cached",
         [] {
             return Case{.files = {{"ZEVK_Data", Bundle(2, 16'000'000)}}};
         }},
        {"data bundle at its bound, downloaded",
         [] { return Case{.bundle = Bundle(2, AtBound(engine::Outside::Bundle))}; }},
        {"data bundle at its bound, cached",
         [] {
             return Case{.files = {{"ZEVK_Data", Bundle(2, AtBound(engine::Outside::Bundle))}}};
         }},
        {"data bundle of 100 MB, downloaded", [] { return Case{.bundle = Bundle(2, 100'000'000)}; }},
        {"data bundle of 100 MB, cached",
         [] {
             return Case{.files = {{"ZEVK_Data", Bundle(2, 100'000'000)}}};
         }},
        {"cross-promotion list, 100,000 keys",
         [] { return Case{.crossPromotion = CrossPromotionList(100'000)}; }},
        {"cross-promotion list, 2 MB of keys",
         [] { return Case{.crossPromotion = CrossPromotionList(2'000'000 / 12)}; }},
        {"cross-promotion list, 4 MiB of empty games", [] { return Case{.crossPromotion = EmptyGames()}; }},
        {"cross-promotion list at its bound, 20,000 keys",
         [] { return Case{.crossPromotion = CrossPromotionList(20'000)}; }},
        {"cross-promotion state at its bound",
         [] {
             return Case{.files = {{"moregames.json", MoreGamesState(1'300)}}};
         }},
        {"cross-promotion state, 4 MiB",
         [] {
             return Case{.files = {{"moregames.json", MoreGamesState()}}};
         }},
        {"cross-promotion icon of 14,000 pixels a side behind a frame of 16",
         [] { return Case{.crossPromotion = GamesWithIcons(1), .icon = HiddenVastIcon()}; }},
        {"the same icon, kept",
         [] {
             return Case{
                 .files = {{"icon0.png", HiddenVastIcon()},
                           {"moregames.json", R"({"games":{"g0":{"iconVersion":1,"icon":"icon0.png"}}})"}},
                 .crossPromotion = GamesWithIcons(1)};
         }},
        {"cross-promotion list, 999 games with icons of 1024 pixels a side",
         [] { return Case{.crossPromotion = GamesWithIcons(999), .icon = Png(1024, 1024)}; }},
        {"consent cache, 4 MiB",
         [] {
             return Case{.files = {{"PrivacyFlow.json", LargeObject()}}};
         }},
        {"consent cache at its bound",
         [] {
             return Case{.files = {{"PrivacyFlow.json", LargeObject(AtBound(engine::Outside::Consent))}}};
         }},
        {"waiting gifts, 4 MiB", [] { return Case{.waitingGifts = WaitingGifts()}; }},
        {"waiting gifts, 32 of 16 KiB", [] { return Case{.waitingGifts = FullWaitingList()}; }},
        {kPlayedStart, [] { return Case{.playedBefore = true}; }},
        {"waiting gifts, 32 of 16 KiB, in a played save",
         [] { return Case{.waitingGifts = FullWaitingList(), .playedBefore = true}; }},
        {"waiting gifts, 4 MiB, in a played save",
         [] { return Case{.waitingGifts = WaitingGifts(), .playedBefore = true}; }},
        {"settings file at its bound, 20,000 keys", [] { return Case{.settings = FlatObject(20'000)}; }},
        {"settings file, 100,000 keys", [] { return Case{.settings = FlatObject(100'000)}; }},
        {"settings file, 2 MB of keys", [] { return Case{.settings = FlatObject(2'000'000 / 12)}; }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    const int limitSeconds = argc > 1 ? std::atoi(argv[1]) : 120;
    // Only the two normal starts and the cases whose names hold this.
    const std::string_view only = argc > 2 ? argv[2] : "";
    fmt::print(
        "Hostile documents: start-up to the main scene and its ratio to the first case's, the slowest\n"
        "frame of the boot scene, the slowest that builds the main scene, the slowest of the next {}\n"
        "frames, and the most memory that the run took:\n",
        kFramesAfterStart);
    double normalStartup = 1;
    double playedStartup = 1;
    for (const auto& [name, make] : Cases()) {
        if (name != kNormalStart && name != kPlayedStart && name.find(only) == std::string_view::npos)
            continue;
        const Case game = make();
        const std::optional<Figures> figures = Measure(game, limitSeconds);
        if (name == kNormalStart && figures) normalStartup = figures->startup;
        if (name == kPlayedStart && figures) playedStartup = figures->startup;
        Print(name, figures, game.playedBefore ? playedStartup : normalStartup, limitSeconds);
    }
}

// Kills a playing game at random moments. The game writes all of a frame's saved keys as one transaction at
// the end of that frame, so the store a restart finds must hold the last frame that finished, or the one
// that was ending when the kill came, and nothing else. Each frame tags its transaction with its number, and
// the player publishes a digest of every saved key after each frame, in memory shared with this process. The
// digest takes longer than a frame, so the kill waits until it is done and lands in the game's own work.
#include <fmt/core.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <thread>

#include "data/packs.h"
#include "drive/actions.h"
#include "engine/prefs.h"
#include "engine/temp_folder.h"
#include "long/plays.h"
#include "progress/currency.h"

namespace {

namespace prefs = engine::prefs;

constexpr std::string_view kFrameKey = "zzLongPlayFrame";
constexpr int kSlots = 8;

struct Published {
    struct Slot {
        int frame = -1;
        std::uint64_t digest = 0;
    };
    // The last frame whose keys were all written, counted across launches.
    std::atomic<int> frame{0};
    std::array<Slot, kSlots> slots{};
    std::atomic<bool> failed{false};
    std::atomic<bool> digesting{false};
};

std::uint64_t Mix(std::uint64_t digest, std::string_view text) {
    for (const char c : text) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return (digest ^ 0xff) * 1099511628211u;
}

// Every saved key and value but the frame's tag.
std::uint64_t DigestOfStore() {
    std::uint64_t digest = 14695981039346656037u;
    for (const std::string& key : prefs::Keys()) {
        if (key == kFrameKey) continue;
        digest = Mix(digest, key);
        digest = Mix(digest, prefs::GetString(key, "\x01int"));
        digest = Mix(digest, std::to_string(prefs::GetInt(key, -1)));
    }
    return digest;
}

// Solves a few puzzles and plays at random, until killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, Published& published, int seed) {
    try {
        Driver game(DriveOptions{.dataFolder = folder});
        int frame = published.frame;
        prefs::SetInt(kFrameKey, frame + 1);
        game.afterEachFrame = [&] {
            published.digesting = true;
            ++frame;
            published.slots[frame % kSlots] = {frame, DigestOfStore()};
            published.frame = frame;
            prefs::SetInt(kFrameKey, frame + 1);
            published.digesting = false;
        };
        game.AwaitMainScene();
        if (PlayerProgress::Coins < 0 || PlayerProgress::Tokens < 0)
            throw DriveError("a balance loaded negative");
        std::mt19937 random(seed);
        for (int bout = 0;; ++bout) {
            Dismiss(game);
            if (random() % 2 == 0) {
                OpenPuzzle(game, ToPack(1 + random() % 81), random() % 100);
                Dismiss(game);
                Solve(game);
            } else {
                Monkey(game, seed * 100 + bout, 600);
            }
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "the player failed: {}\n", failure.what());
    }
    published.failed = true;
    _exit(1);
}

// Answers false, having said why, when the store is not the state of a frame that ended or was ending.
bool CheckStore(const std::string& folder, Published& published, int& unverifiable) {
    prefs::Open(folder);
    const int stored = prefs::GetInt(kFrameKey, -1);
    const std::uint64_t digest = DigestOfStore();
    prefs::Close();

    const int last = published.frame;
    const Published::Slot& slot = published.slots[stored % kSlots];
    if (stored != last && stored != last + 1) {
        fmt::print(stderr, "the store holds frame {}, but frame {} had ended\n", stored, last);
        return false;
    }
    if (slot.frame != stored) {
        // The kill came after the frame's write and before its digest was published.
        ++unverifiable;
    } else if (slot.digest != digest) {
        fmt::print(stderr, "the store's keys are not those of frame {}\n", stored);
        return false;
    }
    published.frame = stored;
    return true;
}

}  // namespace

bool KillAndRestart(int kills, int seed) {
    const engine::TempFolder folder;
    auto& published =
        *new (mmap(nullptr, sizeof(Published), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Published;
    std::mt19937 random(seed);
    int unverifiable = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int framesBefore = published.frame;
        const pid_t player = fork();
        if (player == 0) PlayUntilKilled(folder.path(), published, seed * 10'000 + kill);
        // Start-up takes about half a second; some kills land in it.
        usleep(200'000 + random() % 2'500'000);
        while (published.digesting) std::this_thread::yield();
        ::kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        if (published.failed || !WIFSIGNALED(status)) {
            fmt::print(stderr, "kill {}: the game ended before it was killed\n", kill + 1);
            return false;
        }
        if (!CheckStore(folder.path(), published, unverifiable)) {
            fmt::print(stderr, "kill {}: after frame {}\n", kill + 1, published.frame.load());
            return false;
        }
        fmt::print("kill {}: {} frames played, the store holds the last\n", kill + 1,
                   published.frame - framesBefore);
    }
    fmt::print("{} kills; each restart loaded; {} came between a frame's write and its digest\n", kills,
               unverifiable);
    return true;
}

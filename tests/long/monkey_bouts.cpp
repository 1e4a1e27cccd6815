// Random play in bouts. After each bout the player must find the way back to the start menu by back keys
// and taps alone; the driver fails on a logged error and the monkey on a negative balance.
#include <fmt/core.h>

#include "drive/actions.h"
#include "drive/launch.h"
#include "engine/temp_folder.h"
#include "long/plays.h"
#include "long/start_menu.h"

namespace {

constexpr int kBout = 5'000;

// A save well on: the first puzzles of several families solved.
void Advance(Driver& game) {
    constexpr Packs kPacks[] = {Packs::RARURIZ1,    Packs::DAILYDIAMOND1, Packs::TOWER1,
                                Packs::CODEWORDS1,  Packs::WORDSLIDE1,    Packs::QUOTEFALLS1,
                                Packs::SEVENWORDS1, Packs::CRYPTOGRAMS1};
    for (const Packs pack : kPacks) {
        for (int section = 0; section < 2; ++section) {
            OpenPuzzle(game, pack, section);
            Dismiss(game);
            Solve(game);
            Dismiss(game);
        }
    }
}

}  // namespace

bool PlayMonkey(int seed, int frames, bool advanced) {
    const engine::TempFolder folder;
    DriveOptions options{.dataFolder = folder.path()};
    return Launch(options, [&](Driver& game) {
        game.Wait(4);
        Dismiss(game);
        if (advanced) Advance(game);
        for (int done = 0; done < frames; done += kBout) {
            Monkey(game, seed * 1000 + done / kBout, std::min(kBout, frames - done));
            ReturnToStartMenu(game);
        }
        fmt::print("seed {}: {} frames of random play{}\n", seed, frames,
                   advanced ? " from a save well on" : "");
    });
}

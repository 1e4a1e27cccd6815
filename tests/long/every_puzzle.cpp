// Solves shipped puzzles one after another by taps, on one save, checking that each ends complete.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "data/store/rewards.h"
#include "data/store/sizes.h"
#include "data/store/store.h"
#include "drive/actions.h"
#include "drive/launch.h"
#include "engine/temp_folder.h"
#include "long/plays.h"
#include "progress/daily_modes.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace {

using namespace PlayerProgress;

// A tower's puzzles stand on the sections that carry a chapter; the rest of its map is scenery.
std::vector<int> TowerSections() {
    std::vector<int> sections;
    for (int section = 0; section < TextDataCreator::TWNUMPERPACK; ++section)
        if (TextDataCreator::getTowerChapterNumberFromPuzzleNumber(section) != 0) sections.push_back(section);
    return sections;
}

std::vector<int> Numbered(int count) {
    // A negative count gives an empty list.
    std::vector<int> numbers(std::max(count, 0));
    for (int i = 0; i < count; ++i) numbers[i] = i;
    return numbers;
}

// Three packs take their counts from the store, towers list their sections, and the others count
// from zero to PuzzlesToBeat. An empty list means that the pack has nothing to solve: SolvePuzzles
// then passes over it and CountPuzzles prints no line for it.
std::vector<int> PuzzlesOf(Packs pack) {
    const auto& store = TextDataCreator::comp();
    switch (pack) {
        case Packs::DTC: return Numbered(store.NumberOfDTCPuzzles);
        case Packs::FOTD: return Numbered(store.NumberOfFactOfTheDayPuzzles);
        case Packs::MISSINGLETTERS: return Numbered(store.NumberOfMissingLettersPuzzles);
        default: break;
    }
    if (VariableAnyTower(pack)) return TowerSections();
    if (FamilyOf(pack) == PackFamily::None) return {};
    return Numbered(PuzzlesToBeat(pack));
}

std::vector<int> Chosen(const PuzzleRange& range) {
    std::vector<int> all = PuzzlesOf(range.pack);
    // A sample is the first, the middle and the last: of 10 puzzles, 0, 5 and 9. Three or fewer
    // are all taken, so none comes twice.
    if (range.sample) {
        if (all.size() <= 3) return all;
        return {all.front(), all[all.size() / 2], all.back()};
    }
    // Both ends are clamped to the list: from 95, a count of 10 in a pack of 100 gives 95 to 99,
    // and a start past the end gives nothing.
    const auto first = std::min<std::size_t>(range.first, all.size());
    const auto last = std::min<std::size_t>(first + range.count, all.size());
    return {all.begin() + first, all.begin() + last};
}

bool IsSolved(Packs pack, int puzzle) {
    // The one-word modes have a single status, which does not depend on the number passed in; the
    // other packs are asked by puzzle number.
    if (pack == Packs::FOTD) return FOTDPuzzleStatus == StatusComplete;
    if (pack == Packs::MISSINGLETTERS) return MissingLettersPuzzleStatus == StatusComplete;
    return GetStatusOfThisPuzzle(puzzle) == StatusComplete;
}

void SolveOne(Driver& game, Packs pack, int puzzle) {
    // The one-word modes offer the puzzle of the day, whose number the save holds.
    if (pack == Packs::FOTD) {
        // The number must be in place before OpenPuzzle runs, and it is what ties the mode's
        // single status to this puzzle.
        FactOfTheDayPuzzleNumber = puzzle;
        zeroFactOfTheDayProgress();
    } else if (pack == Packs::MISSINGLETTERS) {
        MissingLettersPuzzleNumber = puzzle;
        zeroMissingLettersProgress();
    }
    OpenPuzzle(game, pack, puzzle);
    Dismiss(game);
    Solve(game);
    // Checked before the closing Dismiss, right after the last move. Solve returning is not taken
    // as proof that the game recorded the puzzle as complete.
    if (!IsSolved(pack, puzzle)) throw DriveError("the last move left the puzzle unfinished");
    Dismiss(game);
}

}  // namespace

bool SolvePuzzles(const PuzzleRange& range) {
    // Declared outside the launch, so the folder outlives the game that saves into it.
    const engine::TempFolder folder;
    DriveOptions options{.dataFolder = folder.path()};
    int solved = 0;
    const bool passed = Launch(options, [&](Driver& game) {
        game.Wait(4);
        Dismiss(game);
        // All the puzzles are solved in one launch, so each starts from the save that the ones
        // before it left.
        for (const int puzzle : Chosen(range)) {
            try {
                SolveOne(game, range.pack, puzzle);
            } catch (const std::exception& failure) {
                // Thrown again with the pack and puzzle added, since the inner message names
                // neither. This leaves the loop, so the first failure ends the run.
                throw DriveError(
                    fmt::format("pack {} puzzle {}: {}", ToInt(range.pack), puzzle, failure.what()));
            }
            ++solved;
        }
        fmt::print("pack {}: solved {} puzzles by taps\n", ToInt(range.pack), solved);
    });
    return passed;
}

bool CountPuzzles() {
    DriveOptions options;
    const engine::TempFolder folder;
    options.dataFolder = folder.path();
    return Launch(options, [](Driver& game) {
        // The counts are read inside a running game, once its main scene is up.
        game.AwaitMainScene();
        int total = 0;
        // Pack numbers start at 1, and LASTOFTHEPACKS is an end mark that is not counted itself.
        for (int pack = 1; pack < ToInt(Packs::LASTOFTHEPACKS); ++pack) {
            const auto count = static_cast<int>(PuzzlesOf(ToPack(pack)).size());
            if (count > 0) fmt::print("{} {}\n", pack, count);
            total += count;
        }
        fmt::print("total {}\n", total);
    });
}

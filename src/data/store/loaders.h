// Reading the puzzle files into the store. Bad content is a logged error that names the file and the line;
// the rest of the file still loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/packs.h"
#include "data/store/puzzle_file.h"
#include "data/store/store.h"

namespace TextDataCreator {

// Every puzzle file of the game, each under its usual name.
void LoadAllPuzzles();

// The same in three steps, so that the reading, the long part, can be done on another thread.
struct ReadPuzzles {
    std::unique_ptr<Store> store;
    LoggedLines logged;
};
// On the main thread: where each puzzle file is found.
PuzzleSources FindPuzzleFiles();
// On any thread: every puzzle file, read into a store of its own.
ReadPuzzles ReadAllPuzzles(PuzzleSources files);
// On the main thread: the store read becomes the game's, as after LoadAllPuzzles, and what the reading
// found is logged.
void UseReadPuzzles(ReadPuzzles read);
// For a downloaded file of one of those names: its first value over the length bound, number outside its
// range, or lack of the puzzles that the game's tables hold. None for other names.
std::optional<std::string> PuzzleFileProblem(std::string_view name, std::string_view text);

// A pack of another family loads into the family's first slot.
void setupRaruriz(std::string_view file, Packs pack);
void setupNEWDailyDiamondPuzzles(std::string_view file, Packs pack);
void setupTowerPuzzles(std::string_view file, Packs pack);
void setupCodewordPuzzles(std::string_view file, Packs pack);
void setupWordSlidePuzzles(std::string_view file, Packs pack);
void setupQuotefallPuzzles(std::string_view file, Packs pack);
void setupSevenWordsPuzzles(std::string_view file, Packs pack);
void setupCryptogramPuzzles(std::string_view file, Packs pack);

void setupDailyDiamonds();
void setupCrypticPuzzles();
void setupFactOfTheDayPuzzles();
void setupMissingLettersPuzzles();
void setupCrosswordClimberPuzzles();
void setupDailyThemedCrosswordPuzzles();

}  // namespace TextDataCreator

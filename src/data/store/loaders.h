// Reading the puzzle files into the store. Bad content is a logged error that names the file and the line;
// the rest of the file still loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/packs.h"

namespace TextDataCreator {

// Every puzzle file of the game, each under its usual name.
void LoadAllPuzzles();
// For a downloaded file of one of those names: its first number outside its range. None for other names.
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

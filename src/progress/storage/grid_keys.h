// The stored form of one puzzle's squares or letters.
//
// A crossword takes one bit a square, row by row; codewords, quotefalls and word slides one byte an entry;
// seven words two bits a word and then the tile mask. The integers go under the pack's grid name, a letter
// from A and the puzzle number. A cryptogram is one string of 75 characters, a space for an empty place.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "progress/pack_record.h"

namespace PlayerProgress {

void SavePuzzleGrid(const PackRecord& record, int pnum);

// What the saved keys hold of the puzzles' grids, gathered in one pass over all keys, since looking up each
// puzzle's keys one by one made a long game slow to load.
struct StoredGrids {
    struct Puzzle {
        bool stored = false;  // Whether it has its first grid key, which is what counts as a stored grid.
        std::array<int, 20> grid{};
        std::array<int, 20> marks{};
        std::string text;  // A cryptogram's.
    };
    struct Pack {
        std::vector<int> slots;  // Into `puzzles` by puzzle number, or -1.
        std::vector<Puzzle> puzzles;
    };
    std::map<Packs, Pack> packs;

    // Null for a puzzle without a stored grid.
    const Puzzle* Find(const PackRecord& record, int pnum) const;
};
StoredGrids ReadStoredGrids();

// Expects the pack freshly reset: a puzzle without keys is left alone. A retired pack is completed instead.
void LoadPackGrids(const PackRecord& record, const StoredGrids& stored);

bool HasStoredGrid(const PackRecord& record, int pnum);
std::vector<std::string> GridKeysOf(const PackRecord& record, int pnum);

// Today's old daily diamond, fact of the day and missing letters.
void SaveDailyPuzzles();
void LoadDailyPuzzles();

}  // namespace PlayerProgress

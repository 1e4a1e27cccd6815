// A square crossword grid, and the empty lattices that the filler starts from.
#pragma once

#include <string>
#include <vector>

namespace puzzlegen {

constexpr char block = '*';
constexpr char unfilled = '.';

// A run of two or more open squares.
struct Slot {
    int start = 0;
    int step = 1;
    int length = 0;
    int number = 0;

    bool across() const { return step == 1; }
    int Square(int position) const { return start + position * step; }
};

struct Grid {
    int side = 0;
    // Row by row: blocks, unfilled squares and capitals.
    std::string squares;

    static Grid Blocks(int side) { return {side, std::string(side * side, block)}; }

    // In reading order, numbered from 1.
    std::vector<Slot> Slots() const;
    std::string Read(const Slot& slot) const;
    void Write(const Slot& slot, std::string_view word);
    std::vector<std::string> Words() const;
    // The letters that two words share; '.' for the other open squares.
    Grid Crossed() const;
};

struct LatticeStyle {
    int side = 11;
    int fewestWords = 20;
    int mostWords = 24;
    int longestWord = 11;
    // Words of ten letters or more, which are scarce and hard to cross.
    int mostLongWords = 2;
    int mostThreeLetterWords = 4;
    int fewestLetters = 0;
    int mostLetters = 169;
    // Squares more steps than this from the centre are blocks.
    int radius = 99;
    bool symmetric = true;
};

// Different connected lattices in which every word has three letters or more, about half of them crossed.
// Always the same ones for a style; fewer than asked for if the style allows no more.
std::vector<Grid> MakeLattices(const LatticeStyle& style, size_t count);

}  // namespace puzzlegen

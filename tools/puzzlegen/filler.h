// Fills the grids of one pack from the bank: most constrained slot first, cheapest word first, giving up
// early so that the caller can start afresh. It remembers how often the pack has used each word.
#pragma once

#include <functional>

#include "puzzlegen/bank.h"
#include "puzzlegen/grid.h"
#include "puzzlegen/random.h"
#include "puzzlegen/variants.h"

namespace puzzlegen {

constexpr int mostUsesInAPack = 6;

struct FillRules {
    Level hardest = Level::Wider;
    std::vector<std::string> banned;
    // What each earlier use adds to a word's cost. Chance adds up to 127, and each level 80.
    int costPerUse = 120;
    // Favours the words that bring letters which the grid lacks.
    bool seekEveryLetter = false;

    void Ban(const Grid& grid);
};

class Filler {
public:
    Filler(const Bank& bank, Random& random);

    // Completes the grid around the letters that it holds. On failure the grid is unchanged.
    bool Fill(Grid& grid, const FillRules& rules);
    // Writes a word, which need not be in the bank, into a random slot that it fits, unless it is banned.
    bool Pin(Grid& grid, const std::string& word, const FillRules& rules);
    // Tries random lattices until one fills and is accepted, and counts its words. Throws if none will.
    Grid Make(const std::vector<Grid>& lattices, const FillRules& rules,
              const std::function<bool(Grid&)>& prepare = {},
              const std::function<bool(const Grid&)>& accept = {});

    // Writes another word, one of the favoured if it can, in place of each answer that a variant fits,
    // keeping every other word of the grid, or where no word will do, the favoured and those beyond the
    // words that cross it, or beyond the words that cross those. On failure the grid is unchanged.
    bool Mend(Grid& grid, FillRules rules, const Variants& variants,
              const std::vector<std::string>& favoured = {});

    void Count(const Grid& grid, int change = 1);
    int Uses(const std::string& bankWord) const { return uses[bank.Id(bankWord)]; }

private:
    class Search;

    bool FillAround(Grid& grid, const Slot& slot, const FillRules& rules,
                    const std::vector<std::string>& favoured);
    bool PlaceFavoured(Grid& grid, const Slot& slot, const FillRules& rules,
                       const std::vector<std::string>& favoured);

    const Bank& bank;
    Random& random;
    std::vector<int> uses;
    std::vector<int> baseCosts;
    WordSet spent;
};

// The grids around one place on a map that is `columns` wide. Those not filled yet are empty.
void BanNeighbours(FillRules& rules, const std::vector<Grid>& map, int columns, int place);

// Whether every answer crosses a square where each of its variants differs from it.
bool IsClear(const Grid& grid, const Variants& variants);

// Fills the grid of one place afresh, as it was first filled, keeping only a grid that is accepted.
using Refill = std::function<Grid(int place, const std::function<bool(const Grid&)>& accept)>;

// Mends every grid of a map, each by the rules that it was filled by, and fills afresh any that it cannot.
void MendMap(Filler& filler, std::vector<Grid>& map, const Variants& variants,
             const std::function<FillRules(int place)>& rulesAt, const Refill& refill,
             const std::vector<std::string>& favoured = {});

// Whether two answers are too alike for one puzzle, as CAT and CATS are.
bool AreRelated(std::string_view a, std::string_view b);

}  // namespace puzzlegen

// What each puzzle costs to open and pays when solved, dealt from content/tables/prices.tsv.
#pragma once

#include <string>
#include <vector>

#include "puzzlegen/output.h"

namespace puzzlegen {

struct Prices {
    std::vector<int> costs;
    std::vector<int> rewards;
};

Prices DealPrices(const Job& job, const std::string& family, int pack, int puzzles);

// The count, costs and rewards that end the file of a pack of ten by ten.
void AddPackTables(DataFile& file, const Job& job, const std::string& family, int pack);

}  // namespace puzzlegen

/*
 * Deals each puzzle a cost and a reward from the rows of its family in the price table, and adds
 * them to a pack's file. The family's rows are all checked before the first draw. The random seed
 * is the pack's name, so a pack gets the same prices while the table is unchanged.
 */
#include "puzzlegen/prices.h"

#include <algorithm>
#include <stdexcept>

#include "puzzlegen/source.h"

namespace puzzlegen {

Prices DealPrices(const Job& job, const std::string& family, int pack, int puzzles) {
    const std::string path = job.content + "/tables/prices.tsv";
    std::vector<Entry> rows = ReadEntries(path);
    std::erase_if(rows, [&family](const Entry& row) { return row.fields[0] != family; });
    if (rows.empty()) throw std::runtime_error(path + ": error: no prices for " + family);
    Faults faults;
    for (const Entry& row : rows)
        faults.Require(Number(row, 1) >= 2, row, "a cost of 1 would be shown as free");
    faults.ThrowIfAny();

    Random random("prices of " + PackName(family, pack));
    Prices prices;
    for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
        // Cost and reward come from the same row, so a reward always belongs with its cost.
        const Entry& row = random.Pick(rows);
        prices.costs.push_back(Number(row, 1));
        prices.rewards.push_back(random.Pick(Numbers(row, 2)));
    }
    return prices;
}

// These lines go in with Add, so new prices leave the digest alone.
void AddPackTables(DataFile& file, const Job& job, const std::string& family, int pack) {
    const Prices prices = DealPrices(job, family, pack, packSize);
    file.Add("NUMBEROFPUZZLES", std::to_string(packSize));
    file.AddNumbers("TOKENCOST", prices.costs, packColumns);
    file.AddNumbers("SECTIONREWARDS", prices.rewards, packColumns);
}

}  // namespace puzzlegen

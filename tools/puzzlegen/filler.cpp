/*
 * Fills crossword grids from the bank by a backtracking search, and tracks how often each word is
 * used so that later grids can avoid or favour it. Fill runs a Search on a copy, Make repeats that
 * on random lattices, and Mend reworks words in a finished grid that its crossing letters leave
 * open to a variant. Count updates the uses and the spent words, so a grid that is replaced has to
 * be counted out and its successor in. Random noise in the costs makes a repeated fill worth
 * trying.
 */
#include "puzzlegen/filler.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace puzzlegen {

namespace {

// Less than the random part of a choice's cost, which can reach 127, so a word one level harder
// still wins at times.
constexpr int costPerLevel = 80;
// Lattices would otherwise line their last row and column with plurals.
constexpr int costOfFinalS = 60;
// Outweighs three steps of level, 240, for each missing letter that a word brings. It applies only
// under seekEveryLetter.
constexpr int gainPerNewLetter = 250;
constexpr size_t wordsTriedPerSlot = 4;
// Shared by the whole search and not renewed at each slot, which bounds the time that a hopeless
// grid can take.
constexpr int wordsTriedPerFill = 200;
constexpr int fillsTriedPerGrid = 20000;
// Spent anew at each reach, so FillAround makes at most 40 fills.
constexpr int fillsTriedPerMend = 20;
// How many rings of crossing words a mend may free.
constexpr int reachOfAMend = 2;

// Word 130 is bit 2 of block 2.
void SetBit(WordSet& set, int id, bool value) {
    const uint64_t bit = uint64_t{1} << id % 64;
    set[id / 64] = value ? set[id / 64] | bit : set[id / 64] & ~bit;
}

// The grid without the letters of the words that pass through the squares, but for the favoured.
Grid OpenedAround(const Grid& grid, const std::vector<bool>& squares,
                  const std::vector<std::string>& favoured) {
    const auto crosses = [&](const Slot& slot) {
        for (int i = 0; i < slot.length; ++i) {
            if (squares[slot.Square(i)]) return true;
        }
        return false;
    };
    Grid opened = grid;
    std::vector<Slot> kept;
    for (const Slot& slot : grid.Slots()) {
        if (crosses(slot) && std::ranges::count(favoured, grid.Read(slot)) == 0)
            opened.Write(slot, std::string(slot.length, unfilled));
        else
            kept.push_back(slot);
    }
    // Emptying a word also wipes the letters it shares with kept words, so those are written back
    // once all the emptying is done.
    for (const Slot& slot : kept) opened.Write(slot, grid.Read(slot));
    return opened;
}

}  // namespace

// One attempt at one grid. It works on its own copy, which the caller takes only if Run succeeds,
// and it holds references to the filler and the rules, so it must not outlive them.
class Filler::Search {
public:
    Search(Filler& filler, const Grid& start, const FillRules& rules)
        : grid(start), filler(filler), bank(filler.bank), rules(rules), allowed(bank.UpTo(rules.hardest)) {
        // What remains is the words up to the hardest level, less those that have reached their
        // limit of uses and those banned by the rules.
        for (size_t i = 0; i < allowed.size(); ++i) allowed[i] &= ~filler.spent[i];
        for (const std::string& word : rules.banned) {
            if (const int id = bank.Id(word); id >= 0) SetBit(allowed, id, false);
        }
        for (const Slot& slot : grid.Slots()) {
            const std::string word = grid.Read(slot);
            // A slot that is already full counts as placed without being looked up in the bank or
            // the bans. It still keeps related words out of the open slots.
            if (word.find(unfilled) == word.npos)
                placed.push_back(word);
            else
                open.push_back(slot);
        }
    }

    // Fills one slot and calls itself for the rest. On success the grid is left full; on failure
    // the grid, the placed words and the set of open slots are as they were, though the open slots
    // may stand in another order.
    bool Run() {
        if (open.empty()) return true;
        std::swap(open[MostConstrained()], open.back());
        const Slot slot = open.back();
        open.pop_back();
        // May hold letters from crossing words, which have to survive when this slot is given up,
        // so it is not enough to blank the slot afterwards.
        const std::string before = grid.Read(slot);
        for (const Choice& choice : Cheapest(slot)) {
            const std::string& word = bank.words()[choice.second].text;
            if (std::ranges::any_of(placed, [&](const auto& other) { return AreRelated(word, other); }))
                continue;
            // Once below zero the budget stays there, so each caller also stops at its next word
            // and the whole search unwinds.
            if (--budget < 0) break;
            grid.Write(slot, word);
            placed.push_back(word);
            if (Run()) return true;
            // The grid needs no repair here: the next word overwrites every square of the slot,
            // and the old letters are put back after the loop.
            placed.pop_back();
        }
        grid.Write(slot, before);
        open.push_back(slot);
        return false;
    }

    Grid grid;

private:
    // A cost and a word.
    using Choice = std::pair<int, int>;

    // Visits each block of the words that fit the slot's letters.
    void ForEachFit(const Slot& slot, auto visit) const {
        // One set of words for each letter already in the slot: those with that letter at that
        // position.
        std::array<const uint64_t*, longestAnswer> sets{};
        int known = 0;
        for (int i = 0; i < slot.length; ++i) {
            const char letter = grid.squares[slot.Square(i)];
            if (letter != unfilled) sets[known++] = bank.WithLetter(i, letter).data();
        }
        // Whole blocks are visited with no further test of length, so this relies on each length
        // starting at a block of its own.
        const int end = bank.FirstBlock(slot.length + 1);
        for (int index = bank.FirstBlock(slot.length); index < end; ++index) {
            uint64_t bits = allowed[index];
            // In a three-letter slot with C first and T last, the two sets leave words such as CAT
            // and COT.
            for (int i = 0; i < known; ++i) bits &= sets[i][index];
            if (bits != 0) visit(index, bits);
        }
    }

    // Picks the open slot with the fewest fitting words, so that dead ends show early. There must
    // be at least one open slot. Words related to a placed one are still counted here, as Run
    // rejects those later.
    size_t MostConstrained() {
        fits.resize(open.size());
        for (size_t i = 0; i < open.size(); ++i) {
            fits[i] = 0;
            const bool untouched = !HasLetter(open[i]);
            // An untouched slot is only ever chosen first, when the longest is the best start.
            if (untouched)
                fits[i] = static_cast<int>(bank.words().size()) - open[i].length;
            else
                ForEachFit(open[i], [&](int, uint64_t bits) { fits[i] += std::popcount(bits); });
            // A slot that nothing fits is returned at once. Cheapest then finds no word for it,
            // and Run steps back without spending budget.
            if (fits[i] == 0) return i;
        }
        return std::ranges::min_element(fits) - fits.begin();
    }

    bool HasLetter(const Slot& slot) const {
        for (int i = 0; i < slot.length; ++i) {
            if (grid.squares[slot.Square(i)] != unfilled) return true;
        }
        return false;
    }

    // Returns up to four words, cheapest first. The noise is drawn afresh on each call, so the
    // same slot can get other words on another attempt.
    std::vector<Choice> Cheapest(const Slot& slot) {
        const uint32_t lacking = rules.seekEveryLetter ? ~LetterSet(grid.squares) : 0;
        std::vector<Choice> best;
        ForEachFit(slot, [&](int index, uint64_t bits) {
            // Each step clears the lowest set bit: 1100 gives bit 2, becomes 1000, and then gives
            // bit 3.
            for (; bits != 0; bits &= bits - 1) {
                const int id = index * 64 + std::countr_zero(bits);
                // A base cost of 80 and three uses at -200 each come to -520, plus the noise. A
                // positive costPerUse spreads the words out instead.
                Choice choice{
                    filler.baseCosts[id] + filler.uses[id] * rules.costPerUse + filler.random.Below(128), id};
                if (lacking != 0)
                    choice.first -= gainPerNewLetter * std::popcount(bank.words()[id].letters & lacking);
                // Keeps the list sorted and never longer than four: a word costlier than the last
                // is skipped, and any other pushes the last one out.
                if (best.size() == wordsTriedPerSlot) {
                    if (choice > best.back()) continue;
                    best.pop_back();
                }
                best.insert(std::ranges::upper_bound(best, choice), choice);
            }
        });
        return best;
    }

    Filler& filler;
    const Bank& bank;
    const FillRules& rules;
    // Built with the help of bank in the constructor, and members are set up in the order of their
    // declaration, so it must stay below bank.
    WordSet allowed;
    std::vector<Slot> open;
    std::vector<std::string> placed;
    std::vector<int> fits;
    int budget = wordsTriedPerFill;
};

void FillRules::Ban(const Grid& grid) {
    std::ranges::move(grid.Words(), std::back_inserter(banned));
}

// Only the size of the set is taken from UpTo, so no word starts as spent.
Filler::Filler(const Bank& bank, Random& random)
    : bank(bank), random(random), uses(bank.words().size()), spent(bank.UpTo(Level::Easy).size()) {
    // Costs are added in the order of the bank's words, because an id indexes both. A word of
    // level value 2 that ends in S costs 160 + 60 = 220.
    for (const Word& word : bank.words())
        baseCosts.push_back(costPerLevel * static_cast<int>(word.level) +
                            costOfFinalS * word.text.ends_with('S'));
}

// Leaves the grid untouched on failure, which lets callers try again with the same one. It does
// not count the words; that is for the caller.
bool Filler::Fill(Grid& grid, const FillRules& rules) {
    Search search(*this, grid, rules);
    if (!search.Run()) return false;
    grid = search.grid;
    return true;
}

// Writes the word into a random slot that can take it, or returns false and changes nothing if it
// is banned, related to a whole word in the grid, or fits nowhere. Whether the crossing slots can
// still be filled shows only in a later Fill.
bool Filler::Pin(Grid& grid, const std::string& word, const FillRules& rules) {
    if (std::ranges::count(rules.banned, word) > 0) return false;
    std::vector<Slot> fitting;
    for (const Slot& slot : grid.Slots()) {
        const std::string letters = grid.Read(slot);
        if (letters.find(unfilled) == letters.npos && AreRelated(letters, word)) return false;
        if (std::ranges::equal(letters, word,
                               [](char have, char want) { return have == unfilled || have == want; }))
            fitting.push_back(slot);
    }
    if (!fitting.empty()) grid.Write(random.Pick(fitting), word);
    return !fitting.empty();
}

// Starts from a fresh lattice on every try, so whatever prepare wrote for a failed one is gone.
// The grid returned is already counted; a caller that discards it must count it out.
Grid Filler::Make(const std::vector<Grid>& lattices, const FillRules& rules,
                  const std::function<bool(Grid&)>& prepare, const std::function<bool(const Grid&)>& accept) {
    for (int tries = 0; tries < fillsTriedPerGrid; ++tries) {
        Grid grid = random.Pick(lattices);
        if ((prepare && !prepare(grid)) || !Fill(grid, rules) || (accept && !accept(grid))) continue;
        Count(grid);
        return grid;
    }
    throw std::runtime_error("error: the bank has too few words to fill a grid");
}

// Takes the rules by value, since it bans each word that it removes and the caller's list must not
// grow. If it fails, both the grid and the counts are unchanged.
bool Filler::Mend(Grid& grid, FillRules rules, const Variants& variants,
                  const std::vector<std::string>& favoured) {
    Grid mended = grid;
    for (;;) {
        // Worked out anew on each pass, as a repair can change crossing words and loosen another
        // slot.
        const Grid crossed = mended.Crossed();
        const std::vector<Slot> slots = mended.Slots();
        const auto loose = std::ranges::find_if(
            slots, [&](const Slot& slot) { return variants.Fit(mended.Read(slot), crossed.Read(slot)); });
        if (loose == slots.end()) break;
        rules.banned.push_back(mended.Read(*loose));
        mended.Write(*loose, crossed.Read(*loose));
        // Goes from the smallest change to the largest: a favoured word in this slot, any word in
        // this slot, then freeing the words around it. The outcome is tested again on the next
        // pass, favoured word or not.
        if (PlaceFavoured(mended, *loose, rules, favoured) || Fill(mended, rules)) continue;
        if (!FillAround(mended, *loose, rules, favoured)) return false;
    }
    Count(grid, -1);
    Count(mended);
    grid = mended;
    return true;
}

// Frees the words that cross the slot, and if that is not enough, those that cross them too.
bool Filler::FillAround(Grid& grid, const Slot& slot, const FillRules& rules,
                        const std::vector<std::string>& favoured) {
    std::vector<bool> squares(grid.squares.size());
    for (int i = 0; i < slot.length; ++i) squares[slot.Square(i)] = true;
    for (int reach = 0; reach < reachOfAMend; ++reach) {
        // Opened from the full grid for each reach, so a failed attempt leaves nothing behind.
        Grid opened = OpenedAround(grid, squares, favoured);
        for (int tries = 0; tries < fillsTriedPerMend; ++tries) {
            if (Fill(opened, rules)) {
                grid = opened;
                return true;
            }
        }
        // The squares just emptied become the start of the next ring: words that cross any of them
        // are freed too. Favoured words were never emptied, so they stay.
        for (size_t square = 0; square < squares.size(); ++square)
            squares[square] = squares[square] || opened.squares[square] == unfilled;
    }
    return false;
}

// The order of the favoured words is their priority, as the first that fits is taken. False means
// that nothing was written.
bool Filler::PlaceFavoured(Grid& grid, const Slot& slot, const FillRules& rules,
                           const std::vector<std::string>& favoured) {
    const std::string letters = grid.Read(slot);
    const std::vector<std::string> placed = grid.Words();
    for (const std::string& word : favoured) {
        const bool fits = std::ranges::equal(
            letters, word, [](char have, char want) { return have == unfilled || have == want; });
        if (!fits || std::ranges::count(rules.banned, word) > 0 ||
            std::ranges::any_of(placed, [&](const std::string& other) {
                return other.find(unfilled) == other.npos && AreRelated(word, other);
            }))
            continue;
        grid.Write(slot, word);
        return true;
    }
    return false;
}

void Filler::Count(const Grid& grid, int change) {
    for (const std::string& word : grid.Words()) {
        const int id = bank.Id(word);
        // A grid may hold words that the bank does not have, and these have no count to keep.
        if (id < 0) continue;
        uses[id] += change;
        // Set from the new count in both directions, so counting a grid out makes its words
        // available again.
        SetBit(spent, id, uses[id] >= mostUsesInAPack);
    }
}

// Bans the words of up to eight grids around a place on the map. The column is tested apart from
// the index: with 10 columns, place 10 has index 9 just before it, but that is the far end of the
// row above and no neighbour.
void BanNeighbours(FillRules& rules, const std::vector<Grid>& map, int columns, int place) {
    for (const int rowStep : {-1, 0, 1}) {
        for (const int columnStep : {-1, 0, 1}) {
            const int column = place % columns + columnStep;
            const int other = place + rowStep * columns + columnStep;
            if (other != place && column >= 0 && column < columns && other >= 0 && other < std::ssize(map))
                rules.Ban(map[other]);
        }
    }
}

// The same test by which Mend finds a loose word, so a refill accepted by it needs no mending.
bool IsClear(const Grid& grid, const Variants& variants) {
    const Grid crossed = grid.Crossed();
    return std::ranges::none_of(
        grid.Slots(), [&](const Slot& slot) { return variants.Fit(grid.Read(slot), crossed.Read(slot)); });
}

void MendMap(Filler& filler, std::vector<Grid>& map, const Variants& variants,
             const std::function<FillRules(int place)>& rulesAt, const Refill& refill,
             const std::vector<std::string>& favoured) {
    for (int place = 0; place < std::ssize(map); ++place) {
        // The rules are asked for when the place is reached, so they can take account of the grids
        // already mended.
        if (filler.Mend(map[place], rulesAt(place), variants, favoured)) continue;
        // A failed Mend leaves the old grid counted, so it is counted out before the refill
        // chooses words. Nothing here counts the new grid in, so refill has to, as Make does.
        filler.Count(map[place], -1);
        map[place] = refill(place, [&variants](const Grid& grid) { return IsClear(grid, variants); });
    }
}

// Keeps a word and its close relatives out of the same grid, judged by their shared beginning
// alone. If the shorter word is not wholly contained, five letters are needed: CARTON and CARTOON
// share CARTO. If it is, four letters suffice, as in CART and CARTON. Shorter words are related
// only when equal or joined by a final S: CAT and CATS are, CAT and CATTLE are not.
bool AreRelated(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    const size_t shared = std::ranges::mismatch(a, b).in1 - a.begin();
    if (shared < a.size()) return shared >= 5;
    return shared >= 4 || b.size() == shared || b.substr(shared) == "S";
}

}  // namespace puzzlegen

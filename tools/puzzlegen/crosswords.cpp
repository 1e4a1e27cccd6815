// The plain crosswords: giants, towers and diamonds.
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/prices.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr int giantPacks = 7;
constexpr int giantColumns = 19;
constexpr int giantSections = giantColumns * giantColumns;
// 161 = 8 * 19 + 9, so the start is in row 8 and column 9, both counted from 0.
constexpr int firstSection = 161;
constexpr size_t trophyCount = 45;
constexpr size_t trophiesPerSet = 3;

constexpr int towerPacks = 10;
constexpr int towerColumns = 9;
constexpr int towerSlots = towerColumns * 40;
// Slots count from the ground up, nine to a row, so slot 4 is the middle of the bottom row.
constexpr int firstTowerSlot = 4;

constexpr int diamondPacks = 12;

constexpr LatticeStyle giantStyle{.fewestLetters = 78};
constexpr LatticeStyle gentleStyle{
    .fewestWords = 22, .longestWord = 7, .mostThreeLetterWords = 8, .fewestLetters = 74};
constexpr LatticeStyle towerStyle{
    .side = 13, .fewestWords = 24, .mostWords = 28, .mostLongWords = 4, .fewestLetters = 108};
constexpr LatticeStyle diamondStyle{
    .fewestWords = 10, .mostWords = 18, .mostThreeLetterWords = 8, .fewestLetters = 48, .radius = 6};

struct Trophy {
    std::string set;
    int section = 0;
    Word word;
};

// Faults are gathered over the whole table and thrown together at the end, so one run can report
// several. A row of the wrong shape is skipped at once, because the later checks read its fields
// by position.
std::vector<Trophy> ReadTrophies(const Job& job) {
    const std::vector<Entry> entries = ReadEntries(job.content + "/tables/trophies.tsv");
    std::vector<Trophy> trophies;
    Faults faults;
    for (const Entry& entry : entries) {
        const auto& fields = entry.fields;
        if (!faults.Require(fields.size() == 4 && IsAnswer(fields[1], 3, 7) && IsText(fields[3], longestClue),
                            entry, "expected a set, a word of 3 to 7 capitals, a section and a clue")) {
            continue;
        }
        const int section = Number(entry, 2);
        faults.Require(section >= 0 && section < giantSections &&
                           std::ranges::count(trophies, section, &Trophy::section) == 0,
                       entry, "each trophy needs a section of its own, from 0 to 360");
        // The rows of a set must stand together: the first three share a name, then the next
        // three. AddFirstPackTables relies on this when it numbers the sets by i / trophiesPerSet.
        faults.Require(trophies.size() % trophiesPerSet == 0 || trophies.back().set == fields[0], entry,
                       "a set has three trophies");
        trophies.push_back({fields[0], section, {.text = fields[1], .clues = {fields[3]}}});
    }
    faults.Require(entries.size() == trophyCount, {"tables/trophies.tsv"}, "there must be 45 trophies");
    faults.ThrowIfAny();
    return trophies;
}

// The chapter of each slot from the ground up; 0 where the tower has no puzzle.
std::vector<int> ReadTowerChapters(const Job& job) {
    const std::vector<Entry> rows = ReadEntries(job.content + "/tables/tower.tsv");
    std::vector<int> chapters;
    Faults faults;
    // The table's last row is the ground floor, so the rows are taken backwards and slot 0 is the
    // first number of the last row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::vector<int> numbers = Numbers(*row, 0);
        faults.Require(numbers.size() == towerColumns, *row, "a row has nine slots");
        chapters.insert(chapters.end(), numbers.begin(), numbers.end());
    }
    // Padding with 0 up to 360 slots marks the floors above the table as empty, and keeps the look
    // at firstTowerSlot in range even if the table has no rows.
    chapters.resize(towerSlots);
    faults.Require(rows.size() <= 20 && chapters[firstTowerSlot] == 1 &&
                       towerSlots - std::ranges::count(chapters, 0) == packSize,
                   {"tables/tower.tsv"}, "100 slots in 20 rows need a chapter, and the door is in chapter 1");
    faults.ThrowIfAny();
    return chapters;
}

// The game reads the tower's tables from its top row down.
void AddTowerTable(DataFile& file, std::string_view keyword, const std::vector<int>& table) {
    // Whole rows are taken from the end, so the table's size must be a multiple of nine, or the
    // iterator would step past begin without meeting it.
    for (auto end = table.end(); end != table.begin(); end -= towerColumns)
        file.AddNumbers(keyword, {end - towerColumns, end}, towerColumns);
}

// Steps across and steps up or down are added together: section 0 is 9 columns and 8 rows away
// from section 161, which makes 17.
int StepsFromStart(int section) {
    return std::abs(section % giantColumns - firstSection % giantColumns) +
           std::abs(section / giantColumns - firstSection / giantColumns);
}

// Holds what the packs share: the word bank, the tables and the lattices, made once on
// construction. The fill methods are const and each makes its own Random and Filler, so packs can
// be filled side by side. The write methods take a ClueDealer whose state runs on from call to
// call, so their order affects which clues are shown.
class Crosswords {
public:
    explicit Crosswords(Job& job)
        : job(job), bank(job.content), trophies(ReadTrophies(job)), chapters(ReadTowerChapters(job)) {}

    static std::string GiantName(int pack) { return pack == 0 ? "ZEVK_Puzzle" : PackName("Raruriz", pack); }

    // Sections are filled from the start outwards. The rules are worked out afresh for each fill,
    // so BanNeighbours is given the grids as they stand at that moment.
    std::vector<Grid> GiantGrids(int pack) const {
        Random random(GiantName(pack));
        Filler filler(bank, random);
        std::vector<int> order(giantSections);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, StepsFromStart);
        std::vector<Grid> grids(giantSections);
        const auto rulesAt = [&](int section) {
            FillRules rules = pack == 0 ? FirstPackRules(section) : FillRules{};
            BanNeighbours(rules, grids, giantColumns, section);
            return rules;
        };
        // One refill serves both the first pass, which sets no extra condition, and MendMap. In
        // pack 0 it goes through FirstPackSection, so a section that is filled again still has its
        // trophy word pinned.
        const Refill fill = [&](int section, const auto& accept) {
            return pack == 0 ? FirstPackSection(filler, rulesAt(section), section, accept)
                             : filler.Make(giants, rulesAt(section), {}, accept);
        };
        for (const int section : order) grids[section] = fill(section, {});
        std::vector<std::string> kept;
        if (pack == 0)
            std::ranges::transform(trophies, std::back_inserter(kept),
                                   [](const Trophy& t) { return t.word.text; });
        MendMap(filler, grids, variants, rulesAt, fill, kept);
        return grids;
    }

    void WriteGiant(int pack, const std::vector<Grid>& grids, ClueDealer& dealer) const {
        DataFile file = Clued(grids, giantColumns, dealer);
        const Prices prices = DealPrices(job, "Raruriz", pack, giantSections);
        file.AddNumbers("TOKENCOST", prices.costs, giantColumns);
        file.AddNumbers("SECTIONREWARDS", prices.rewards, giantColumns);
        if (pack == 0) AddFirstPackTables(file);
        job.Write(GiantName(pack), file);
    }

    std::vector<Grid> TowerGrids(int pack) const {
        Random random(PackName("TowerPuzzles", pack));
        Filler filler(bank, random);
        // Slots of chapter 0 are left as all blocks, so a slot's number is also its place in the
        // map of 360 grids.
        std::vector<Grid> grids(towerSlots, Grid::Blocks(towerStyle.side));
        const auto rulesAt = [&](int slot) {
            FillRules rules{.hardest = chapters[slot] == 1 ? Level::Common : Level::Wider};
            BanNeighbours(rules, grids, towerColumns, slot);
            return rules;
        };
        const Refill fill = [&](int slot, const auto& accept) {
            return filler.Make(towers, rulesAt(slot), {}, accept);
        };
        for (int slot = 0; slot < towerSlots; ++slot) {
            if (chapters[slot] != 0) grids[slot] = fill(slot, {});
        }
        MendMap(filler, grids, variants, rulesAt, fill);
        return grids;
    }

    void WriteTower(int pack, const std::vector<Grid>& grids, ClueDealer& dealer) const {
        DataFile file = Clued(grids, towerColumns, dealer);
        file.Add("NUMBEROFPUZZLES", std::to_string(towerSlots));
        job.Write(PackName("TowerPuzzles", pack), file);
    }

    std::vector<Grid> DiamondGrids(int pack) const {
        Random random(PackName("NEWDailyDiamonds", pack));
        Filler filler(bank, random);
        std::vector<Grid> grids(packSize);
        const auto rulesAt = [&](int puzzle) {
            FillRules rules;
            BanNeighbours(rules, grids, packColumns, puzzle);
            return rules;
        };
        const Refill fill = [&](int puzzle, const auto& accept) {
            return filler.Make(diamonds, rulesAt(puzzle), {}, accept);
        };
        for (int puzzle = 0; puzzle < packSize; ++puzzle) grids[puzzle] = fill(puzzle, {});
        MendMap(filler, grids, variants, rulesAt, fill);
        return grids;
    }

    void WriteDiamonds(int pack, const std::vector<Grid>& grids, ClueDealer& dealer) const {
        DataFile file = Clued(grids, packColumns, dealer);
        AddPackTables(file, job, "NEWDailyDiamonds", pack);
        job.Write(PackName("NEWDailyDiamonds", pack), file);
    }

    // Never played, but an empty one would count as complete and hide the free-diamond alert.
    void OldDiamond() const {
        Random random("ZEVK_DailyDiamonds");
        // The map has 361 places but only the first gets a puzzle, which is why NUMBEROFPUZZLES is
        // 1 below.
        std::vector<Grid> grids(giantSections, Grid::Blocks(diamondStyle.side));
        grids[0] = Filler(bank, random).Make(diamonds, {});
        // A dealer of its own leaves the clue turns of the other packs alone.
        ClueDealer dealer;
        DataFile file = Clued(grids, giantColumns, dealer);
        file.Add("NUMBEROFPUZZLES", "1");
        job.Write("ZEVK_DailyDiamonds", file);
    }

private:
    // The words grow longer and rarer away from the start, and a trophy word stands only in its own section.
    FillRules FirstPackRules(int section) const {
        // Sections up to 2 steps away use Level::Easy, 3 to 6 steps Level::Common, and from 7
        // steps on Level::Wider. Every trophy word is banned, even in its own section, since there
        // it is pinned and not left to the filler's choice.
        const int steps = StepsFromStart(section);
        FillRules rules{.hardest = steps <= 2 ? Level::Easy : steps <= 6 ? Level::Common : Level::Wider};
        for (const Trophy& trophy : trophies) rules.banned.push_back(trophy.word.text);
        return rules;
    }

    Grid FirstPackSection(Filler& filler, const FillRules& rules, int section,
                          const std::function<bool(const Grid&)>& accept) const {
        const auto hidden = std::ranges::find(trophies, section, &Trophy::section);
        // The pin gets empty rules because the section's own rules ban every trophy word, this one
        // included. A section without a trophy has nothing to pin and reports success.
        return filler.Make(
            StepsFromStart(section) <= 2 ? gentle : giants, rules,
            [&](Grid& grid) { return hidden == trophies.end() || filler.Pin(grid, hidden->word.text, {}); },
            accept);
    }

    // The trophies bring their own clues, so they are the second place to look when the bank does
    // not know the answer. The answer must be in one of the two, as the second search is taken to
    // succeed.
    const Word& WordFor(const std::string& answer) const {
        if (const Word* word = bank.Find(answer)) return *word;
        return std::ranges::find_if(trophies, [&](const Trophy& t) { return t.word.text == answer; })->word;
    }

    // Clues are dealt grid by grid in map order, with StartPuzzle called ahead of each grid, so
    // the result also depends on what the dealer has dealt before.
    DataFile Clued(const std::vector<Grid>& grids, int columns, ClueDealer& dealer) const {
        DataFile file;
        file.AddCrosswordMaps(grids, columns);
        for (const Grid& grid : grids) {
            dealer.StartPuzzle();
            file.AddClues(grid, [&](const std::string& answer) { return dealer.Next(WordFor(answer)); });
        }
        return file;
    }

    // The first giant file also carries the tower's chapters and prices, which WriteTower does not
    // put in the tower files. Sets are numbered from 0: trophy 7 belongs to set 7 / 3 = 2.
    void AddFirstPackTables(DataFile& file) const {
        for (size_t i = 0; i < trophies.size(); ++i) {
            const Trophy& trophy = trophies[i];
            file.Add("TROPHYDATA", fmt::format("{}\t{}\t{}\t{}", i / trophiesPerSet, trophy.set,
                                               trophy.section, trophy.word.text));
        }
        for (const Entry& row : ReadEntries(job.content + "/tables/quest_rewards.tsv")) {
            const std::vector<int> rewards = Numbers(row, 0);
            file.AddNumbers("QUESTREWARDS", rewards, rewards.size());
        }
        const Prices prices = DealPrices(job, "TowerPuzzles", 0, towerSlots);
        AddTowerTable(file, "TOWERCHAPTERS", chapters);
        AddTowerTable(file, "TOWERTOKENCOST", prices.costs);
        AddTowerTable(file, "TOWERSECTIONREWARDS", prices.rewards);
    }

    Job& job;
    const Bank bank;
    // This initializer reads the member job, so job must stay declared above it.
    const Variants variants{job.content};
    const std::vector<Trophy> trophies;
    const std::vector<int> chapters;
    const std::vector<Grid> giants = MakeLattices(giantStyle, 200);
    const std::vector<Grid> gentle = MakeLattices(gentleStyle, 20);
    const std::vector<Grid> towers = MakeLattices(towerStyle, 150);
    const std::vector<Grid> diamonds = MakeLattices(diamondStyle, 40);
};

// Keeps the two halves of building a pack apart, so that all the fills can be done before the
// first write.
struct PackKind {
    int count = 0;
    std::vector<Grid> (Crosswords::*fill)(int pack) const = nullptr;
    void (Crosswords::*write)(int pack, const std::vector<Grid>&, ClueDealer&) const = nullptr;
};

constexpr PackKind packKinds[] = {{giantPacks, &Crosswords::GiantGrids, &Crosswords::WriteGiant},
                                  {towerPacks, &Crosswords::TowerGrids, &Crosswords::WriteTower},
                                  {diamondPacks, &Crosswords::DiamondGrids, &Crosswords::WriteDiamonds}};

}  // namespace

// The grids are filled in parallel, each pack on its own. The clues are dealt afterwards, in one pass over
// the packs, so that each word's turn runs on from one pack to the next and its clues are shown about
// equally.
void BuildCrosswords(Job& job) {
    const Crosswords crosswords(job);
    // 7 giants, 10 towers and 12 diamonds make 29 entries. Their order is also the order in which
    // clues are dealt, so changing it can change the clues in the files.
    std::vector<std::pair<const PackKind*, int>> packs;
    for (const PackKind& kind : packKinds) {
        for (int pack = 0; pack < kind.count; ++pack) packs.emplace_back(&kind, pack);
    }
    std::vector<std::vector<Grid>> grids(packs.size());
    // The outer vector has its full size beforehand and each call writes only its own element, so
    // no lock is needed.
    InParallel(std::ssize(packs), [&](int index) {
        grids[index] = (crosswords.*packs[index].first->fill)(packs[index].second);
    });
    ClueDealer dealer;
    for (size_t index = 0; index < packs.size(); ++index)
        (crosswords.*packs[index].first->write)(packs[index].second, grids[index], dealer);
    crosswords.OldDiamond();
}

}  // namespace puzzlegen

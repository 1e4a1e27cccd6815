// The cryptic pack: committed grids, hand-written wordplay, and the bank's clues as the simple wording.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "puzzlegen/cryptic_wordplay.h"
#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/prices.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// The side also sizes every grid read back by ReadGrids, so changing it makes the committed grids
// fail their check until they are filled again.
constexpr LatticeStyle style{.side = 13,
                             .fewestWords = 22,
                             .mostWords = 26,
                             .longestWord = 9,
                             .mostThreeLetterWords = 4,
                             .fewestLetters = 100};
// Limits both the hand-written clues and the simple wordings dealt in their place. The answer's
// length, as " (7)", is added after the limit is applied.
constexpr size_t longestCrypticClue = 66;

// An answer listed twice becomes one Word with two clues, and that number of clues later decides
// how many slots may show wordplay. Faults are gathered over all the entries and thrown together
// at the end.
std::map<std::string, Word> ReadCrypticClues(const std::string& content) {
    const Indicators indicators = ReadIndicators(content + "/cryptic/indicators.txt");
    std::map<std::string, Word> words;
    Faults faults;
    for (const Entry& entry : ReadFolder(content + "/cryptic")) {
        // The fields are read by index below, so an entry of the wrong size has to be skipped and
        // not just reported.
        if (!faults.Require(entry.fields.size() == 6, entry,
                            "expected an answer, a kind, fodder, an indicator, a definition and a clue"))
            continue;
        const Wordplay play{.answer = entry.fields[0],
                            .kind = entry.fields[1],
                            .fodder = entry.fields[2],
                            .indicator = entry.fields[3],
                            .definition = entry.fields[4],
                            .clue = entry.fields[5]};
        faults.Require(IsAnswer(play.answer, shortestAnswer, longestAnswer), entry,
                       "an answer is 3 to 13 capitals");
        faults.Require(IsText(play.clue, longestCrypticClue), entry, "a clue is at most 66 ASCII characters");
        faults.Require(!HoldsWord(play.clue, play.answer), entry, "the clue holds its answer");
        const std::optional<std::string> fault = WordplayFault(play, indicators);
        // The message is evaluated even when there is no fault, hence value_or and not value.
        faults.Require(!fault, entry, fault.value_or(""));
        words[play.answer].clues.push_back(play.clue);
    }
    faults.ThrowIfAny();
    return words;
}

// One grid a line, with a blank between its rows.
std::vector<Grid> ReadGrids(const std::string& content, const Bank& bank) {
    std::vector<Grid> grids;
    Faults faults;
    for (const Entry& entry : ReadEntries(content + "/cryptic/grids.txt")) {
        // The line arrives as 13 rows with 12 blanks between them, 181 characters, and must come
        // down to 169 before squares can be indexed by row and column.
        Grid grid{style.side, entry.fields[0]};
        std::erase(grid.squares, ' ');
        if (!faults.Require(std::ssize(grid.squares) == style.side * style.side, entry, "a grid is 13 by 13"))
            continue;
        // ListUncluedCrypticAnswers and BuildCryptics use the result of bank.Find without a test
        // for null, and rely on this check.
        for (const std::string& word : grid.Words())
            faults.Require(bank.Find(word), entry, word + " is not in the bank");
        grids.push_back(grid);
    }
    faults.Require(grids.size() == packSize, {"cryptic/grids.txt"}, "there must be 100 grids");
    faults.ThrowIfAny();
    return grids;
}

// Being a set, it names an answer once however many grids hold it, and in alphabetical order.
std::set<std::string> AnswersOf(const std::vector<Grid>& grids) {
    std::set<std::string> answers;
    for (const Grid& grid : grids) {
        for (const std::string& word : grid.Words()) answers.insert(word);
    }
    return answers;
}

// Empties the words that pass near a random square, but for the letters that other words hold in place.
Grid WithAHole(const Grid& grid, Random& random) {
    const int row = random.Below(grid.side);
    const int column = random.Below(grid.side);
    // Distance is counted in steps along rows and columns. With a reach of 2, a square one row and
    // one column away is near, and one two rows and one column away is not.
    const int reach = 1 + random.Below(5);
    Grid holed = grid;
    // Everything is emptied first and the far words are written back after, so a letter shared by
    // a near and a far word survives whichever slot comes first.
    for (char& square : holed.squares) square = square == block ? block : unfilled;
    for (const Slot& slot : grid.Slots()) {
        bool near = false;
        for (int i = 0; i < slot.length; ++i)
            near |=
                std::abs(slot.Square(i) / grid.side - row) + std::abs(slot.Square(i) % grid.side - column) <=
                reach;
        if (!near) holed.Write(slot, grid.Read(slot));
    }
    return holed;
}

// The writing that a grid adds to the rest of the pack. Rare words count too, which helps to empty them out.
int Burden(const Grid& grid, const Filler& filler) {
    // Indexed by the uses in the other grids, so the grid itself must be counted out before the
    // call. A word found nowhere else weighs 100 and one used twice elsewhere 18, so swapping the
    // first for the second lowers the burden by 82.
    constexpr int byEarlierUses[mostUsesInAPack] = {100, 35, 18, 10, 5, 2};
    int burden = 0;
    for (const std::string& word : grid.Words()) burden += byEarlierUses[filler.Uses(word)];
    return burden;
}

}  // namespace

// Counts answers, not clues, since the map has one item for each answer.
size_t CheckCrypticClues(const std::string& content) {
    return ReadCrypticClues(content).size();
}

// Improves the pack by local search: the first round makes each grid, and every round then empties
// holes in it and keeps refills that leave little more, or less, to write. It returns the text and
// writes no file.
std::string FillCrypticGrids(const std::string& content) {
    constexpr int rounds = 60;
    constexpr int holesPerRound = 80;
    const Bank bank(content);
    const std::vector<Grid> lattices = MakeLattices(style, 60);
    Random random("ZEVK_CrypticPuzzles");
    Filler filler(bank, random);
    std::vector<Grid> grids(packSize);
    for (int turn = 0; turn < rounds * packSize; ++turn) {
        Grid& grid = grids[turn % packSize];
        // The negative cost makes a word cheaper the more it is used, so the pack shares answers
        // and needs fewer clues. Three uses take off 600, far more than a step of level adds.
        FillRules rules{.hardest = Level::Common, .costPerUse = -200};
        BanNeighbours(rules, grids, packColumns, turn % packSize);
        if (turn < packSize) grid = filler.Make(lattices, rules);
        // From here until the count after the loop, the filler's uses cover the other grids alone,
        // which Burden needs. Make has already counted a new grid, so this holds in the first
        // round too.
        filler.Count(grid, -1);
        for (int hole = 0; hole < holesPerRound; ++hole) {
            Grid other = WithAHole(grid, random);
            // The slack lets a slightly worse grid through, so that the search can leave a dead
            // end. It shrinks from 60 in the first round to 1 in the last: turn 250 is in round 2
            // and allows 58. Fill must come first, as Burden can only weigh whole words.
            if (filler.Fill(other, rules) &&
                Burden(other, filler) <= Burden(grid, filler) + rounds - turn / packSize)
                grid = other;
        }
        filler.Count(grid);
    }
    std::string text =
        "# The cryptic pack, one grid a line. `puzzlegen fill-cryptics` made it; the clues depend on it.\n";
    // Writes the form that ReadGrids takes apart: a blank after each row but the last, which ends
    // the line.
    for (const Grid& grid : grids) {
        for (int row = 0; row < grid.side; ++row)
            text += grid.squares.substr(row * grid.side, grid.side) + (row + 1 < grid.side ? ' ' : '\n');
    }
    return text;
}

std::string ListUncluedCrypticAnswers(const std::string& content) {
    const Bank bank(content);
    const std::map<std::string, Word> clued = ReadCrypticClues(content);
    std::string list;
    for (const std::string& answer : AnswersOf(ReadGrids(content, bank))) {
        if (!clued.contains(answer)) list += fmt::format("{}\t{}\n", answer, bank.Find(answer)->clues[0]);
    }
    return list;
}

void BuildCryptics(Job& job) {
    const Bank bank(job.content);
    const std::vector<Grid> grids = ReadGrids(job.content, bank);
    const std::map<std::string, Word> cryptic = ReadCrypticClues(job.content);
    const std::set<std::string> answers = AnswersOf(grids);
    const auto isClued = [&cryptic](const std::string& answer) { return cryptic.contains(answer); };
    // Counts distinct answers, where the note at the end of the build counts slots. Neither stops
    // the build.
    if (const auto unclued = std::ssize(answers) - std::ranges::count_if(answers, isClued))
        fmt::print(stderr, "puzzlegen: note: {} cryptic answers have only their simple clue\n", unclued);

    DataFile file;
    file.AddCrosswordMaps(grids, packColumns);
    ClueDealer dealer;
    const auto next = [&dealer](const Word& word, const std::string& answer) {
        return fmt::format("{} ({})", dealer.Next(word, longestCrypticClue), answer.size());
    };
    // Each cryptic clue is shown once in the pack: an answer that fills more slots than it has clues shows
    // its simple wording in the rest, as one with no wordplay does everywhere.
    std::map<std::string, size_t> crypticShown;
    int beyondWordplay = 0;
    // Must be asked exactly once for each slot, because asking uses up a clue. An answer with two
    // clues in five slots gets true twice, then false three times, which adds 3 to beyondWordplay.
    // Answers with no wordplay at all are not counted there.
    const auto hasFreshWordplay = [&](const std::string& answer) {
        if (!isClued(answer)) return false;
        const bool fresh = crypticShown[answer]++ < cryptic.at(answer).clues.size();
        beyondWordplay += !fresh;
        return fresh;
    };
    for (const Grid& grid : grids) {
        const auto simple = [&](const std::string& answer) { return next(*bank.Find(answer), answer); };
        dealer.StartPuzzle();
        file.AddClues(grid, [&](const std::string& answer) {
            return hasFreshWordplay(answer) ? next(cryptic.at(answer), answer) : simple(answer);
        });
        // The same grid is dealt a second time, all in simple wording, as a puzzle of its own for
        // the dealer.
        dealer.StartPuzzle();
        file.AddClues(grid, simple, "ALT");
    }
    if (beyondWordplay > 0) {
        fmt::print(stderr,
                   "puzzlegen: note: {} cryptic slots show their simple clue, their wordplay used up\n",
                   beyondWordplay);
    }
    AddPackTables(file, job, "CrypticPuzzles", 0);
    job.Write("ZEVK_CrypticPuzzles", file);
}

}  // namespace puzzlegen

// Codewords: grids that hold all 26 letters, each with its own cipher and three given letters.
#include <algorithm>

#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/prices.h"

namespace puzzlegen {

namespace {

constexpr int packs = 10;
constexpr LatticeStyle style{.fewestLetters = 78};
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The filler seldom finds room for these unless they go in first.
constexpr std::string_view rareLetters = "QJZX";

// Three of the grid's eight commonest letters, which is enough of a start without giving it all away.
std::string GivenLetters(const Grid& grid, Random& random) {
    // The counts come from the real letters, so BuildCodewords must call this before it overwrites
    // the grid's squares with cipher letters. The stable sort leaves equally common letters in
    // alphabetical order.
    std::string letters(alphabet);
    std::ranges::stable_sort(letters, std::greater(),
                             [&grid](char c) { return std::ranges::count(grid.squares, c); });
    letters.resize(8);
    random.Shuffle(letters);
    return letters.substr(0, 3);
}

std::vector<Grid> FillPack(const Bank& bank, const std::vector<Grid>& lattices, Random& random) {
    // Each rare letter's words are gathered once for the pack. The lookup with holders.at below
    // throws if the bank has no word for one of the letters.
    std::map<char, std::vector<const Word*>> holders;
    for (const Word* word : bank.Select(shortestAnswer, 9, Level::Wider)) {
        for (const char letter : rareLetters) {
            if (word->text.find(letter) != word->text.npos) holders[letter].push_back(word);
        }
    }
    Filler filler(bank, random);
    std::vector<Grid> grids(packSize);
    for (int puzzle = 0; puzzle < packSize; ++puzzle) {
        FillRules rules{.seekEveryLetter = true};
        BanNeighbours(rules, grids, packColumns, puzzle);
        const auto pinRareLetters = [&](Grid& grid) {
            for (const char letter : rareLetters) {
                // An earlier pin may already have brought the letter in, and then no try is made.
                // Ten failures are no error here, because the check passed to Make below still
                // asks for all 26 letters.
                for (int tries = 0; tries < 10 && grid.squares.find(letter) == grid.squares.npos; ++tries) {
                    const std::string& word = random.Pick(holders.at(letter))->text;
                    if (filler.Uses(word) < mostUsesInAPack) filler.Pin(grid, word, rules);
                }
            }
            return true;
        };
        grids[puzzle] = filler.Make(lattices, rules, pinRareLetters, [](const Grid& grid) {
            return LetterSet(grid.squares) == LetterSet(alphabet);
        });
    }
    return grids;
}

}  // namespace

void BuildCodewords(Job& job) {
    const Bank bank(job.content);
    const std::vector<Grid> lattices = MakeLattices(style, 100);
    InParallel(packs, [&](int pack) {
        const std::string name = PackName("Codewords", pack);
        // Seeding by the pack's name keeps its puzzles independent of the order in which the
        // parallel packs run.
        Random random(name);
        const std::vector<Grid> grids = FillPack(bank, lattices, random);
        DataFile file;
        // The copy is ciphered while grids keeps the answers, since both go into the file.
        std::vector<Grid> coded = grids;
        for (Grid& grid : coded) {
            std::string order(alphabet);
            random.Shuffle(order);
            file.AddFixed("ANSWERORDER", order);
            file.AddFixed("CLUELETTERS", GivenLetters(grid, random));
            // If order starts with QXA, then Q is shown as A, X as B and A as C; blocks stay
            // blocks.
            for (char& square : grid.squares) square = square == block ? block : alphabet[order.find(square)];
        }
        file.AddMap("ANSWERGRID", grids, packColumns);
        file.AddMap("BLANKGRID", coded, packColumns);
        AddPackTables(file, job, "Codewords", pack);
        job.Write(name, file);
    });
}

}  // namespace puzzlegen

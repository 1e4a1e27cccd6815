// Quotefalls and cryptograms, which share the sayings out between them.
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "puzzlegen/bank.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/prices.h"
#include "puzzlegen/sayings.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr int quotefallPacks = 11;
constexpr int cryptogramPacks = 10;
constexpr char noLetter = '&';
// With more, the game takes a fresh cryptogram for one that has been started.
constexpr int givenSquares = 3;

// Writes the saying as a grid, with the letters of each column jumbled above it for the solver to
// drop back into place.
void AddQuotefall(DataFile& file, const Saying& saying, Random& random) {
    std::vector<std::string> rows = Wrap(Upper(saying.text));
    // A short saying gets empty rows at the end, which the loop below fills with blocks.
    // ReadSayings has already refused sayings with too many rows, which this would cut.
    rows.resize(sayingRows);
    for (std::string& row : rows) {
        std::ranges::replace(row, ' ', block);
        row.resize(sayingColumns, block);
    }
    std::vector<std::string> jumble(sayingRows, std::string(sayingColumns, noLetter));
    for (size_t column = 0; column < sayingColumns; ++column) {
        std::string letters;
        // Letters leaves out blocks and punctuation, so only letters are jumbled.
        for (const std::string& row : rows) letters += Letters(row.substr(column, 1));
        random.Shuffle(letters);
        // Fills each column from the bottom: with 5 rows, three letters land in rows 4, 3 and 2,
        // and noLetter stays above them.
        for (size_t i = 0; i < letters.size(); ++i) jumble[sayingRows - 1 - i][column] = letters[i];
    }
    file.Add("AUTHOR", saying.author);
    for (const std::string& row : jumble) file.AddFixed("CLUELETTERS", row);
    for (const std::string& row : rows) file.AddFixed("ANSWERGRID", row);
}

void AddCryptogram(DataFile& file, const Saying& saying, Random& random) {
    // One square each of three of the commonest letters is given, as a capital.
    std::string text = Lower(saying.text);
    std::string letters = "etaoinsrhldcumfpgwybvkxjqz";
    // Stable, so letters of equal count keep the order of the string above and the choice is the
    // same on every machine.
    std::ranges::stable_sort(letters, std::greater(),
                             [&text](char c) { return std::ranges::count(text, c); });
    // Three of the five most frequent letters are given, so the choice varies between sayings.
    letters.resize(givenSquares + 2);
    random.Shuffle(letters);
    for (const char letter : letters.substr(0, givenSquares)) {
        // Only the first square of the letter becomes a capital; the rest stay for the solver.
        if (const size_t square = text.find(letter); square != text.npos) text[square] += 'A' - 'a';
    }

    std::array<int, alphabetSize> numbers{};
    // A shuffled run from 1 up, so no two letters share a number.
    std::iota(numbers.begin(), numbers.end(), 1);
    random.Shuffle(numbers);
    std::string codes;
    for (int i = 0; i < alphabetSize; ++i)
        codes += fmt::format("{}{:02},", static_cast<char>('A' + i), numbers[i]);

    file.AddFixed("PUZZLE", fmt::to_string(fmt::join(Wrap(text), "<br>")));
    file.AddFixed("CODES", codes);
    file.Add("REVEAL", saying.author + "<br><br>");
}

}  // namespace

void BuildSayings(Job& job) {
    std::vector<Saying> sayings = ReadSayings(job.content);
    WarnIfShort("sayings", sayings.size(), (quotefallPacks + cryptogramPacks) * packSize);
    // Sayings that keep their capitals in sentence case go to the front, where the quotefalls are
    // taken. Stable, so each part keeps the order of ReadSayings.
    std::ranges::stable_partition(sayings, SurvivesSentenceCase);
    // Capped, so that the iterators below stay in range when there are too few sayings.
    const size_t quotefalls = std::min<size_t>(sayings.size(), quotefallPacks * packSize);
    std::vector<Saying> rest(sayings.begin() + quotefalls, sayings.end());
    Random("cryptograms").Shuffle(rest);
    std::ranges::move(rest, sayings.begin() + quotefalls);

    // Shared by both calls of build: the cryptograms go on where the quotefalls stopped, so their
    // order matters. The remainder below starts the sayings over when they run out.
    size_t next = 0;
    const auto build = [&](const std::string& family, int packs, auto add) {
        for (int pack = 0; pack < packs; ++pack) {
            DataFile file;
            for (int puzzle = 0; puzzle < packSize; ++puzzle) {
                const Saying& saying = sayings[next++ % sayings.size()];
                // Seeded by the text, so a puzzle's jumble depends on its saying and not on its
                // place.
                Random random(saying.text);
                add(file, saying, random);
            }
            AddPackTables(file, job, family, pack);
            job.Write(PackName(family, pack), file);
        }
    };
    build("Quotefalls", quotefallPacks, AddQuotefall);
    build("Cryptograms", cryptogramPacks, AddCryptogram);
}

}  // namespace puzzlegen

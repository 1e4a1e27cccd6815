// Seven words: seven answers cut into twenty tiles, which go back together in only one way.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/prices.h"

namespace puzzlegen {

namespace {

constexpr int packs = 10;
constexpr size_t wordCount = 7;
constexpr size_t tileCount = 20;
constexpr size_t shortestTile = 2;
constexpr size_t longestTile = 4;
constexpr size_t mostTilesPerWord = 5;

using Words = std::vector<const Word*>;
using Tiles = std::vector<std::string>;

// Gives each further tile to the word whose tiles are longest.
std::optional<Tiles> Cut(const Words& words, Random& random) {
    // Two tiles for each word make 14 of the 20, and the loop below shares out the other six.
    std::vector<size_t> counts(wordCount, 2);
    const auto length = [&words](size_t i) { return words[i]->text.size(); };
    for (size_t total = 2 * wordCount; total < tileCount; ++total) {
        std::optional<size_t> best;
        for (size_t i = 0; i < wordCount; ++i) {
            // With tiles of at least two letters, five letters allow 5 / 2 = 2 tiles and nine
            // allow 4. Testing for equality is enough only because counts start at 2, so words
            // need at least four letters.
            if (counts[i] == std::min(mostTilesPerWord, length(i) / shortestTile)) continue;
            // Cross-multiplying compares letters per tile without rounding: 11 letters in 3 tiles
            // beat 7 in 2, as 22 > 21. A tie stays with the earlier word.
            if (!best || length(i) * counts[*best] > length(*best) * counts[i]) best = i;
        }
        if (!best) return std::nullopt;
        ++counts[*best];
    }
    Tiles tiles;
    for (size_t i = 0; i < wordCount; ++i) {
        std::vector<size_t> sizes(counts[i]);
        // Dealing the letters out in turn puts the larger sizes first: 11 letters in 3 tiles give
        // 4, 4, 3. The test of the first size therefore has to come before the shuffle.
        for (size_t letter = 0; letter < length(i); ++letter) ++sizes[letter % counts[i]];
        if (sizes.front() > longestTile) return std::nullopt;
        random.Shuffle(sizes);
        size_t start = 0;
        for (const size_t size : sizes)
            tiles.push_back(words[i]->text.substr(std::exchange(start, start + size), size));
    }
    return tiles;
}

// No tile is used up here, so one may recur within a spelling, and two equal tiles count as two
// ways. A tile that two of the words share thus rules out the whole set.
int Spellings(std::string_view rest, const Tiles& tiles) {
    if (rest.empty()) return 1;
    int count = 0;
    for (const std::string& tile : tiles)
        count += rest.starts_with(tile) ? Spellings(rest.substr(tile.size()), tiles) : 0;
    return count;
}

bool IsUnambiguous(const Words& words, const Tiles& tiles) {
    return std::ranges::all_of(words, [&](const Word* word) {
        const auto isRelated = [word](const Word* other) { return AreRelated(word->text, other->text); };
        return Spellings(word->text, tiles) == 1 && std::ranges::count_if(words, isRelated) == 1;
    });
}

// Takes the words of one puzzle off the end of the deck.
std::pair<Words, Tiles> Deal(Words& deck, Random& random) {
    while (true) {
        for (size_t i = 1; i <= wordCount; ++i)
            std::swap(deck[deck.size() - i], deck[random.Below(deck.size() - i)]);
        const Words words(deck.end() - wordCount, deck.end());
        std::optional<Tiles> tiles = Cut(words, random);
        if (!tiles || !IsUnambiguous(words, *tiles)) continue;
        deck.resize(deck.size() - wordCount);
        // Cut lists the tiles word by word in reading order, which would give the answers away.
        random.Shuffle(*tiles);
        return {words, *tiles};
    }
}

}  // namespace

void BuildSevenWords(Job& job) {
    const Bank bank(job.content);
    for (int pack = 0; pack < packs; ++pack) {
        const std::string name = PackName("SevenWords", pack);
        Random random(name);
        Words deck = bank.Select(5, 11, pack == 0 ? Level::Common : Level::Wider);
        // A pack takes half of this minimum, so Deal, which tries until a draw passes, still has
        // words to choose from at the last puzzle.
        if (deck.size() < 2 * wordCount * packSize)
            throw std::runtime_error("error: too few words for seven words");
        ClueDealer dealer(pack);
        DataFile file;
        for (int puzzle = 0; puzzle < packSize; ++puzzle) {
            const auto [words, tiles] = Deal(deck, random);
            for (const Word* word : words) {
                file.Add("CLUES", dealer.Next(*word, longestBriefClue));
                file.AddFixed("ANSWERS", word->text);
            }
            file.AddFixed("TILES", fmt::to_string(fmt::join(tiles, "*")));
        }
        AddPackTables(file, job, "SevenWords", pack);
        job.Write(name, file);
    }
}

}  // namespace puzzlegen

/*
 * Cuts a puzzle's tile string into twenty tiles, then searches for a way to spell all seven
 * answers with each tile used once. The search first lists spellings for each answer on its own,
 * then backtracks through those lists for a set that shares no tile. Tiles and result are kept in
 * the store for the puzzle last prepared, so the solving call must come before
 * SevenWordsGetTileUsedForWord.
 */
#include "data/store/seven_words.h"

#include <bitset>
#include <vector>

#include "data/store/lookup.h"
#include "data/store/store.h"
#include "data/text_utils.h"

namespace TextDataCreator {

namespace {

constexpr int fewestTilesInAWord = 2;
// Bounds the search: only the first six spellings found, in tile order, take part in the sharing
// out.
constexpr size_t mostSpellingsOfAWord = 6;
constexpr int noTile = -1;

using TileSet = std::bitset<sevenWordsTiles>;

// One way to join tiles into an answer.
struct Spelling {
    Store::WordTiles tiles{noTile, noTile, noTile, noTile, noTile, noTile};
    int length = 0;
    TileSet used;
};
using Spellings = std::array<std::vector<Spelling>, sevenWordsAnswers>;

template <typename Array>
auto Part(const Array& array, Packs pack) {
    return PackPart(array, PackFamily::SevenWords, pack);
}

std::string_view Answer(int puzzle, int word, Packs pack) {
    // The answers lie seven to a puzzle, so word 3 of puzzle 2 is entry 2 * 7 + 3 = 17.
    return At(Part(comp().SevenWordsAnswers, pack), puzzle * sevenWordsAnswers + word);
}

// Tries each unused tile that begins the remaining letters, then recurses on what is left. For
// STONE with tiles ST, STO, NE and ONE it finds ST + ONE and STO + NE. An empty answer gets no
// spelling, as it uses no tiles.
void FindSpellings(std::string_view rest, const Spelling& sofar, std::vector<Spelling>& found) {
    if (rest.empty()) {
        if (sofar.length >= fewestTilesInAWord) found.push_back(sofar);
        return;
    }
    // All six places are taken while letters remain; going on would write past the end of tiles.
    if (sofar.length == std::ssize(sofar.tiles)) return;
    for (int tile = 0; tile < sevenWordsTiles && found.size() < mostSpellingsOfAWord; ++tile) {
        const std::string_view letters = comp().sevenwordsegments[tile];
        // Any text starts with an empty string, so without the middle test an empty tile would
        // fill a place and spell nothing.
        if (sofar.used[tile] || letters.empty() || !rest.starts_with(letters)) continue;
        Spelling longer = sofar;
        longer.tiles[longer.length++] = tile;
        longer.used.set(tile);
        FindSpellings(rest.substr(letters.size()), longer, found);
    }
}

// Stores a spelling for this word and each one after it so that every tile is used once, if that can be done.
bool ShareOutTiles(const Spellings& spellings, int word, TileSet used) {
    if (word == sevenWordsAnswers) return used.all();
    for (const Spelling& spelling : spellings[word]) {
        if ((used & spelling.used).any() || !ShareOutTiles(spellings, word + 1, used | spelling.used))
            continue;
        // Written only as a successful search unwinds, so a failed branch leaves the stored tiles
        // untouched.
        comp().sevenwordswordtiles[word] = spelling.tiles;
        return true;
    }
    return false;
}

bool IsShown(int type, size_t position) {
    switch (type) {
        case PatternHidden: return false;
        case PatternFirstLetter: return position == 0;
        case PatternEveryOtherLetter: return position % 2 == 0;
        default: return true;
    }
}

}  // namespace

std::string GetSevenWordsGeneralClue(int puzzle, int word, Packs pack) {
    const auto clues = Part(comp().SevenWordsClues, pack);
    const int index = puzzle * sevenWordsAnswers + word;
    if (!Holds(clues, index)) return {};
    return std::string(clues[index]) + " (" + std::to_string(Answer(puzzle, word, pack).size()) + ")";
}

std::string GetSevenWordsGeneralAnswer(int puzzle, int word, int type, Packs pack) {
    std::string pattern(Answer(puzzle, word, pack));
    for (size_t position = 0; position < pattern.size(); ++position) {
        if (!IsShown(type, position)) pattern[position] = '-';
    }
    return pattern;
}

void MakeSevenWordGeneralTiles(int puzzle, Packs pack) {
    const auto tileStrings = Part(comp().SevenWordsTilesString, pack);
    // A puzzle outside the pack leaves the tiles of the one before in place.
    if (!Holds(tileStrings, puzzle)) return;
    std::string_view rest = tileStrings[puzzle];
    for (std::string_view& tile : comp().sevenwordsegments) tile = TextUtils::TakeField(rest, '*');
}

std::string GetSevenWordsTile(int tile) {
    return std::string(At(comp().sevenwordsegments, tile));
}

int DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(int puzzle, Packs pack) {
    MakeSevenWordGeneralTiles(puzzle, pack);
    Spellings spellings;
    for (int word = 0; word < sevenWordsAnswers; ++word)
        FindSpellings(Answer(puzzle, word, pack), {}, spellings[word]);
    if (ShareOutTiles(spellings, 0, {})) return sevenWordsTiles;

    // The hints still need tiles for each word that can be spelt at all.
    for (int word = 0; word < sevenWordsAnswers; ++word) {
        // These are chosen word by word, so two answers may claim the same tile here. A word with
        // no spelling gets -1 in all its places.
        comp().sevenwordswordtiles[word] =
            spellings[word].empty() ? Spelling{}.tiles : spellings[word].back().tiles;
    }
    return -1;
}

int SevenWordsGetTileUsedForWord(int word, int place) {
    const auto& words = comp().sevenwordswordtiles;
    // A word out of range falls back to the last answer's tiles, and a place out of range to -1.
    return At(At(words, word, words.back()), place, noTile);
}

}  // namespace TextDataCreator

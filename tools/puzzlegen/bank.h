// The clue bank, indexed for the filler. Which words it holds, and at what level, decides the grids; the
// wording of their clues does not.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace puzzlegen {

constexpr int shortestAnswer = 3;
constexpr int longestAnswer = 13;
constexpr int alphabetSize = 26;
constexpr size_t longestClue = 72;
// Every word has a clue this short, for the modes with little room.
constexpr size_t longestBriefClue = 28;

enum class Level { Easy, Common, Wider };

// One bit for each letter of the alphabet that the text holds.
uint32_t LetterSet(std::string_view text);

struct Word {
    std::string text;
    Level level = Level::Easy;
    std::vector<std::string> clues;
    uint32_t letters = 0;
};

// One bit for each word of the bank.
using WordSet = std::vector<uint64_t>;

class Bank {
public:
    // Reads content/clues, and throws on bad entries.
    explicit Bank(const std::string& content);

    // Sorted by length, then alphabetically. Unnamed words pad each length out to whole blocks of a WordSet.
    const std::vector<Word>& words() const { return all; }
    size_t size() const { return ids.size(); }
    // The index into words(), or -1.
    int Id(const std::string& text) const;
    const Word* Find(const std::string& text) const;
    std::vector<const Word*> Select(size_t shortest, size_t longest, Level hardest) const;

    // The words of one length lie in the blocks from FirstBlock(length) up to FirstBlock(length + 1).
    int FirstBlock(int length) const { return firstBlocks[length]; }
    const WordSet& WithLetter(int position, char letter) const { return byLetter[position][letter - 'A']; }
    const WordSet& UpTo(Level level) const { return byLevel[static_cast<int>(level)]; }

private:
    void BuildIndex();

    std::vector<Word> all;
    std::unordered_map<std::string, int> ids;
    std::array<int, longestAnswer + 2> firstBlocks{};
    std::array<std::array<WordSet, alphabetSize>, longestAnswer> byLetter;
    std::array<WordSet, 3> byLevel;
};

// Gives each word its clues in turn, passing over a clue that the puzzle shows already while the word has
// another. The clues are the bank's, which outlives the dealer.
class ClueDealer {
public:
    explicit ClueDealer(int firstTurn = 0) : firstTurn(firstTurn) {}
    const std::string& Next(const Word& word, size_t longest = longestClue);
    void StartPuzzle() { shown.clear(); }

private:
    int firstTurn = 0;
    std::unordered_map<const Word*, int> turns;
    std::set<std::string_view> shown;
};

}  // namespace puzzlegen

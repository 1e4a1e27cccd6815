/*
 * Reads the clue folders of the three levels into one list of words and indexes it with bit sets,
 * so that a filler can intersect whole sets instead of testing words. ReadWords checks the
 * entries, the Bank constructor lays them out by length in whole blocks, and BuildIndex then sets
 * the bits, which needs the final ids. ClueDealer works on the finished words and keeps its own
 * count of turns for each.
 */
#include "puzzlegen/bank.h"

#include <algorithm>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr size_t blockSize = 64;
constexpr std::pair<Level, const char*> levelFolders[] = {
    {Level::Easy, "/clues/easy"}, {Level::Common, "/clues/common"}, {Level::Wider, "/clues/wider"}};

// The map sorts the answers and finds one that is repeated, even across levels. No faulty bank
// gets out, as the faults are thrown before the return.
std::map<std::string, Word> ReadWords(const std::string& content) {
    std::map<std::string, Word> words;
    Faults faults;
    for (const auto& [level, folder] : levelFolders) {
        for (const Entry& entry : ReadFolder(content + folder)) {
            const std::string& text = entry.fields[0];
            if (!faults.Require(IsAnswer(text, shortestAnswer, longestAnswer), entry,
                                "an answer is 3 to 13 capitals")) {
                continue;
            }
            const Word word{text, level, {entry.fields.begin() + 1, entry.fields.end()}, LetterSet(text)};
            // Stays false for an entry without clues, so that is a fault too.
            bool brief = false;
            for (const std::string& clue : word.clues) {
                faults.Require(IsText(clue, longestClue), entry, "a clue is at most 72 ASCII characters");
                faults.Require(!HoldsWord(clue, text), entry, "the clue holds its answer");
                brief |= clue.size() <= longestBriefClue;
            }
            faults.Require(brief, entry, "one clue must have at most 28 characters");
            faults.Require(words.emplace(text, word).second, entry, "the answer is already in the bank");
        }
    }
    faults.ThrowIfAny();
    return words;
}

}  // namespace

// CAB gives 7, bits 0 to 2. A repeated letter adds nothing, and other characters are skipped.
uint32_t LetterSet(std::string_view text) {
    uint32_t letters = 0;
    for (const char c : text) letters |= IsCapital(c) ? 1u << (c - 'A') : 0;
    return letters;
}

Bank::Bank(const std::string& content) {
    const std::map<std::string, Word> words = ReadWords(content);
    for (int length = shortestAnswer; length <= longestAnswer; ++length) {
        for (const auto& [text, word] : words) {
            if (std::ssize(text) != length) continue;
            ids[text] = static_cast<int>(all.size());
            all.push_back(word);
        }
        // With 70 words of three letters, the next length starts at block 2, so the list grows to
        // 128 and the first word of four letters has id 128. The entry for the shortest length
        // keeps its initial 0.
        firstBlocks[length + 1] = static_cast<int>((all.size() + blockSize - 1) / blockSize);
        all.resize(firstBlocks[length + 1] * blockSize);
    }
    BuildIndex();
}

void Bank::BuildIndex() {
    const WordSet none(all.size() / blockSize);
    for (auto& sets : byLetter) sets.fill(none);
    byLevel.fill(none);
    // Walks the ids rather than the list, so the padding has no bit in any set.
    for (const auto& [text, id] : ids) {
        const auto add = [id = id](WordSet& set) { set[id / blockSize] |= uint64_t{1} << id % blockSize; };
        for (size_t position = 0; position < text.size(); ++position)
            add(byLetter[position][text[position] - 'A']);
        // The level sets are cumulative: an easy word enters all three, a wider one only the last.
        std::for_each(byLevel.begin() + static_cast<int>(all[id].level), byLevel.end(), add);
    }
}

int Bank::Id(const std::string& text) const {
    const auto found = ids.find(text);
    return found == ids.end() ? -1 : found->second;
}

const Word* Bank::Find(const std::string& text) const {
    const int id = Id(text);
    return id < 0 ? nullptr : &all[id];
}

// The shortest size must be at least 1, or the empty padding words are chosen too.
std::vector<const Word*> Bank::Select(size_t shortest, size_t longest, Level hardest) const {
    std::vector<const Word*> chosen;
    for (const Word& word : all) {
        if (word.text.size() >= shortest && word.text.size() <= longest && word.level <= hardest)
            chosen.push_back(&word);
    }
    return chosen;
}

// The word must have a clue within the given length, or the loop has no end; the bank ensures this
// from 28 characters up. With two clues, both shown already, tries 0 and 1 are refused and try 2
// repeats the first. Starting a new puzzle forgets the shown clues but not the turns.
const std::string& ClueDealer::Next(const Word& word, size_t longest) {
    int& turn = turns.try_emplace(&word, firstTurn).first->second;
    for (size_t tried = 0;; ++tried) {
        const std::string& clue = word.clues[turn++ % word.clues.size()];
        // Length is tested first, so that a clue too long to use is not marked as shown.
        if (clue.size() <= longest && (tried >= word.clues.size() || shown.insert(clue).second)) return clue;
    }
}

}  // namespace puzzlegen

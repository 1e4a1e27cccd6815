/*
 * Finds the dealt entries whose crossing letters also admit some other word. ReadDictionary joins
 * the word list and the bank's answers into a Dictionary, which keeps a bit set for each length,
 * position and letter. ReadReviewed loads the editors' verdicts, keyed by answer and clue.
 * FindAmbiguities merges equal dealt clues, asks the Dictionary what else fits each pattern, and
 * splits what the verdicts leave into related rivals and plain alternatives. Its results point
 * into the dealt clues that it was given.
 */
#include "puzzlegen/ambiguities.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <tuple>

#include "puzzlegen/output.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// The length limits matter beyond taste, as Dictionary uses a word's size as an index. A line with
// a capital, an apostrophe or a trailing carriage return is left out whole.
bool IsPlainLowerCase(std::string_view line) {
    return line.size() >= shortestAnswer && line.size() <= longestAnswer &&
           std::ranges::all_of(line, [](char c) { return c >= 'a' && c <= 'z'; });
}

// Word 70 is bit 6 of block 1. The set must already have that block.
void Add(WordSet& set, size_t id) {
    set[id / 64] |= uint64_t{1} << id % 64;
}

}  // namespace

// Sorting through a set gives a word that is in both the list and the bank one id, and makes ids
// alphabetical within each length. Words must be capitals of at most 13 letters, since both their
// size and their letters serve as array indices.
Dictionary::Dictionary(const std::vector<std::string>& words) {
    const std::set<std::string> sorted(words.begin(), words.end());
    for (const std::string& word : sorted) lengths[word.size()].words.push_back(word);
    for (OfOneLength& length : lengths) {
        // Rounded up to whole blocks: 65 words take two, and a length without words takes none.
        const WordSet none((length.words.size() + 63) / 64);
        length.all = none;
        length.byLetter.assign(longestAnswer, {});
        for (auto& sets : length.byLetter) sets.fill(none);
        for (size_t id = 0; id < length.words.size(); ++id) {
            Add(length.all, id);
            for (size_t position = 0; position < length.words[id].size(); ++position)
                Add(length.byLetter[position][length.words[id][position] - 'A'], id);
        }
    }
}

// Starts from every word of the length and strikes out those that lack a given letter, so a
// pattern without capitals returns them all but the answer.
std::vector<std::string> Dictionary::Matching(std::string_view crossings, std::string_view answer) const {
    if (crossings.size() >= lengths.size()) return {};
    const OfOneLength& length = lengths[crossings.size()];
    WordSet matching = length.all;
    for (size_t position = 0; position < crossings.size(); ++position) {
        if (!IsCapital(crossings[position])) continue;
        const WordSet& with = length.byLetter[position][crossings[position] - 'A'];
        for (size_t block = 0; block < matching.size(); ++block) matching[block] &= with[block];
    }
    std::vector<std::string> words;
    for (size_t block = 0; block < matching.size(); ++block) {
        // Clearing the lowest set bit each time visits the ids in rising order, which keeps the
        // result alphabetical.
        for (uint64_t bits = matching[block]; bits != 0; bits &= bits - 1) {
            const std::string& word = length.words[block * 64 + std::countr_zero(bits)];
            if (word != answer) words.push_back(word);
        }
    }
    return words;
}

Dictionary ReadDictionary(const Bank& bank) {
    std::vector<std::string> words;
    std::istringstream list(ReadFile(WORD_LIST));
    for (std::string line; std::getline(list, line);) {
        if (IsPlainLowerCase(line)) words.push_back(Upper(line));
    }
    for (const Word& word : bank.words()) {
        // The bank pads its lengths with nameless words, which are no answers.
        if (!word.text.empty()) words.push_back(word.text);
    }
    return Dictionary(words);
}

// Bad entries are gathered and reported together, so an editor sees them all in one run.
Reviewed ReadReviewed(const std::string& content) {
    Reviewed reviewed;
    Faults faults;
    const auto readWords = [&faults](const Entry& entry, size_t field, std::set<std::string>& words) {
        if (entry.fields[field] == "-") return;
        for (const std::string& word : Split(entry.fields[field], ' ')) {
            faults.Require(IsAnswer(word, shortestAnswer, longestAnswer), entry,
                           word + " is not a word of 3 to 13 capitals");
            words.insert(word);
        }
    };
    for (const Entry& entry : ReadFolder(content + "/reviewed")) {
        const auto& fields = entry.fields;
        // The field count is tested first, as the fields read below exist only if it holds.
        if (!faults.Require((fields.size() == 3 || fields.size() == 4) &&
                                IsAnswer(fields[0], shortestAnswer, longestAnswer),
                            entry,
                            "expected an answer, its clue, the words that the clue rules out and perhaps the "
                            "short-listed rivals judged"))
            continue;
        // Rows that repeat an answer and clue add to the same review.
        Review& review = reviewed[{fields[0], fields[1]}];
        readWords(entry, 2, review.ruledOut);
        if (fields.size() == 4) readWords(entry, 3, review.judged);
    }
    faults.ThrowIfAny();
    return reviewed;
}

std::vector<Ambiguity> FindAmbiguities(const std::vector<DealtClue>& dealt, const Dictionary& dictionary,
                                       const WordNet& wordNet, const Reviewed& reviewed) {
    // The keys are views into the dealt clues. The map's order, by answer, then crossings, then
    // clue, is the order of the result.
    std::map<std::tuple<std::string_view, std::string_view, std::string_view>, std::vector<const DealtClue*>>
        entries;
    for (const DealtClue& clue : dealt)
        entries[{clue.shown.answer, clue.shown.crossings, clue.shown.clue}].push_back(&clue);
    // Filled completely before the shares start, so that no element moves while they hold
    // references to it.
    std::vector<Ambiguity> all;
    for (const auto& [key, shown] : entries) {
        const auto& [answer, crossings, clue] = key;
        all.push_back({std::string(answer), std::string(crossings), std::string(clue), shown, {}, {}});
    }
    // Each share of the entries has a finder of its own, which learns the words that its share meets.
    constexpr int shares = 64;
    const Review none;
    InParallel(shares, [&](int share) {
        RivalFinder finder(wordNet);
        // Share 3 takes entries 3, 67, 131 and so on. No two shares meet the same entry, so
        // writing to it needs no lock.
        for (size_t i = share; i < all.size(); i += shares) {
            Ambiguity& ambiguity = all[i];
            const auto found = reviewed.find({ambiguity.answer, ambiguity.clue});
            const Review& review = found == reviewed.end() ? none : found->second;
            finder.Start(ambiguity.answer, ambiguity.clue);
            for (std::string& word : dictionary.Matching(ambiguity.crossings, ambiguity.answer)) {
                if (review.judged.contains(word)) continue;
                // A related word counts as a rival even if it is listed as ruled out. Only naming
                // it as judged takes it off the short list.
                if (const Relations relations = finder.Relate(word))
                    ambiguity.rivals.push_back({std::move(word), relations});
                else if (!review.ruledOut.contains(word))
                    ambiguity.alternatives.push_back(std::move(word));
            }
        }
    });
    std::erase_if(all, [](const Ambiguity& ambiguity) {
        return ambiguity.rivals.empty() && ambiguity.alternatives.empty();
    });
    return all;
}

}  // namespace puzzlegen

#include "puzzlegen/ambiguities.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <tuple>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

bool IsPlainLowerCase(std::string_view line) {
    return line.size() >= shortestAnswer && line.size() <= longestAnswer &&
           std::ranges::all_of(line, [](char c) { return c >= 'a' && c <= 'z'; });
}

void Add(WordSet& set, size_t id) {
    set[id / 64] |= uint64_t{1} << id % 64;
}

}  // namespace

Dictionary::Dictionary(const std::vector<std::string>& words) {
    const std::set<std::string> sorted(words.begin(), words.end());
    for (const std::string& word : sorted) lengths[word.size()].words.push_back(word);
    for (OfOneLength& length : lengths) {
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
        if (!word.text.empty()) words.push_back(word.text);
    }
    return Dictionary(words);
}

Reviewed ReadReviewed(const std::string& content) {
    Reviewed reviewed;
    Faults faults;
    for (const Entry& entry : ReadFolder(content + "/reviewed")) {
        const auto& fields = entry.fields;
        if (!faults.Require(fields.size() == 3 && IsAnswer(fields[0], shortestAnswer, longestAnswer), entry,
                            "expected an answer, its clue and the words that the clue rules out"))
            continue;
        std::set<std::string>& ruledOut = reviewed[{fields[0], fields[1]}];
        for (const std::string& word : Split(fields[2], ' ')) {
            faults.Require(IsAnswer(word, shortestAnswer, longestAnswer), entry,
                           word + " is not a word of 3 to 13 capitals");
            ruledOut.insert(word);
        }
    }
    faults.ThrowIfAny();
    return reviewed;
}

std::vector<Ambiguity> FindAmbiguities(const std::vector<ShownClue>& shown, const Dictionary& dictionary,
                                       const Reviewed& reviewed) {
    std::set<std::tuple<std::string_view, std::string_view, std::string_view>> entries;
    for (const ShownClue& clue : shown) entries.emplace(clue.answer, clue.clue, clue.crossings);
    std::map<CluedAnswer, std::set<std::string>> alternatives;
    for (const auto& [answer, clue, crossings] : entries) {
        const CluedAnswer key{std::string(answer), std::string(clue)};
        const auto ruledOut = reviewed.find(key);
        for (std::string& word : dictionary.Matching(crossings, answer)) {
            if (ruledOut == reviewed.end() || !ruledOut->second.contains(word))
                alternatives[key].insert(std::move(word));
        }
    }
    std::vector<Ambiguity> ambiguities;
    for (const auto& [key, words] : alternatives)
        ambiguities.push_back({key.first, key.second, {words.begin(), words.end()}});
    return ambiguities;
}

}  // namespace puzzlegen

#include "puzzlegen/stems.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "puzzlegen/bank.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// Derived words that only a prefix sets apart from their stem, as BOUND from REBOUND, are compared without it
// as well, when enough of the word is left.
constexpr std::string_view prefixes[] = {"un",  "dis", "mis", "re",   "in",    "im",
                                         "non", "de",  "pre", "over", "under", "out"};
constexpr size_t shortestUnprefixed = 4;

// A clue word and the answer that start alike over this many letters, and over all but the last few of the
// shorter, are taken for one stem: DETECT and DETECTIVE, SCIENCE and SCIENTIST, LINE and LINEAR.
constexpr size_t sharedStart = 4;
constexpr size_t freeEnding = 2;
// The parts of a compound, such as TREE and TOP of TREETOP.
constexpr size_t shortestPart = 3;

size_t CommonStart(std::string_view a, std::string_view b) {
    return std::ranges::mismatch(a, b).in1 - a.begin();
}

bool StartsAlike(std::string_view a, std::string_view b) {
    const size_t common = CommonStart(a, b);
    return common >= sharedStart && common + freeEnding >= std::min(a.size(), b.size());
}

// Whether one of the forms is the start or the end of the compound, the rest of which is a word too.
bool IsPartOf(const WordNet& wordNet, const std::set<std::string>& forms, const std::string& compound) {
    for (size_t split = shortestPart; split + shortestPart <= compound.size(); ++split) {
        const std::string start = compound.substr(0, split);
        const std::string end = compound.substr(split);
        if (wordNet.IsLemma(start) && wordNet.IsLemma(end) && (forms.contains(start) || forms.contains(end)))
            return true;
    }
    return false;
}

// The forms, and each of them without a prefix.
std::set<std::string> WithoutPrefixes(const std::set<std::string>& forms) {
    std::set<std::string> all = forms;
    for (const std::string& form : forms) {
        for (const std::string_view prefix : prefixes) {
            if (form.starts_with(prefix) && form.size() >= prefix.size() + shortestUnprefixed)
                all.insert(form.substr(prefix.size()));
        }
    }
    return all;
}

struct Clued {
    Entry entry;
    std::string answer;
    std::string text;
    // Words that the wordplay needs as they stand: the letters of an anagram, or the words that hide the
    // answer across their breaks.
    std::set<std::string> fodder;
};

void AddClues(std::vector<Clued>& clued, const Entry& entry, size_t firstClue) {
    for (size_t field = firstClue; field < entry.fields.size(); ++field)
        clued.push_back({entry, entry.fields[0], entry.fields[field], {}});
}

void ReadBank(std::vector<Clued>& clued, const std::string& content) {
    for (const char* level : {"easy", "common", "wider"}) {
        for (const Entry& entry : ReadFolder(content + "/clues/" + level)) AddClues(clued, entry, 1);
    }
}

void ReadThemes(std::vector<Clued>& clued, const std::string& content) {
    for (const Entry& entry : ReadFolder(content + "/themes")) {
        if (!entry.fields[0].starts_with('@')) AddClues(clued, entry, 1);
    }
}

void ReadCryptics(std::vector<Clued>& clued, const std::string& content) {
    for (const Entry& entry : ReadFolder(content + "/cryptic")) {
        if (entry.fields.size() != 6) continue;
        const std::string& kind = entry.fields[1];
        std::set<std::string> fodder;
        for (const std::string& word : WordsOf(entry.fields[2])) {
            // A hiding word that holds the whole answer on its own is no fodder but a form of the answer.
            const bool hidesAlone = Upper(word).find(entry.fields[0]) != std::string::npos;
            if (kind == "anagram" || (kind == "hidden" && !hidesAlone)) fodder.insert(word);
        }
        clued.push_back({entry, entry.fields[0], entry.fields[5], fodder});
    }
}

// Facts and missing-letters questions: the text, then the answer.
void ReadQuestions(std::vector<Clued>& clued, const std::string& folder) {
    for (const Entry& entry : ReadFolder(folder)) {
        if (entry.fields.size() >= 2) clued.push_back({entry, entry.fields[1], entry.fields[0], {}});
    }
}

using Cleared = std::set<std::pair<std::string, std::string>>;

Cleared ReadCleared(const std::string& content, Faults& faults) {
    Cleared cleared;
    for (const Entry& entry : ReadFolder(content + "/stems")) {
        if (faults.Require(
                entry.fields.size() == 3 && IsAnswer(entry.fields[0], shortestAnswer, longestAnswer), entry,
                "expected an answer, a clue word and the reason that it is not the stem"))
            cleared.insert({entry.fields[0], Lower(entry.fields[1])});
    }
    return cleared;
}

}  // namespace

std::string SharedStem(const WordNet& wordNet, const std::string& answer, const std::string& word) {
    const std::string lowerAnswer = Lower(answer);
    const std::set<std::string> answerForms = wordNet.EveryBase(lowerAnswer);
    const std::set<std::string> wordForms = wordNet.EveryBase(word);
    for (const std::string& form : wordForms) {
        if (answerForms.contains(form)) return "a form of the answer";
    }
    for (const std::string& form : WithoutPrefixes(wordForms)) {
        for (const std::string& answerForm : WithoutPrefixes(answerForms)) {
            if (StartsAlike(form, answerForm)) return "the answer's start";
        }
    }
    if (IsPartOf(wordNet, wordForms, lowerAnswer) || IsPartOf(wordNet, answerForms, word))
        return "a part of the answer";
    return "";
}

std::vector<std::string> WordsOf(std::string_view text) {
    std::string words = Lower(std::string(text));
    std::ranges::replace_if(
        words, [](char c) { return c < 'a' || c > 'z'; }, ' ');
    return Split(words, ' ');
}

size_t CheckStems(const std::string& content) {
    std::vector<Clued> clued;
    ReadBank(clued, content);
    ReadThemes(clued, content);
    ReadCryptics(clued, content);
    ReadQuestions(clued, content + "/facts");
    ReadQuestions(clued, content + "/missing_letters");
    Faults faults;
    const Cleared cleared = ReadCleared(content, faults);
    const WordNet& wordNet = InstalledWordNet();
    for (const Clued& clue : clued) {
        for (const std::string& word : WordsOf(clue.text)) {
            if (word.size() < 2 || clue.fodder.contains(word) || cleared.contains({clue.answer, word}))
                continue;
            const std::string stem = SharedStem(wordNet, clue.answer, word);
            faults.Require(stem.empty(), clue.entry,
                           fmt::format("{}: \"{}\" is {}, in \"{}\"", clue.answer, word, stem, clue.text));
        }
    }
    faults.ThrowIfAny();
    return clued.size();
}

}  // namespace puzzlegen

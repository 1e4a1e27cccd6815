#include "puzzlegen/stems.h"

#include <fmt/core.h>

#include <algorithm>

#include "puzzlegen/bank.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// WordNet's parts of speech, and their rules for detaching an inflection: the ending and what replaces it.
// The base must be a lemma of the same part of speech.
enum Part { Noun, Verb, Adjective, Adverb, partCount };
constexpr std::string_view partNames[partCount] = {"noun", "verb", "adj", "adv"};
struct Detachment {
    Part part = Noun;
    std::string_view ending;
    std::string_view replacement;
};
constexpr Detachment detachments[] = {
    {Noun, "s", ""},       {Noun, "ses", "s"},     {Noun, "xes", "x"},     {Noun, "zes", "z"},
    {Noun, "ches", "ch"},  {Noun, "shes", "sh"},   {Noun, "men", "man"},   {Noun, "ies", "y"},
    {Verb, "s", ""},       {Verb, "ies", "y"},     {Verb, "es", "e"},      {Verb, "es", ""},
    {Verb, "ed", "e"},     {Verb, "ed", ""},       {Verb, "ing", "e"},     {Verb, "ing", ""},
    {Adjective, "er", ""}, {Adjective, "est", ""}, {Adjective, "er", "e"}, {Adjective, "est", "e"}};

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

// The first field of each line of a WordNet file, except for the licence, whose lines start with a blank.
std::vector<std::vector<std::string>> ReadLines(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : Split(ReadFile(path), '\n')) {
        if (!line.starts_with(' ')) lines.push_back(Split(line, ' '));
    }
    return lines;
}

size_t CommonStart(std::string_view a, std::string_view b) {
    return std::ranges::mismatch(a, b).in1 - a.begin();
}

bool StartsAlike(std::string_view a, std::string_view b) {
    const size_t common = CommonStart(a, b);
    return common >= sharedStart && common + freeEnding >= std::min(a.size(), b.size());
}

// Whether one of the forms is the start or the end of the compound, the rest of which is a word too.
bool IsPartOf(const Morphology& morphology, const std::set<std::string>& forms, const std::string& compound) {
    for (size_t split = shortestPart; split + shortestPart <= compound.size(); ++split) {
        const std::string start = compound.substr(0, split);
        const std::string end = compound.substr(split);
        if (morphology.IsLemma(start) && morphology.IsLemma(end) &&
            (forms.contains(start) || forms.contains(end)))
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
        if (entry.fields.size() != 4) continue;
        const std::string& kind = entry.fields[1];
        std::set<std::string> fodder;
        for (const std::string& word : WordsOf(entry.fields[2])) {
            // A hiding word that holds the whole answer on its own is no fodder but a form of the answer.
            const bool hidesAlone = Upper(word).find(entry.fields[0]) != std::string::npos;
            if (kind == "anagram" || (kind == "hidden" && !hidesAlone)) fodder.insert(word);
        }
        clued.push_back({entry, entry.fields[0], entry.fields[3], fodder});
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

Morphology::Morphology(const std::string& folder) {
    for (int part = 0; part < partCount; ++part) {
        for (const auto& fields : ReadLines(fmt::format("{}/index.{}", folder, partNames[part]))) {
            lemmas[part].insert(fields[0]);
            anyLemma.insert(fields[0]);
        }
        for (const auto& fields : ReadLines(fmt::format("{}/{}.exc", folder, partNames[part]))) {
            auto& bases = exceptions[fields[0]];
            bases.insert(bases.end(), fields.begin() + 1, fields.end());
        }
    }
}

std::set<std::string> Morphology::Forms(const std::string& word) const {
    std::set<std::string> forms = {word};
    if (const auto found = exceptions.find(word); found != exceptions.end())
        forms.insert(found->second.begin(), found->second.end());
    for (const Detachment& rule : detachments) {
        if (word.size() <= rule.ending.size() || !word.ends_with(rule.ending)) continue;
        std::string base = word.substr(0, word.size() - rule.ending.size()) + std::string(rule.replacement);
        if (lemmas[rule.part].contains(base)) forms.insert(std::move(base));
    }
    return forms;
}

std::string SharedStem(const Morphology& morphology, const std::string& answer, const std::string& word) {
    const std::string lowerAnswer = Lower(answer);
    const std::set<std::string> answerForms = morphology.Forms(lowerAnswer);
    const std::set<std::string> wordForms = morphology.Forms(word);
    for (const std::string& form : wordForms) {
        if (answerForms.contains(form)) return "a form of the answer";
    }
    for (const std::string& form : WithoutPrefixes(wordForms)) {
        for (const std::string& answerForm : WithoutPrefixes(answerForms)) {
            if (StartsAlike(form, answerForm)) return "the answer's start";
        }
    }
    if (IsPartOf(morphology, wordForms, lowerAnswer) || IsPartOf(morphology, answerForms, word))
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
    const Morphology morphology(WORDNET_DIR);
    for (const Clued& clue : clued) {
        for (const std::string& word : WordsOf(clue.text)) {
            if (word.size() < 2 || clue.fodder.contains(word) || cleared.contains({clue.answer, word}))
                continue;
            const std::string stem = SharedStem(morphology, clue.answer, word);
            faults.Require(stem.empty(), clue.entry,
                           fmt::format("{}: \"{}\" is {}, in \"{}\"", clue.answer, word, stem, clue.text));
        }
    }
    faults.ThrowIfAny();
    return clued.size();
}

}  // namespace puzzlegen

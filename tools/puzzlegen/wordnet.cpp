/*
 * Loads a lexical database's text files and answers which base forms, senses and variant spellings
 * a word has. Each lemma of each part of speech is numbered by its position in `forms`, and the
 * other tables refer to it by that number. The constructor reads a part's index before its
 * definitions, because variants are recorded only between lemmas that Find already knows. A lookup
 * tries the word as it stands, then the irregular forms, then the endings that can be taken off.
 */
#include "puzzlegen/wordnet.h"

#include <algorithm>
#include <regex>
#include <span>
#include <stdexcept>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// In the order of PartOfSpeech, whose values index this table and `parts` alike.
constexpr const char* fileNames[partsOfSpeech] = {"noun", "verb", "adj", "adv"};
// A sense is its part of speech and its place in that part's data file.
constexpr int offsetBits = 28;

struct Detachment {
    std::string_view ending;
    std::string_view replacement;
};

// The inflections of each part of speech, in the order they are tried. Adverbs have none.
constexpr Detachment nounEndings[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                      {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// The order matters, since AddBaseForms stops at the first lemma it finds: "hoping" is tried as
// "hope" before "hop".
constexpr Detachment verbEndings[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                      {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment adjectiveEndings[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::span<const Detachment> EndingsOf(PartOfSpeech part) {
    switch (part) {
        case PartOfSpeech::Noun: return nounEndings;
        case PartOfSpeech::Verb: return verbEndings;
        case PartOfSpeech::Adjective: return adjectiveEndings;
        case PartOfSpeech::Adverb: return {};
    }
    return {};
}

// The word, which ends with the detachment's ending, with the replacement in its place.
std::string Detached(const std::string& word, const Detachment& detachment) {
    // "parties" with "ies" and "y" keeps 7 - 3 = 4 letters, "part", and becomes "party". The
    // ending must really be there, or the unsigned subtraction could wrap.
    return word.substr(0, word.size() - detachment.ending.size()) + std::string(detachment.replacement);
}

// The views point into `text`, which must outlive them. Empty lines are kept, but a newline at the
// very end adds none.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < line.size();) {
        const size_t end = std::min(line.find(' ', start), line.size());
        // A run of spaces gives no empty words, so positions in the result count real words only.
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

uint32_t Hexadecimal(std::string_view text) {
    return static_cast<uint32_t>(std::stoul(std::string(text), nullptr, 16));
}

// A lemma as a data file writes it: "Post" and "galore(ip)" are "post" and "galore".
std::string AsLemma(std::string_view written) {
    std::string lemma = Lower(std::string(written.substr(0, written.find('('))));
    std::ranges::replace(lemma, ' ', '_');
    return lemma;
}

}  // namespace

WordNet::WordNet(const std::string& folder) {
    for (int part = 0; part < partsOfSpeech; ++part) {
        const std::string name = fileNames[part];
        ReadIndex(PartOfSpeech(part), ReadFile(folder + "/index." + name));
        ReadExceptions(PartOfSpeech(part), ReadFile(folder + "/" + name + ".exc"));
        ReadVariants(PartOfSpeech(part), ReadFile(folder + "/data." + name));
    }
}

// A line is: lemma, part, the number of senses, the kinds of pointer, two counts, then the senses.
void WordNet::ReadIndex(PartOfSpeech part, const std::string& text) {
    for (const std::string_view line : Lines(text)) {
        // The licence notice at the head of WordNet's files is indented, and holds no lemmas.
        if (line.starts_with(' ')) continue;
        const std::vector<std::string_view> words = Words(line);
        if (words.size() < 4) continue;
        const size_t senses = std::stoul(std::string(words[2]));
        // Keeps the count back from the end, below, from reaching into the four leading words or
        // wrapping below zero.
        if (senses > words.size() - 4) throw std::runtime_error("bad index line: " + std::string(line));
        Form form{std::string(words[0]), {}};
        // The senses are the last words of the line, so counting from the end steps over the
        // pointer kinds, whose number varies: with 12 words and 3 senses, words 9 to 11 are read.
        // The part sits above the low 28 bits, which keeps equal offsets in different files apart:
        // verb (1) at offset 5 becomes 268435456 + 5.
        for (size_t i = words.size() - senses; i < words.size(); ++i)
            form.senses.push_back(static_cast<Sense>(part) << offsetBits | std::stoul(std::string(words[i])));
        std::ranges::sort(form.senses);
        // The number is the size of `forms` before the form is added, so this line must come
        // before the push, which also moves the lemma away. Should a lemma be listed twice in a
        // part, the first number stands.
        parts[static_cast<int>(part)].lemmas.emplace(form.lemma, static_cast<BaseForm>(forms.size()));
        forms.push_back(std::move(form));
    }
}

// A line is an irregular form and its base forms.
void WordNet::ReadExceptions(PartOfSpeech part, const std::string& text) {
    for (const std::string_view line : Lines(text)) {
        const std::vector<std::string_view> words = Words(line);
        if (words.size() < 2) continue;
        // The first line for a form creates an empty list, and a further line for the same form
        // adds to it.
        auto& bases = parts[static_cast<int>(part)].exceptions[std::string(words[0])];
        for (size_t i = 1; i < words.size(); ++i) bases.emplace_back(words[i]);
    }
}

// A definition may say "`het' is a dialectal variant of `heated'", or of a whole set "a variant of
// `burden'". A data line is: offset, file, kind, the number of lemmas in hexadecimal, each lemma and a
// number, ..., "|" and the definition.
void WordNet::ReadVariants(PartOfSpeech part, const std::string& text) {
    static const std::regex named("`([^`']+)' is [^`]*variant (?:of|for) `([^`']+)'");
    static const std::regex ofTheSet("(?:^|[^`])\\ba variant of `([^`']+)'");
    // Both patterns contain "variant", so a plain search for it spares the slower regular
    // expressions the other lines.
    for (size_t at = text.find("variant"); at != text.npos; at = text.find("variant", at + 1)) {
        // On the first line rfind finds nothing and returns npos, which wraps to 0 when 1 is
        // added.
        const size_t start = text.rfind('\n', at) + 1;
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(start, end - start);
        // Going on from the end of the line handles it once, however often it says "variant". This
        // comes before each `continue` below, so that they move on too.
        at = end;
        const size_t definition = line.find(" | ");
        if (definition == line.npos) continue;
        const std::string gloss = line.substr(definition);
        // A pair counts only if both names are lemmas of this part. It is stored both ways round,
        // so that AreVariants gives the same answer whichever lemma comes first.
        const auto add = [&](const std::string& a, const std::string& b) {
            const BaseForm* first = Find(part, AsLemma(a));
            const BaseForm* second = Find(part, AsLemma(b));
            if (!first || !second) return;
            variants.emplace(*first, *second);
            variants.emplace(*second, *first);
        };
        std::smatch match;
        if (std::regex_search(gloss, match, named)) {
            add(match[1], match[2]);
        } else if (std::regex_search(gloss, match, ofTheSet)) {
            const std::vector<std::string_view> words = Words(std::string_view(line).substr(0, definition));
            if (words.size() < 4) continue;
            // A count of "0b" is 11 lemmas, at words 4, 6 and so on up to 24, with a number after
            // each. The loop also stops at the end of the words, should the count promise more
            // than the line holds.
            const size_t count = Hexadecimal(words[3]);
            for (size_t i = 0; i < count && 4 + 2 * i < words.size(); ++i)
                add(std::string(words[4 + 2 * i]), match[1]);
        }
    }
}

// Null when the part has no such lemma; otherwise a pointer to the number held in the map.
const WordNet::BaseForm* WordNet::Find(PartOfSpeech part, const std::string& lemma) const {
    const auto& lemmas = parts[static_cast<int>(part)].lemmas;
    const auto found = lemmas.find(lemma);
    return found == lemmas.end() ? nullptr : &found->second;
}

void WordNet::AddBaseForms(PartOfSpeech part, const std::string& word, std::vector<BaseForm>& found) const {
    const auto add = [&](const std::string& lemma) {
        if (const BaseForm* form = Find(part, lemma)) found.push_back(*form);
    };
    add(word);
    const auto& exceptions = parts[static_cast<int>(part)].exceptions;
    // A listed form ends the search even if none of its bases is a lemma, so the endings are not
    // tried on irregular words.
    if (const auto listed = exceptions.find(word); listed != exceptions.end()) {
        for (const std::string& base : listed->second) add(base);
        return;
    }
    // A noun ending in "ss" is no plural, and "as" or "is" is too short to be one.
    if (part == PartOfSpeech::Noun && (word.ends_with("ss") || word.size() <= 2)) return;
    // "glasses" first loses its "s"; if "glasse" is no lemma, the loop goes on to "ses" and finds
    // "glass".
    for (const Detachment& detachment : EndingsOf(part)) {
        if (!word.ends_with(detachment.ending)) continue;
        const std::string base = Detached(word, detachment);
        if (base == word || !Find(part, base)) continue;
        add(base);
        return;
    }
}

std::vector<WordNet::BaseForm> WordNet::BaseForms(std::string_view word) const {
    std::string lemma = Lower(std::string(word));
    std::ranges::replace(lemma, ' ', '_');
    std::vector<BaseForm> found;
    for (int part = 0; part < partsOfSpeech; ++part) AddBaseForms(PartOfSpeech(part), lemma, found);
    // One form can be found twice, by an exception list that repeats a base, for instance.
    // `unique` drops only neighbours, hence the sort.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool WordNet::IsLemma(const std::string& word) const {
    return std::ranges::any_of(parts, [&word](const OfOnePart& part) { return part.lemmas.contains(word); });
}

std::set<std::string> WordNet::EveryBase(const std::string& word) const {
    std::set<std::string> bases = {word};
    for (int part = 0; part < partsOfSpeech; ++part) {
        const auto& exceptions = parts[part].exceptions;
        if (const auto listed = exceptions.find(word); listed != exceptions.end())
            bases.insert(listed->second.begin(), listed->second.end());
        // Unlike AddBaseForms, this does not stop at a hit, so "hoping" can give both "hope" and
        // "hop".
        for (const Detachment& detachment : EndingsOf(PartOfSpeech(part))) {
            // A word no longer than the ending is passed over: the rule for "men" does not turn
            // "men" itself into "man", though an exception list may.
            if (word.size() <= detachment.ending.size() || !word.ends_with(detachment.ending)) continue;
            std::string base = Detached(word, detachment);
            if (Find(PartOfSpeech(part), base)) bases.insert(std::move(base));
        }
    }
    return bases;
}

std::vector<WordNet::Sense> WordNet::Senses(std::string_view word) const {
    std::vector<Sense> senses;
    for (const BaseForm form : BaseForms(word)) {
        // A base found in one part is looked up in all four, so "ran", known only as a verb form,
        // also brings the senses of the noun "run". Where two parts give the same lemma, its
        // senses are copied twice, and the duplicates go below.
        for (int part = 0; part < partsOfSpeech; ++part) {
            if (const BaseForm* same = Find(PartOfSpeech(part), forms[form].lemma))
                std::ranges::copy(SensesOf(*same), std::back_inserter(senses));
        }
    }
    std::ranges::sort(senses);
    senses.erase(std::unique(senses.begin(), senses.end()), senses.end());
    return senses;
}

const WordNet& InstalledWordNet() {
    // Read on the first call and kept until the program ends. C++ initialises a local static once,
    // even when several threads arrive together.
    static const WordNet wordNet(WORDNET_DIR);
    return wordNet;
}

}  // namespace puzzlegen

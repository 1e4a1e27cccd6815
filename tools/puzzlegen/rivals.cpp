/*
 * Tells how a rival word could be mistaken for an answer, by comparing base forms and senses from
 * WordNet. Start fixes the answer and clue, and Relate then tests one rival after another against
 * them, so Start has to come first: until then the pointers that Relate follows are null.
 * ClueTerms turns a clue into the words and phrases to look up. Lookups are kept in two maps that
 * grow with use and are shared by all later answers.
 */
#include "puzzlegen/rivals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// In the order of the bits of Relation, since RelationNames pairs entry n with bit 1 << n.
constexpr std::array<std::string_view, relationKinds> relationNames = {"form", "spelling", "synonym", "clue"};
// WordNet knows few phrases longer than this.
constexpr size_t longestRun = 4;

// Words that carry no sense of their own in a clue of several.
constexpr std::string_view littleWords[] = {
    "a",    "an",    "and", "are", "as",   "at",    "be",   "but",  "by",  "for",   "from",
    "her",  "his",   "if",  "in",  "into", "is",    "it",   "its",  "my",  "no",    "nor",
    "not",  "of",    "on",  "or",  "our",  "so",    "than", "that", "the", "their", "these",
    "this", "those", "to",  "was", "were", "which", "who",  "with", "your"};

// Walks both lists in step, so both must be sorted ascending. For {2, 5, 9} and {3, 5} it passes
// 2, then 3, and meets at 5; unsorted input could step past a match.
bool Shares(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i == *j) return true;
        *i < *j ? ++i : ++j;
    }
    return false;
}

// One letter changed, or two neighbours swapped: SCALLOP and SCOLLOP, CENTRE and CENTER.
bool DifferSlightly(std::string_view a, std::string_view b) {
    // Reads b at every index of a, so b must be at least as long. CENTRE and CENTER differ at 4
    // and 5, neighbours whose letters match crosswise.
    std::vector<size_t> apart;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) apart.push_back(i);
    }
    return apart.size() == 1 || (apart.size() == 2 && apart[1] == apart[0] + 1 &&
                                 a[apart[0]] == b[apart[1]] && a[apart[1]] == b[apart[0]]);
}

bool IsWordLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == '\'' || c == '-';
}

// Lower case, without quotes around them or a possessive "'s".
std::vector<std::string> Tokens(std::string_view clue) {
    std::vector<std::string> tokens;
    const std::string lower = Lower(std::string(clue));
    for (size_t start = 0; start < lower.size();) {
        const auto end = std::find_if_not(lower.begin() + start, lower.end(), IsWordLetter) - lower.begin();
        std::string token = lower.substr(start, end - start);
        // The possessive goes before the trimming of quotes and hyphens, so "dog's" becomes "dog".
        if (token.ends_with("'s")) token.resize(token.size() - 2);
        const size_t first = token.find_first_not_of("'-");
        // Two separators in a row, as in a comma and a blank, give an empty token, which is
        // dropped here with tokens of bare hyphens or quotes.
        if (first != token.npos)
            tokens.push_back(token.substr(first, token.find_last_not_of("'-") - first + 1));
        start = end + 1;
    }
    return tokens;
}

// Needs a count of at least 1, as the first token is read unconditionally.
std::string Joined(const std::vector<std::string>& tokens, size_t first, size_t count) {
    std::string run = tokens[first];
    for (size_t i = first + 1; i < first + count; ++i) run += '_' + tokens[i];
    return run;
}

}  // namespace

std::string RelationNames(Relations relations) {
    std::vector<std::string_view> names;
    for (int kind = 0; kind < relationKinds; ++kind) {
        if (relations & 1 << kind) names.push_back(relationNames[kind]);
    }
    return fmt::format("{}", fmt::join(names, "+"));
}

std::vector<std::string> ClueTerms(const WordNet& wordNet, std::string_view clue) {
    const std::vector<std::string> tokens = Tokens(clue);
    std::vector<std::string> terms;
    for (const std::string& token : tokens) {
        // A clue of one word keeps it even if it is little, or it would have no terms at all.
        if (tokens.size() > 1 && std::ranges::find(littleWords, token) != std::end(littleWords)) continue;
        terms.push_back(token);
        // A hyphenated word is looked up whole and in parts: "well-known", "well" and "known".
        if (token.find('-') != token.npos) std::ranges::move(Split(token, '-'), std::back_inserter(terms));
    }
    // The base forms that differ from the token itself, since the unchanged run is already among
    // the terms.
    const auto lemmas = [&](const std::string& token) {
        std::vector<std::string> found;
        for (const WordNet::BaseForm form : wordNet.BaseForms(token)) {
            if (wordNet.Lemma(form) != token) found.emplace_back(wordNet.Lemma(form));
        }
        return found;
    };
    for (size_t first = 0; first < tokens.size(); ++first) {
        for (size_t count = 2; first + count <= tokens.size(); ++count) {
            // Runs stop at four words, except the whole clue: a clue of six words gives its runs
            // of two to four, and all six together.
            if (count > longestRun && !(first == 0 && count == tokens.size())) continue;
            const std::string run = Joined(tokens, first, count);
            terms.push_back(run);
            const std::string rest = Joined(tokens, first + 1, count - 1);
            // Only one end is varied at a time. If "kick" is a base form of "kicked", "kicked the
            // bucket" also gives "kick_the_bucket"; likewise "hot dogs" can give "hot_dog". Little
            // words stay in runs, since phrases need them.
            for (const std::string& lemma : lemmas(tokens[first])) terms.push_back(lemma + '_' + rest);
            const std::string start = Joined(tokens, first, count - 1);
            for (const std::string& lemma : lemmas(tokens[first + count - 1]))
                terms.push_back(start + '_' + lemma);
        }
    }
    return terms;
}

// The pointers lead into the two maps. An unordered_map keeps its elements in place when it grows,
// so they stay valid while Relate adds rivals; erasing entries would break that.
void RivalFinder::Start(const std::string& newAnswer, const std::string& clue) {
    answer = newAnswer;
    theAnswer = &Of(answer);
    theClue = &SensesOfClue(clue);
}

Relations RivalFinder::Relate(const std::string& rival) {
    const Known& theRival = Of(rival);
    if (theRival.forms.empty()) return 0;
    Relations relations = 0;
    // The first of these three tests that holds decides, so a rival gets at most one of Form,
    // Spelling and Synonym. ClueSense is tested separately and can join any of them.
    if (Shares(theAnswer->forms, theRival.forms))
        relations |= Form;
    else if (AreVariants(*theAnswer, theRival))
        relations |= Spelling;
    else if (Shares(theAnswer->senses, theRival.senses))
        relations |= DifferSlightly(answer, rival) ? Spelling : Synonym;
    if (Shares(*theClue, theRival.senses)) relations |= ClueSense;
    return relations;
}

const RivalFinder::Known& RivalFinder::Of(const std::string& word) {
    const auto found = words.find(word);
    if (found != words.end()) return found->second;
    return words.emplace(word, Known{wordNet.BaseForms(word), wordNet.Senses(word)}).first->second;
}

const std::vector<WordNet::Sense>& RivalFinder::SensesOfClue(const std::string& clue) {
    const auto found = clues.find(clue);
    if (found != clues.end()) return found->second;
    std::vector<WordNet::Sense> senses;
    for (const std::string& term : ClueTerms(wordNet, clue))
        std::ranges::copy(wordNet.Senses(term), std::back_inserter(senses));
    // The sorting serves twice: unique removes only neighbouring repeats, and Shares needs
    // ascending order.
    std::ranges::sort(senses);
    senses.erase(std::unique(senses.begin(), senses.end()), senses.end());
    return clues.emplace(clue, std::move(senses)).first->second;
}

bool RivalFinder::AreVariants(const Known& a, const Known& b) const {
    for (const WordNet::BaseForm first : a.forms) {
        for (const WordNet::BaseForm second : b.forms) {
            if (wordNet.AreVariants(first, second)) return true;
        }
    }
    return false;
}

}  // namespace puzzlegen

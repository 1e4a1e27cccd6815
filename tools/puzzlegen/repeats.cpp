/*
 * Counts how often the dealt clues repeat and reports those past a limit. FindRepeatGroups tallies
 * uses for each answer and wording, joins wordings that AreAlike finds close, and keeps the groups
 * whose Excess is above 0. FindCrypticRepeats works apart from this on the cryptic family, where
 * only an identical answer and clue count as a repeat.
 */
#include "puzzlegen/repeats.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr size_t longestShortClue = 4;

struct Counted {
    Family family;
    bool giantOrTower;
};

// A family absent from this table is skipped by FindRepeatGroups, so a new crossword family counts
// only once it is listed here.
constexpr Counted counted[] = {{Family::Giant, true},    {Family::Tower, true},
                               {Family::Diamond, false}, {Family::Themed, false},
                               {Family::Climber, false}, {Family::CrypticSimple, false}};

// Word by word: the fewest words changed, added or dropped.
size_t WordDistance(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // One row of the edit-distance table is enough: after round i, row[j] is the distance between
    // the first i words of a and the first j words of b.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous round's value up and to the left, which the writes to row would
        // otherwise destroy.
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t changed = diagonal + (a[i - 1] != b[j - 1]);
            diagonal = row[j];
            row[j] = std::min({changed, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

struct Uses {
    int giantsAndTowers = 0;
    int all = 0;
};

// The clues of one answer, with their uses, in the order first shown.
using AnswerClues = std::vector<std::pair<std::string, Uses>>;

// Follows parents to the group's representative, pointing entries nearer to it on the way so that
// later walks are shorter.
size_t Root(std::vector<size_t>& parents, size_t i) {
    while (parents[i] != i) i = parents[i] = parents[parents[i]];
    return i;
}

// Union-find over all pairs of clues. If A is like B and B is like C, all three share a root even
// when A and C are not alike.
std::vector<RepeatGroup> Group(const std::string& answer, const AnswerClues& clues) {
    std::vector<size_t> parents(clues.size());
    std::iota(parents.begin(), parents.end(), 0);
    for (size_t i = 0; i < clues.size(); ++i) {
        for (size_t j = i + 1; j < clues.size(); ++j) {
            if (AreAlike(clues[i].first, clues[j].first)) parents[Root(parents, j)] = Root(parents, i);
        }
    }
    std::map<size_t, RepeatGroup> groups;
    for (size_t i = 0; i < clues.size(); ++i) {
        // Clues are visited in their original order, so each group lists them by first use.
        RepeatGroup& group = groups[Root(parents, i)];
        group.answer = answer;
        group.clues.push_back(clues[i].first);
        group.usesInGiantsAndTowers += clues[i].second.giantsAndTowers;
        group.usesInAll += clues[i].second.all;
    }
    std::vector<RepeatGroup> list;
    for (auto& [root, group] : groups) list.push_back(std::move(group));
    return list;
}

}  // namespace

std::vector<std::string> ClueWords(std::string_view clue) {
    std::string plain;
    for (const char c : clue) {
        // Punctuation vanishes without leaving a gap: "It's" becomes "its" and "well-known"
        // becomes one word.
        if (std::isalnum(static_cast<unsigned char>(c)))
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c == ' ')
            plain += c;
    }
    return Split(plain, ' ');
}

bool AreAlike(std::string_view a, std::string_view b) {
    const std::vector<std::string> first = ClueWords(a);
    const std::vector<std::string> second = ClueWords(b);
    const size_t longer = std::max(first.size(), second.size());
    const size_t distance = WordDistance(first, second);
    // The second test demands a word in common. "Large dog" and "Large hound" are 1 apart with 2
    // words, so alike; "Unwell" and "Poorly" are 1 apart with 1 word, so not.
    return distance <= (longer <= longestShortClue ? 1 : 2) && distance < longer;
}

int RepeatGroup::Excess() const {
    // With 15 uses in giants and towers and 18 in all, this is max(3, -2) = 3. A negative result
    // is the room left under the nearer limit.
    return std::max(usesInGiantsAndTowers - mostUsesInGiantsAndTowers, usesInAll - mostUsesInAllCrosswords);
}

std::vector<RepeatGroup> FindRepeatGroups(const std::vector<DealtClue>& dealt) {
    std::map<std::string, AnswerClues> byAnswer;
    for (const DealtClue& clue : dealt) {
        const auto family = std::ranges::find(counted, clue.family, &Counted::family);
        if (family == std::end(counted)) continue;
        AnswerClues& clues = byAnswer[clue.shown.answer];
        auto found = std::ranges::find(clues, clue.shown.clue, &AnswerClues::value_type::first);
        // insert may move the vector's storage, so found is taken from its result.
        if (found == clues.end()) found = clues.insert(clues.end(), {clue.shown.clue, {}});
        found->second.giantsAndTowers += family->giantOrTower;
        ++found->second.all;
    }
    std::vector<RepeatGroup> past;
    for (const auto& [answer, clues] : byAnswer) {
        for (RepeatGroup& group : Group(answer, clues)) {
            if (group.Excess() > 0) past.push_back(std::move(group));
        }
    }
    // Stable, so groups with equal excess stay in order of answer.
    std::ranges::stable_sort(past, std::greater{}, &RepeatGroup::Excess);
    return past;
}

std::vector<CrypticRepeat> FindCrypticRepeats(const std::vector<DealtClue>& dealt) {
    std::map<std::pair<std::string, std::string>, int> uses;
    for (const DealtClue& clue : dealt) {
        if (clue.family == Family::Cryptic) ++uses[{clue.shown.answer, clue.shown.clue}];
    }
    std::vector<CrypticRepeat> repeats;
    for (const auto& [key, count] : uses) {
        if (count > 1) repeats.push_back({key.first, key.second, count});
    }
    std::ranges::stable_sort(repeats, std::greater{}, &CrypticRepeat::uses);
    return repeats;
}

}  // namespace puzzlegen

/*
 * Judges whether a cryptic clue's wordplay gives its answer, and describes the first fault it
 * meets. ReadIndicators loads the listed phrases by use, and WordplayFault wraps one clue in a
 * Reading and sends it through a chain of checks, each giving a message or nothing. The letters
 * are tested first. DefinitionFault must then run before the later checks, because it splits the
 * definition from the wordplay that they read. Anagrams and hidden answers must account for each
 * word of the wordplay, while a double definition leaves the chain early.
 */
#include "puzzlegen/cryptic_wordplay.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

using Words = std::vector<std::string>;
using Uses = std::vector<std::string_view>;

// The uses named in the checks below must be spelt as they are here, since ReadIndicators turns
// down a row with any other. "link" is no indicator: its phrases may stand between a definition
// and its wordplay.
constexpr std::string_view knownUses[] = {
    "anagram",   "hidden-before", "hidden-after",  "reversal",        "container",
    "insertion", "deletion-head", "deletion-tail", "deletion-middle", "deletion-letter",
    "charade",   "charade-after", "link"};

// They read as "and", "despite" or a charade's order, so they join no definition to its wordplay.
constexpr std::string_view notLinks[] = {"yet", "but", "on", "though", "although"};

// They cannot open a definition on its inner side: "and told fibs" hides a link that no strict editor passes.
constexpr std::string_view joiningWords[] = {"and", "but", "yet", "when", "while"};
// Definitions that are themselves a joining phrase.
constexpr std::string_view joiningDefinitions[] = {"and not"};

constexpr std::string_view none = "-";

// Lower-case words, with blanks, hyphens and punctuation between them; an apostrophe stays in its word.
Words ClueWords(std::string_view text) {
    // Starting with one empty word keeps back() valid, and a new word is begun only after a
    // non-empty one, so a run of separators adds none. "The dogs' well-kept" gives the, dogs, well
    // and kept.
    Words words(1);
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'')
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    // An apostrophe at a word's edge is a quotation mark or a plural's.
    for (std::string& word : words) {
        while (word.starts_with('\'')) word.erase(0, 1);
        while (word.ends_with('\'')) word.pop_back();
    }
    std::erase(words, std::string());
    return words;
}

struct Span {
    size_t start = 0;
    size_t size = 0;

    size_t End() const { return start + size; }
};

// Gives the first run that matches. An empty part is refused beforehand, because std::search would
// report it as found at the start.
std::optional<Span> Find(std::span<const std::string> words, const Words& part) {
    if (part.empty()) return std::nullopt;
    const auto found = std::search(words.begin(), words.end(), part.begin(), part.end());
    if (found == words.end()) return std::nullopt;
    return Span{static_cast<size_t>(found - words.begin()), part.size()};
}

// The uses of the listed phrases that the words split into, longest phrases first; nothing if they do not.
std::optional<std::set<std::string_view>> SplitInto(std::span<const std::string> words,
                                                    const Indicators& indicators, Uses allowed) {
    // An empty run succeeds with no uses, which ends the recursion and also lets a clue have no
    // link at all.
    if (words.empty()) return std::set<std::string_view>{};
    // If the words after the longest phrase do not split, shorter first phrases are tried, so a
    // long match cannot block a good split. When "turned back" is not listed but "turned" and
    // "back" are, the pair still passes. A phrase listed under several allowed uses counts for the
    // first of them in the order given.
    for (size_t size = words.size(); size > 0; --size) {
        const Words phrase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(size));
        for (const std::string_view use : allowed) {
            const auto listed = indicators.find(use);
            if (listed == indicators.end() || !listed->second.contains(phrase)) continue;
            if (auto rest = SplitInto(words.subspan(size), indicators, allowed)) {
                rest->insert(use);
                return rest;
            }
        }
    }
    return std::nullopt;
}

// The same letters in the same order are no anagram, so an answer that is its own fodder fails.
bool IsPermutation(const std::string& fodder, const std::string& answer) {
    return fodder != answer && std::ranges::is_permutation(fodder, answer);
}

// The fodder "TRAIN" drops one letter; "PLAIN-P" drops the letters after the dash, wherever they stand. Gives
// the uses of the indicators that may say so, none if the answer is not left.
Uses DeletionUses(const std::string& fodder, const std::string& answer) {
    const size_t dash = fodder.find('-');
    const std::string longer = Letters(fodder.substr(0, dash));
    const std::string dropped = dash == std::string::npos ? "" : Letters(fodder.substr(dash + 1));
    // With no letters after a dash, exactly one letter goes. The loop tries each place for the
    // cut, and runs only when the lengths differ by just that much.
    const size_t length = dropped.empty() ? 1 : dropped.size();
    Uses uses;
    for (size_t i = 0; i + length <= longer.size() && longer.size() == answer.size() + length; ++i) {
        if (!dropped.empty() && longer.compare(i, length, dropped) != 0) continue;
        if (std::string(longer).erase(i, length) != answer) continue;
        // TRAIN for RAIN matches at i = 0 and gives deletion-head. TRAIN for TAIN matches at i =
        // 1, neither an end nor the middle, so it gives nothing unless the fodder is written
        // TRAIN-R, which gives deletion-letter.
        if (!dropped.empty()) uses.push_back("deletion-letter");
        if (i == 0) uses.push_back("deletion-head");
        if (i + length == longer.size()) uses.push_back("deletion-tail");
        // When one letter goes, either middle letter of an even length counts: of six letters, i =
        // 2 meets the first test and i = 3 the second. Of five letters, both tests pick i = 2.
        if (i + 1 == (longer.size() + 1) / 2 || i == longer.size() / 2) uses.push_back("deletion-middle");
    }
    return uses;
}

// ATTITUDES less its S defines ATTITUDE twice, as its plural: a form of the answer is no wordplay.
bool IsAFormOf(const std::string& longer, const std::string& answer) {
    // D alone counts only after an E: BAKED is a form of BAKE, but BOARD is not taken for a form
    // of BOAR.
    constexpr std::string_view endings[] = {"S", "ES", "D", "ED", "ING"};
    const auto adds = [&](std::string_view ending) {
        const bool afterE = ending == "D" && answer.ends_with('E');
        return (ending != "D" || afterE) && longer == answer + std::string(ending);
    };
    return std::ranges::any_of(endings, adds);
}

std::string Joined(std::span<const std::string> parts) {
    std::string letters;
    for (const std::string& part : parts) letters += Letters(part);
    return letters;
}

// The wordplay is a view into this object's own clue, so a Reading is handed on by reference; in a
// copy the view would still point at the first one's words. It stays empty until DefinitionFault
// sets it, or WordplayFault for a double definition.
struct Reading {
    const Wordplay& play;
    const Indicators& indicators;
    Words clue = ClueWords(play.clue);
    Words fodder = ClueWords(play.fodder);
    Words indicator = play.indicator == none ? Words{} : ClueWords(play.indicator);
    // The clue's words but the definition's.
    std::span<const std::string> wordplay{};
    // Whether the definition ends the clue.
    bool definitionLast = false;
};

// Tests the letters before the clue is divided. Charades pass through, because the order of their
// parts depends on the indicator, which KindFault reads first.
std::optional<std::string> PartsFault(const Reading& reading) {
    const Wordplay& play = reading.play;
    const std::string letters = Letters(play.fodder);
    const std::string& answer = play.answer;
    const auto wrong = [&] { return fmt::format("the {} does not give {}", play.kind, answer); };
    if (play.kind == "anagram" && !IsPermutation(letters, answer)) return wrong();
    if (play.kind == "hidden" && (letters == answer || letters.find(answer) == letters.npos)) return wrong();
    if (play.kind == "reversal" && std::string(letters.rbegin(), letters.rend()) != answer) return wrong();
    if (play.kind == "container" || play.kind == "insertion") {
        // Something must stand before, inside and after the brackets. P(IN)T for PINT has open =
        // 1, close = 4 and size 6, and passes; PIN(T) has nothing after its bracket and fails.
        const size_t open = play.fodder.find('(');
        const size_t close = play.fodder.find(')');
        const bool shaped = open != play.fodder.npos && close != play.fodder.npos && open > 0 &&
                            close > open + 1 && close + 1 < play.fodder.size();
        if (!shaped || letters != answer) return wrong();
    }
    if (play.kind == "deletion" && DeletionUses(play.fodder, answer).empty()) return wrong();
    if (play.kind == "deletion" && IsAFormOf(Letters(play.fodder.substr(0, play.fodder.find('-'))), answer))
        return fmt::format("the longer word is a form of {}, which defines it twice", answer);
    if (play.kind == "double" && play.fodder != none) return "a double definition has no fodder";
    if (play.kind == "anagram" || play.kind == "hidden") {
        if (!Find(reading.clue, reading.fodder))
            return fmt::format("the {}'s words are not in the clue", play.kind);
    }
    return std::nullopt;
}

// A charade's parts join in the clue's order unless its indicator puts the first after the second.
std::optional<std::string> CharadeFault(const Reading& reading, bool firstGoesAfter) {
    const std::vector<std::string> parts = Split(reading.play.fodder, '+');
    if (parts.size() < 2) return "a charade has parts joined with +";
    // TON+CAR does not give CARTON in the clue's order, but it does when the indicator's use is
    // charade-after, which takes exactly two parts.
    if (!firstGoesAfter) {
        if (Joined(parts) == reading.play.answer) return std::nullopt;
        return fmt::format("the parts, in the clue's order, do not join to {}", reading.play.answer);
    }
    if (parts.size() == 2 && Letters(parts[1]) + Letters(parts[0]) == reading.play.answer)
        return std::nullopt;
    return fmt::format("\"{}\" puts the first of two parts after the second, which does not give {}",
                       reading.play.indicator, reading.play.answer);
}

// The indicator's uses, once it stands in the wordplay as a run of listed phrases.
std::optional<std::string> IndicatorFault(const Reading& reading, Uses allowed,
                                          std::set<std::string_view>* found = nullptr) {
    // Only the words outside the definition are searched, so an indicator cannot borrow from it.
    // An indicator without words fails here too, as Find refuses it.
    if (!Find(reading.wordplay, reading.indicator))
        return fmt::format("the indicator \"{}\" is not in the wordplay", reading.play.indicator);
    auto uses = SplitInto(reading.indicator, reading.indicators, allowed);
    if (!uses) {
        return fmt::format("\"{}\" is not listed as an indicator of {}", reading.play.indicator,
                           fmt::join(allowed.begin(), allowed.end(), " or "));
    }
    if (found) *found = *uses;
    return std::nullopt;
}

// An anagram or a hidden answer is its definition, a link, and the fodder beside its indicator: nothing else.
std::optional<std::string> AccountingFault(const Reading& reading) {
    const bool hidden = reading.play.kind == "hidden";
    const auto words = reading.wordplay;
    // PartsFault has already found the fodder in the whole clue, so a miss here means that the
    // definition takes some of its words.
    const std::optional<Span> fodder = Find(words, reading.fodder);
    if (!fodder) return "the fodder is split by the definition";
    const size_t size = reading.indicator.size();
    // The room on that side is tested first, so that std::equal does not read outside the words.
    // If the indicator stands on both sides of the fodder, the one before it counts.
    const bool before = fodder->start >= size &&
                        std::equal(reading.indicator.begin(), reading.indicator.end(),
                                   words.begin() + static_cast<std::ptrdiff_t>(fodder->start - size));
    const bool after = !before && fodder->End() + size <= words.size() &&
                       std::equal(reading.indicator.begin(), reading.indicator.end(),
                                  words.begin() + static_cast<std::ptrdiff_t>(fodder->End()));
    if (!before && !after)
        return fmt::format("the indicator \"{}\" does not stand beside the fodder", reading.play.indicator);
    // In "Perform wild cat", defined by "perform", the wordplay is wild and cat. The fodder starts
    // at 1 and the indicator before it has size 1, so the block has start 0 and size 2, and no
    // words are left over.
    const Span block{before ? fodder->start - size : fodder->start, fodder->size + size};
    if (hidden) {
        // A phrase that may come before the hiding words need not work after them, so it must be
        // listed for the side where it stands.
        if (auto fault = IndicatorFault(reading, before ? Uses{"hidden-before"} : Uses{"hidden-after"})) {
            return fmt::format("{}, {} the words that hold the answer", *fault, before ? "before" : "after");
        }
    } else if (auto fault = IndicatorFault(reading, {"anagram"})) {
        return fault;
    }
    // The words between the definition and the block are its link; none may stand beyond it.
    const auto far = reading.definitionLast ? words.first(block.start) : words.subspan(block.End());
    if (!far.empty()) return fmt::format("\"{}\" does nothing", fmt::join(far.begin(), far.end(), " "));
    // In "Wild cat in play", defined by "play", the word "in" after the block is the link, and
    // must be listed as one.
    const auto link = reading.definitionLast ? words.subspan(block.End()) : words.first(block.start);
    if (!SplitInto(link, reading.indicators, {"link"}))
        return fmt::format("\"{}\" is no link a strict editor passes",
                           fmt::join(link.begin(), link.end(), " "));
    return std::nullopt;
}

std::optional<std::string> JoinFault(const Reading& reading) {
    const auto words = reading.wordplay;
    if (words.empty()) return std::nullopt;
    // For a double definition the wordplay is the whole clue and definitionLast is false, so the
    // clue's first word is tested.
    const std::string& beside = reading.definitionLast ? words.back() : words.front();
    if (std::ranges::find(notLinks, beside) != std::end(notLinks))
        return fmt::format("\"{}\" joins no definition to its wordplay", beside);
    // Nor in the definition, where "yet balanced" would hide it.
    for (const std::string& word : reading.clue) {
        const bool joining = word == "yet" || word == "but";
        if (joining && !Find(reading.indicator, {word}) && !Find(reading.fodder, {word}))
            return fmt::format("\"{}\" is no part of the wordplay", word);
    }
    return std::nullopt;
}

std::optional<std::string> DefinitionFault(Reading& reading) {
    const Words definition = ClueWords(reading.play.definition);
    const std::span<const std::string> clue = reading.clue;
    // At least one word must be left for the wordplay. This also keeps the comparisons below
    // inside the clue.
    if (definition.empty() || definition.size() >= clue.size())
        return "the definition is not at one end of the clue";
    if (std::equal(definition.begin(), definition.end(), clue.begin())) {
        reading.wordplay = clue.subspan(definition.size());
    } else if (std::equal(definition.rbegin(), definition.rend(), clue.rbegin())) {
        reading.wordplay = clue.first(clue.size() - definition.size());
        reading.definitionLast = true;
    } else {
        return "the definition is not at one end of the clue";
    }
    // This is the definition's word that touches the wordplay: its last if it opens the clue, its
    // first if it ends it.
    const std::string& inner = reading.definitionLast ? definition.front() : definition.back();
    const bool joins = std::ranges::find(joiningWords, inner) != std::end(joiningWords);
    if (joins && std::ranges::find(joiningDefinitions, fmt::format("{}", fmt::join(definition, " "))) ==
                     std::end(joiningDefinitions))
        return fmt::format("\"{}\" joins no definition to its wordplay", inner);
    return std::nullopt;
}

std::optional<std::string> KindFault(const Reading& reading) {
    const std::string& kind = reading.play.kind;
    if (kind == "anagram" || kind == "hidden") return AccountingFault(reading);
    if (kind == "charade") {
        if (reading.indicator.empty()) return CharadeFault(reading, false);
        std::set<std::string_view> uses;
        if (auto fault = IndicatorFault(reading, {"charade", "charade-after"}, &uses)) return fault;
        return CharadeFault(reading, uses.contains("charade-after"));
    }
    if (kind == "reversal") {
        std::set<std::string_view> uses;
        // A reversal may also be hidden in the clue, and its indicator then splits into a reversal
        // phrase and a hidden one. Only these three uses are allowed and reversal is required, so
        // more than one use means that a hidden one is among them.
        if (auto fault = IndicatorFault(reading, {"reversal", "hidden-before", "hidden-after"}, &uses))
            return fault;
        if (!uses.contains("reversal")) return "a reversal needs an indicator that turns its part back";
        const bool hidden = uses.size() > 1;
        if (hidden && Letters(reading.play.clue).find(Letters(reading.play.fodder)) == std::string::npos)
            return "a hidden reversal's letters are not in the clue";
        return std::nullopt;
    }
    if (kind == "container") return IndicatorFault(reading, {"container"});
    if (kind == "insertion") return IndicatorFault(reading, {"insertion"});
    // The uses allowed depend on where the letters fall: TRAIN for RAIN accepts only phrases
    // listed under deletion-head.
    if (kind == "deletion")
        return IndicatorFault(reading, DeletionUses(reading.play.fodder, reading.play.answer));
    return std::nullopt;
}

}  // namespace

Indicators ReadIndicators(const std::string& path) {
    Indicators indicators;
    Faults faults;
    // Phrases are stored as ClueWords splits them, so they match a clue's words whatever the
    // capitals and punctuation. Bad rows are left out, and reported together after the last one.
    for (const Entry& entry : ReadEntries(path)) {
        const bool known =
            entry.fields.size() == 2 && std::ranges::find(knownUses, entry.fields[0]) != std::end(knownUses);
        if (faults.Require(known && !ClueWords(entry.fields[1]).empty(), entry,
                           "expected a known use and a phrase"))
            indicators[entry.fields[0]].insert(ClueWords(entry.fields[1]));
    }
    faults.ThrowIfAny();
    return indicators;
}

std::optional<std::string> WordplayFault(const Wordplay& play, const Indicators& indicators) {
    constexpr std::string_view kinds[] = {"anagram",   "hidden",    "reversal", "charade",
                                          "container", "insertion", "deletion", "double"};
    if (std::ranges::find(kinds, play.kind) == std::end(kinds)) return "unknown kind of wordplay";
    Reading reading{.play = play, .indicators = indicators};
    if (auto fault = PartsFault(reading)) return fault;
    if (play.kind == "double") {
        if (play.indicator != none || play.definition != none) return "a double definition is all definition";
        // Neither half is marked as the definition, so JoinFault gets the whole clue.
        reading.wordplay = reading.clue;
        return JoinFault(reading);
    }
    // A charade may do without an indicator, and its parts then join in the clue's order.
    if (play.indicator == none && play.kind != "charade")
        return fmt::format("{} {} needs an indicator",
                           play.kind.starts_with('a') || play.kind.starts_with('i') ? "an" : "a", play.kind);
    if (auto fault = DefinitionFault(reading)) return fault;
    if (auto fault = JoinFault(reading)) return fault;
    return KindFault(reading);
}

}  // namespace puzzlegen

/*
 * Turns the dealt clues into tab-separated reports for an editor and into a check that fails on
 * what is still open. The List functions each deal the clues afresh and return the text, and all
 * but the plain list of clues also print a summary to stderr. CheckShownClues runs the same
 * searches through ShownClueFaults and throws their findings as one message. Every Ambiguity
 * points into the vector of dealt clues that it was found in, so that vector has to stay alive and
 * unchanged while the ambiguities are in use.
 */
#include "puzzlegen/clue_reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <span>
#include <stdexcept>

namespace puzzlegen {

namespace {

// Enough to recognise a fault by; the command named in the message lists the rest.
constexpr size_t offendersNamed = 3;
// The families whose squares crossing words give away.
constexpr Family withCrossings[] = {Family::Giant, Family::Tower, Family::Diamond, Family::Themed,
                                    Family::Climber};

// Copies the clues in the order dealt. Ambiguities found in the copy point into it and not into
// the original.
std::vector<DealtClue> Of(const std::vector<DealtClue>& dealt, std::span<const Family> families) {
    std::vector<DealtClue> shown;
    for (const DealtClue& clue : dealt) {
        if (std::ranges::find(families, clue.family) != families.end()) shown.push_back(clue);
    }
    return shown;
}

std::string ShownIn(const DealtClue& clue) {
    return fmt::format("{} {}", FamilyName(clue.family), clue.file);
}

// Each family that shows the entry, how often, and its first file: "giant 3 (ZEVK_Puzzle4)".
std::string AllShownIn(const Ambiguity& ambiguity) {
    std::map<Family, std::pair<int, std::string_view>> families;
    for (const DealtClue* clue : ambiguity.shown) {
        auto& [times, first] = families[clue->family];
        // The count is tested first because a new family starts with an empty name, which would
        // sort before any file. Names compare as text, so ZEVK_Puzzle10 counts as earlier than
        // ZEVK_Puzzle4.
        if (times++ == 0 || clue->file < first) first = clue->file;
    }
    std::vector<std::string> named;
    for (const auto& [family, shown] : families)
        named.push_back(fmt::format("{} {} ({})", FamilyName(family), shown.first, shown.second));
    return fmt::format("{}", fmt::join(named, ", "));
}

std::string RivalsText(const Ambiguity& ambiguity) {
    std::vector<std::string> rivals;
    for (const Rival& rival : ambiguity.rivals)
        rivals.push_back(fmt::format("{}[{}]", rival.word, RelationNames(rival.relations)));
    return fmt::format("{}", fmt::join(rivals, " "));
}

// Names only the first place that shows the entry, where AllShownIn covers each family. There is
// always a first, as an entry exists only because some dealt clue made it.
std::string AmbiguityLine(const Ambiguity& ambiguity) {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}", ambiguity.answer, ambiguity.crossings, ambiguity.clue,
                       ShownIn(*ambiguity.shown.front()), RivalsText(ambiguity),
                       fmt::join(ambiguity.alternatives, " "));
}

// WordNet takes a while to read, so it is read while the clues are dealt.
std::future<const WordNet*> ReadWordNetMeanwhile() {
    // The task hands back an address, so the WordNet is not copied. An exception from the reading
    // comes out of get(). If the caller throws before that, the future's destructor still waits
    // for the task to end.
    return std::async(std::launch::async, [] { return &InstalledWordNet(); });
}

// The dealt clues go out through the parameter because the result points into them: the caller
// must keep the vector at least as long as the ambiguities, and leave it as it is.
std::vector<Ambiguity> AmbiguitiesOf(const std::string& content, std::vector<DealtClue>& dealt) {
    // Started before the clues are dealt, so that the two overlap; get() below waits for whatever
    // is left.
    auto wordNet = ReadWordNetMeanwhile();
    dealt = Of(DealClues(content), withCrossings);
    return FindAmbiguities(dealt, ReadDictionary(Bank(content)), *wordNet.get(), ReadReviewed(content));
}

// The pointer to a member lets one function count either the rivals or the alternatives over all
// entries.
template <typename Words>
size_t CountOf(const std::vector<Ambiguity>& ambiguities, Words Ambiguity::*words) {
    size_t count = 0;
    for (const Ambiguity& ambiguity : ambiguities) count += (ambiguity.*words).size();
    return count;
}

// One line naming the first few of the offenders and their number.
template <typename Item>
std::string Offenders(const std::vector<Item>& items, std::string_view what, std::string_view command,
                      std::string (*name)(const Item&)) {
    std::vector<std::string> named;
    for (size_t i = 0; i < std::min(items.size(), offendersNamed); ++i) named.push_back(name(items[i]));
    // The number is that of all the offenders, not of those named. CheckShownClues relies on the
    // newline at the end, which it cuts off.
    return fmt::format("error: {} {}, such as {}; see puzzlegen {}\n", items.size(), what,
                       fmt::join(named, "; "), command);
}

std::string AmbiguityName(const Ambiguity& ambiguity) {
    constexpr size_t wordsNamed = 5;
    const auto& words = ambiguity.alternatives;
    // The end of the words to name: of seven alternatives, five are written out, followed by "and
    // 2 more". With five or fewer, this is the real end and nothing is added.
    const auto named = words.begin() + std::min(words.size(), wordsNamed);
    return fmt::format("{} {} \"{}\" ({}{})", ambiguity.answer, ambiguity.crossings, ambiguity.clue,
                       fmt::join(words.begin(), named, " "),
                       named == words.end() ? "" : fmt::format(" and {} more", words.end() - named));
}

std::string RivalName(const Ambiguity& ambiguity) {
    return fmt::format("{} {} \"{}\" ({})", ambiguity.answer, ambiguity.crossings, ambiguity.clue,
                       RivalsText(ambiguity));
}

std::string GroupName(const RepeatGroup& group) {
    // Both counts are given, as either one can be what puts the group past a limit.
    return fmt::format("{} \"{}\" ({} and {} uses)", group.answer, fmt::join(group.clues, " | "),
                       group.usesInGiantsAndTowers, group.usesInAll);
}

std::string CrypticName(const CrypticRepeat& repeat) {
    return fmt::format("{} \"{}\" ({} uses)", repeat.answer, repeat.clue, repeat.uses);
}

// The number of groups past one limit, and the most used of them.
std::string Past(const std::vector<RepeatGroup>& groups, int RepeatGroup::*uses, int limit,
                 std::string_view where) {
    // Tests one limit only. A group can be listed for being past the other, so the length of the
    // list would not do as the count.
    const auto over = [&](const RepeatGroup& group) { return group.*uses > limit; };
    const auto most = std::ranges::max_element(groups, {}, uses);
    // An empty list has no maximum, so that is tested before the iterator is read. If the most
    // used group is within the limit, so are all the others.
    if (most == groups.end() || !over(*most)) return fmt::format("no group over {} uses {}", limit, where);
    return fmt::format("{} groups over {} uses {}, most {} ({} \"{}\")", std::ranges::count_if(groups, over),
                       limit, where, (*most).*uses, most->answer, most->clues.front());
}

}  // namespace

// One line for each time that a clue is dealt, in every family, so repeats stay visible.
std::string ListShownClues(const std::string& content) {
    std::string list;
    for (const DealtClue& dealt : DealClues(content)) {
        const ShownClue& shown = dealt.shown;
        list += fmt::format("{}\t{}\t{}\t{}\t{}\n", FamilyName(dealt.family), shown.answer, shown.crossings,
                            shown.clue, shown.wording);
    }
    return list;
}

// Returns two tables in one text, each under a heading that starts with a hash sign: first the
// groups of alike clues, then the repeated cryptic clues.
std::string ListRepeats(const std::string& content) {
    const std::vector<DealtClue> dealt = DealClues(content);
    const Bank bank(content);
    const std::vector<RepeatGroup> groups = FindRepeatGroups(dealt);
    std::string list =
        "# answer, uses in giant and tower packs, in all crosswords, clues, clues in the bank\n";
    for (const RepeatGroup& group : groups) {
        // Null for an answer that the bank does not hold, which is then listed with 0 clues.
        const Word* word = bank.Find(group.answer);
        list += fmt::format("{}\t{}\t{}\t{}\t{}\n", group.answer, group.usesInGiantsAndTowers,
                            group.usesInAll, fmt::join(group.clues, " | "), word ? word->clues.size() : 0);
    }
    const std::vector<CrypticRepeat> cryptic = FindCrypticRepeats(dealt);
    list += "# answer, uses in the cryptic pack, cryptic clue\n";
    for (const CrypticRepeat& repeat : cryptic)
        list += fmt::format("{}\t{}\t{}\n", repeat.answer, repeat.uses, repeat.clue);
    // The summary goes to stderr, apart from the returned list. It takes the first cryptic repeat
    // as the most frequent, so it depends on FindCrypticRepeats putting that one in front.
    fmt::print(stderr, "{}; {}; {} cryptic clues shown more than once{}\n",
               Past(groups, &RepeatGroup::usesInGiantsAndTowers, mostUsesInGiantsAndTowers,
                    "in the giant and tower packs"),
               Past(groups, &RepeatGroup::usesInAll, mostUsesInAllCrosswords, "in all crosswords"),
               cryptic.size(), cryptic.empty() ? "" : fmt::format(", most {} times", cryptic.front().uses));
    return list;
}

std::string ListAmbiguities(const std::string& content) {
    // Declared here only to outlive the ambiguities, whose lines read the file and family through
    // pointers into it.
    std::vector<DealtClue> dealt;
    const std::vector<Ambiguity> ambiguities = AmbiguitiesOf(content, dealt);
    std::string list;
    for (const Ambiguity& ambiguity : ambiguities) list += AmbiguityLine(ambiguity) + '\n';
    fmt::print(stderr,
               "{} entries that other words fit, unjudged or unreviewed: {} short-listed rivals, {} other "
               "words\n",
               ambiguities.size(), CountOf(ambiguities, &Ambiguity::rivals),
               CountOf(ambiguities, &Ambiguity::alternatives));
    return list;
}

std::string ListRivals(const std::string& content) {
    std::vector<DealtClue> dealt;
    std::string list = "# answer, pattern, clue, the unjudged short-listed rivals, shown in\n";
    size_t entries = 0;
    std::array<size_t, relationKinds> byKind{};
    for (const Ambiguity& ambiguity : AmbiguitiesOf(content, dealt)) {
        // Entries with nothing but unrelated alternatives belong to ListAmbiguities.
        if (ambiguity.rivals.empty()) continue;
        ++entries;
        for (const Rival& rival : ambiguity.rivals) {
            // The relations are a bit mask, and a rival counts under each kind that it has: a mask
            // of 3 adds one to kinds 0 and 1. The totals by kind can therefore exceed the number
            // of rivals.
            for (int kind = 0; kind < relationKinds; ++kind) byKind[kind] += (rival.relations >> kind) & 1;
        }
        list += fmt::format("{}\t{}\t{}\t{}\t{}\n", ambiguity.answer, ambiguity.crossings, ambiguity.clue,
                            RivalsText(ambiguity), AllShownIn(ambiguity));
    }
    std::vector<std::string> kinds;
    // Shifting turns the index back into a mask with a single relation, which RelationNames can
    // name.
    for (int kind = 0; kind < relationKinds; ++kind)
        kinds.push_back(fmt::format("{} {}", byKind[kind], RelationNames(1 << kind)));
    fmt::print(stderr, "{} entries with unjudged short-listed rivals; rivals by relation: {}\n", entries,
               fmt::join(kinds, ", "));
    return list;
}

// Gives one line for each sort of fault, or an empty string when there is none. The ambiguities
// are sought only among the families with crossings, but the repeats among all the dealt clues.
// Only text leaves the function, since the ambiguities point into a local copy.
std::string ShownClueFaults(const std::vector<DealtClue>& dealt, const Dictionary& dictionary,
                            const WordNet& wordNet, const Reviewed& reviewed) {
    std::string faults;
    const std::vector<DealtClue> crossed = Of(dealt, withCrossings);
    const std::vector<Ambiguity> ambiguities = FindAmbiguities(crossed, dictionary, wordNet, reviewed);
    std::vector<Ambiguity> unreviewed;
    std::vector<Ambiguity> unjudgedRivals;
    for (const Ambiguity& ambiguity : ambiguities) {
        // An entry with both alternatives and rivals goes into both lists, as each needs its own
        // remedy and has its own command.
        if (!ambiguity.alternatives.empty()) unreviewed.push_back(ambiguity);
        if (!ambiguity.rivals.empty()) unjudgedRivals.push_back(ambiguity);
    }
    if (!unreviewed.empty()) {
        faults += Offenders<Ambiguity>(unreviewed, "entries have words that fit and that no review rules out",
                                       "ambiguities", AmbiguityName);
    }
    if (!unjudgedRivals.empty()) {
        faults += Offenders<Ambiguity>(unjudgedRivals,
                                       "entries have short-listed rivals that no review names as judged",
                                       "rivals", RivalName);
    }
    const std::vector<CrypticRepeat> cryptic = FindCrypticRepeats(dealt);
    if (!cryptic.empty()) {
        faults += Offenders<CrypticRepeat>(
            cryptic, "cryptic clues are shown more than once in the cryptic pack", "repeats", CrypticName);
    }
    const std::vector<RepeatGroup> groups = FindRepeatGroups(dealt);
    if (!groups.empty()) {
        // The formatted text is a temporary passed as a view. It lasts until the call returns, and
        // Offenders has copied it into its result by then.
        faults += Offenders<RepeatGroup>(groups,
                                         fmt::format("answers show a group of alike clues more than {} times "
                                                     "in the giant and tower packs or {} in all "
                                                     "crosswords",
                                                     mostUsesInGiantsAndTowers, mostUsesInAllCrosswords),
                                         "repeats", GroupName);
    }
    return faults;
}

// Throws with every fault in one message, or returns how many clues were dealt, counting all
// families and not just those with crossings.
size_t CheckShownClues(const std::string& content) {
    auto wordNet = ReadWordNetMeanwhile();
    const std::vector<DealtClue> dealt = DealClues(content);
    const std::string faults =
        ShownClueFaults(dealt, ReadDictionary(Bank(content)), *wordNet.get(), ReadReviewed(content));
    // Drops the final newline. The test for an empty string also keeps the subtraction from
    // wrapping round.
    if (!faults.empty()) throw std::runtime_error(faults.substr(0, faults.size() - 1));
    return dealt.size();
}

}  // namespace puzzlegen

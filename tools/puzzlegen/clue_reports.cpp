#include "puzzlegen/clue_reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace puzzlegen {

namespace {

constexpr size_t offendersNamed = 3;
// The families whose squares crossing words give away.
constexpr Family withCrossings[] = {Family::Giant, Family::Tower, Family::Diamond, Family::Themed,
                                    Family::Climber};

std::vector<ShownClue> Of(const std::vector<DealtClue>& dealt, std::span<const Family> families) {
    std::vector<ShownClue> shown;
    for (const DealtClue& clue : dealt) {
        if (std::ranges::find(families, clue.family) != families.end()) shown.push_back(clue.shown);
    }
    return shown;
}

std::string AmbiguityLine(const Ambiguity& ambiguity) {
    return fmt::format("{}\t{}\t{}", ambiguity.answer, ambiguity.clue,
                       fmt::join(ambiguity.alternatives, " "));
}

size_t CountAlternatives(const std::vector<Ambiguity>& ambiguities) {
    size_t count = 0;
    for (const Ambiguity& ambiguity : ambiguities) count += ambiguity.alternatives.size();
    return count;
}

// One line naming the first few of the offenders and their number.
template <typename Item>
std::string Offenders(const std::vector<Item>& items, std::string_view what, std::string_view command,
                      std::string (*name)(const Item&)) {
    std::vector<std::string> named;
    for (size_t i = 0; i < std::min(items.size(), offendersNamed); ++i) named.push_back(name(items[i]));
    return fmt::format("error: {} {}, such as {}; see puzzlegen {}\n", items.size(), what,
                       fmt::join(named, "; "), command);
}

std::string AmbiguityName(const Ambiguity& ambiguity) {
    constexpr size_t wordsNamed = 5;
    const auto& words = ambiguity.alternatives;
    const auto named = words.begin() + std::min(words.size(), wordsNamed);
    return fmt::format("{} \"{}\" ({}{})", ambiguity.answer, ambiguity.clue,
                       fmt::join(words.begin(), named, " "),
                       named == words.end() ? "" : fmt::format(" and {} more", words.end() - named));
}

std::string GroupName(const RepeatGroup& group) {
    return fmt::format("{} \"{}\" ({} and {} uses)", group.answer, fmt::join(group.clues, " | "),
                       group.usesInGiantsAndTowers, group.usesInAll);
}

std::string CrypticName(const CrypticRepeat& repeat) {
    return fmt::format("{} \"{}\" ({} uses)", repeat.answer, repeat.clue, repeat.uses);
}

// The number of groups past one limit, and the most used of them.
std::string Past(const std::vector<RepeatGroup>& groups, int RepeatGroup::*uses, int limit,
                 std::string_view where) {
    const auto over = [&](const RepeatGroup& group) { return group.*uses > limit; };
    const auto most = std::ranges::max_element(groups, {}, uses);
    if (most == groups.end() || !over(*most)) return fmt::format("no group over {} uses {}", limit, where);
    return fmt::format("{} groups over {} uses {}, most {} ({} \"{}\")", std::ranges::count_if(groups, over),
                       limit, where, (*most).*uses, most->answer, most->clues.front());
}

}  // namespace

std::string ListShownClues(const std::string& content) {
    constexpr const char* familyNames[] = {"giant",   "tower",   "diamond",       "themed",
                                           "climber", "cryptic", "cryptic-simple"};
    std::string list;
    for (const DealtClue& dealt : DealClues(content)) {
        const ShownClue& shown = dealt.shown;
        list += fmt::format("{}\t{}\t{}\t{}\t{}\n", familyNames[static_cast<int>(dealt.family)], shown.answer,
                            shown.crossings, shown.clue, shown.wording);
    }
    return list;
}

std::string ListRepeats(const std::string& content) {
    const std::vector<DealtClue> dealt = DealClues(content);
    const Bank bank(content);
    const std::vector<RepeatGroup> groups = FindRepeatGroups(dealt);
    std::string list =
        "# answer, uses in giant and tower packs, in all crosswords, clues, clues in the bank\n";
    for (const RepeatGroup& group : groups) {
        const Word* word = bank.Find(group.answer);
        list += fmt::format("{}\t{}\t{}\t{}\t{}\n", group.answer, group.usesInGiantsAndTowers,
                            group.usesInAll, fmt::join(group.clues, " | "), word ? word->clues.size() : 0);
    }
    const std::vector<CrypticRepeat> cryptic = FindCrypticRepeats(dealt);
    list += "# answer, uses in the cryptic pack, cryptic clue\n";
    for (const CrypticRepeat& repeat : cryptic)
        list += fmt::format("{}\t{}\t{}\n", repeat.answer, repeat.uses, repeat.clue);
    fmt::print(stderr, "{}; {}; {} cryptic clues shown more than once{}\n",
               Past(groups, &RepeatGroup::usesInGiantsAndTowers, mostUsesInGiantsAndTowers,
                    "in the giant and tower packs"),
               Past(groups, &RepeatGroup::usesInAll, mostUsesInAllCrosswords, "in all crosswords"),
               cryptic.size(), cryptic.empty() ? "" : fmt::format(", most {} times", cryptic.front().uses));
    return list;
}

std::string ListAmbiguities(const std::string& content) {
    const std::vector<Ambiguity> ambiguities = FindAmbiguities(
        Of(DealClues(content), withCrossings), ReadDictionary(Bank(content)), ReadReviewed(content));
    std::string list;
    for (const Ambiguity& ambiguity : ambiguities) list += AmbiguityLine(ambiguity) + '\n';
    fmt::print(stderr, "{} answer-and-clue pairs that {} other words fit, unreviewed\n", ambiguities.size(),
               CountAlternatives(ambiguities));
    return list;
}

std::string ShownClueFaults(const std::vector<DealtClue>& dealt, const Dictionary& dictionary,
                            const Reviewed& reviewed) {
    std::string faults;
    const std::vector<Ambiguity> ambiguities =
        FindAmbiguities(Of(dealt, withCrossings), dictionary, reviewed);
    if (!ambiguities.empty()) {
        faults += Offenders<Ambiguity>(ambiguities,
                                       "answer-and-clue pairs have alternatives that no review rules out",
                                       "ambiguities", AmbiguityName);
    }
    const std::vector<CrypticRepeat> cryptic = FindCrypticRepeats(dealt);
    if (!cryptic.empty()) {
        faults += Offenders<CrypticRepeat>(
            cryptic, "cryptic clues are shown more than once in the cryptic pack", "repeats", CrypticName);
    }
    const std::vector<RepeatGroup> groups = FindRepeatGroups(dealt);
    if (!groups.empty()) {
        faults += Offenders<RepeatGroup>(groups,
                                         fmt::format("answers show a group of alike clues more than {} times "
                                                     "in the giant and tower packs or {} in all "
                                                     "crosswords",
                                                     mostUsesInGiantsAndTowers, mostUsesInAllCrosswords),
                                         "repeats", GroupName);
    }
    return faults;
}

size_t CheckShownClues(const std::string& content) {
    const std::vector<DealtClue> dealt = DealClues(content);
    const std::string faults = ShownClueFaults(dealt, ReadDictionary(Bank(content)), ReadReviewed(content));
    if (!faults.empty()) throw std::runtime_error(faults.substr(0, faults.size() - 1));
    return dealt.size();
}

}  // namespace puzzlegen

#include "puzzlegen/clue_reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace puzzlegen {

namespace {

constexpr size_t offendersNamed = 3;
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

}  // namespace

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
        faults += Offenders<Ambiguity>(
            ambiguities, "answer-and-clue pairs have alternatives that no review rules out", "ambiguities",
            [](const Ambiguity& a) {
                return fmt::format("{} \"{}\" ({})", a.answer, a.clue, fmt::join(a.alternatives, " "));
            });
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

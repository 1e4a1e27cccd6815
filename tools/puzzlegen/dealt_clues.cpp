/*
 * Runs the pack builders side by side on one shared job, then reads back the clues that the job
 * recorded and labels each with its family. The family comes from the data file's name, and files
 * of no listed family are dropped. Cryptic clues also lose their length and are split into
 * wordplay and simple wording by looking them up in the bank.
 */
#include "puzzlegen/dealt_clues.h"

#include <fmt/core.h>

#include <algorithm>

#include "puzzlegen/bank.h"
#include "puzzlegen/groups.h"

namespace puzzlegen {

namespace {

// These run at the same time on the same Job.
constexpr void (*dealers[])(Job&) = {BuildCrosswords, BuildThemed, BuildCryptics, BuildClimber};

// By the name of a family's files, without the pack number.
constexpr std::pair<std::string_view, Family> families[] = {
    {"ZEVK_Puzzle", Family::Giant},
    {"ZEVK_Raruriz", Family::Giant},
    {"ZEVK_TowerPuzzles", Family::Tower},
    {"ZEVK_NEWDailyDiamonds", Family::Diamond},
    {"ZEVK_DTC", Family::Themed},
    {"ZEVK_CrosswordClimber", Family::Climber},
    {"ZEVK_CrypticPuzzles", Family::Cryptic},
};

// "ZEVK_Puzzle3" is looked up as "ZEVK_Puzzle". The rest must match exactly, and null means the
// file belongs to no family.
const Family* FamilyOf(std::string_view fileName) {
    const auto found =
        std::ranges::find(families, fileName.substr(0, fileName.find_last_not_of("0123456789") + 1),
                          &std::pair<std::string_view, Family>::first);
    return found == std::end(families) ? nullptr : &found->second;
}

// Only the answer's own length is cut, so another number in brackets at the end of a clue stays.
std::string WithoutLength(const ShownClue& shown) {
    const std::string length = fmt::format(" ({})", shown.answer.size());
    return shown.clue.ends_with(length) ? shown.clue.substr(0, shown.clue.size() - length.size())
                                        : shown.clue;
}

// A cryptic slot whose answer's wordplay is used up shows the answer's simple wording instead.
bool IsSimpleClue(const Bank& bank, const ShownClue& shown) {
    const Word* word = bank.Find(shown.answer);
    return word && std::ranges::find(word->clues, shown.clue) != word->clues.end();
}

}  // namespace

// The names stand in the order of the enum, whose value is the index: a new family needs its name
// at the same place.
std::string_view FamilyName(Family family) {
    constexpr std::string_view names[] = {"giant",   "tower",   "diamond",       "themed",
                                          "climber", "cryptic", "cryptic-simple"};
    return names[static_cast<int>(family)];
}

std::vector<DealtClue> DealClues(const std::string& content) {
    const Bank bank(content);
    Job job(content, "");
    InParallel(std::ssize(dealers), [&job](int dealer) { dealers[dealer](job); });
    std::vector<DealtClue> dealt;
    for (const auto& [name, shown] : job.Shown()) {
        const Family* family = FamilyOf(name);
        if (!family) continue;
        // Taken by copy, since the cryptic branch edits the clue.
        for (ShownClue clue : shown) {
            if (*family != Family::Cryptic) {
                dealt.push_back({*family, clue, name});
                continue;
            }
            // Must come before IsSimpleClue, because the bank's wordings carry no length and would
            // not match.
            clue.clue = WithoutLength(clue);
            dealt.push_back(
                {clue.wording.empty() && !IsSimpleClue(bank, clue) ? Family::Cryptic : Family::CrypticSimple,
                 clue, name});
        }
    }
    return dealt;
}

}  // namespace puzzlegen

/*
 * Runs the entries of a data bundle through the check kept for each name and stops at the first
 * problem. The built-in checks and those from Add share one map; a name not found there is judged
 * as a puzzle file. Add has to run before the FirstProblem call that should use its check.
 */
#include "data/bundle_checks.h"

#include <fmt/core.h>

#include <map>

#include "data/config_ranges.h"
#include "data/store/loaders.h"
#include "data/text_bound.h"
#include "progress/exchange.h"

namespace BundleChecks {

namespace {

std::optional<std::string> ConfigurationProblem(std::string_view text) {
    return ConfigHandler::FirstUnsoundValue(text, ConfigRanges());
}

std::map<std::string, Check, std::less<>>& Checks() {
    // Built on first use, so Add works however early it is called.
    static std::map<std::string, Check, std::less<>> checks{
        {"config", ConfigurationProblem},          {"config_B", ConfigurationProblem},
        {"ZEVK_Exchange", Exchange::FirstProblem}, {"ZEVK_Exchange_B", Exchange::FirstProblem},
        {"ZEVK_Text", TextBound::FirstLongValue},
    };
    return checks;
}

std::optional<std::string> ProblemOf(std::string_view name, std::string_view text) {
    const auto check = Checks().find(name);
    if (check != Checks().end()) return check->second(text);
    return TextDataCreator::PuzzleFileProblem(name, text);
}

}  // namespace

void Add(std::string_view entry, Check check) {
    Checks().insert_or_assign(std::string(entry), check);
}

std::optional<std::string> FirstProblem(const TextWad::EntryViews& bundle) {
    for (const auto& [name, text] : bundle) {
        if (const auto problem = ProblemOf(name, text)) return fmt::format("{}: {}", name, *problem);
    }
    return std::nullopt;
}

}  // namespace BundleChecks

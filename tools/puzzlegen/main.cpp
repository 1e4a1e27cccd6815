// puzzlegen turns content/ into the game's data files. See content/README.md.
#include <fmt/core.h>

#include <map>

#include "puzzlegen/bank.h"
#include "puzzlegen/clue_reports.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/source.h"
#include "puzzlegen/stems.h"
#include "thread_option.h"

namespace {

using namespace puzzlegen;

constexpr std::string_view usage = R"(usage:
  puzzlegen build GROUP CONTENT DATA DIGEST   write one group of data files, and their digests
  puzzlegen check CONTENT                     name every bad entry and count the good ones
  puzzlegen ambiguities CONTENT               list the clued answers that other words fit, unreviewed
  puzzlegen rivals CONTENT                    list the short-listed rivals still to be judged
  puzzlegen repeats CONTENT                   list the clues shown too often
  puzzlegen shown CONTENT                     list every clue the crosswords show, for sampling
  puzzlegen quotations                        list the quotations that fit the board
  puzzlegen cryptic-answers CONTENT           list the cryptic answers that lack a clue
  puzzlegen fill-cryptics CONTENT             print a new cryptic/grids.txt
Before any of them, --threads N uses at most N threads, 1 to 256, instead of every core.
)";

// The keys are the GROUP names typed on the command line. Run tests for the key before calling
// at(), so an unknown name ends in the usage text, not an exception.
const std::map<std::string, void (*)(Job&)> groups = {
    {"crosswords", BuildCrosswords}, {"themed", BuildThemed},          {"cryptics", BuildCryptics},
    {"codewords", BuildCodewords},   {"word_slides", BuildWordSlides}, {"seven_words", BuildSevenWords},
    {"climber", BuildClimber},       {"sayings", BuildSayings},        {"daily_words", BuildDailyWords},
    {"calendars", BuildCalendars},   {"tables", BuildTables},          {"texts", BuildTexts}};

// Check runs these in order and prints each count before its label. The lambda captures nothing,
// which lets it convert to the plain function pointer that the pair holds.
constexpr std::pair<const char*, size_t (*)(const std::string&)> checks[] = {
    {"answers in the bank", [](const std::string& content) { return Bank(content).size(); }},
    {"themes", CheckThemes},
    {"answers with cryptic clues", CheckCrypticClues},
    {"sayings", CheckSayings},
    {"facts", CheckFacts},
    {"missing-letters questions", CheckMissingLetters},
    {"texts", CheckTexts},
    {"clues shown in the crosswords", CheckShownClues},
    {"clues, facts and questions clear of their answers' stems", CheckStems}};

// Turns an exception into a message on stderr and a false result, which main makes exit status 1.
// Only exceptions derived from std::exception are caught.
bool Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

bool Check(const std::string& content) {
    bool sound = true;
    // The &= does not short-circuit as && would, so a failed check does not stop the later ones,
    // and one run reports on all the sources.
    for (const auto& check : checks)
        sound &= Attempt([&] { fmt::print("{} {}\n", check.second(content), check.first); });
    return sound;
}

bool Run(std::vector<std::string> args) {
    // The thread option has to go first: it must be out of args before the command is looked for
    // in args[0]. A result of 0 stands for an unusable option and gets the usage text.
    if (const std::optional<int> threads = tools::TakeThreads(args)) {
        if (*threads == 0) {
            fmt::print(stderr, "{}", usage);
            return false;
        }
        SetThreads(*threads);
    }
    // Matches a command only with its exact number of operands, so "build" with 4 needs five
    // arguments. The size is compared first, which keeps args[0] from being read when the list is
    // empty.
    const auto is = [&args](std::string_view command, size_t operands) {
        return args.size() == operands + 1 && args[0] == command;
    };
    if (is("build", 4) && groups.contains(args[1])) {
        return Attempt([&args] {
            // The digests are written last, so a group that throws leaves the digest file
            // untouched.
            Job job(args[2], args[3]);
            groups.at(args[1])(job);
            WriteFile(args[4], job.Digests());
        });
    }
    if (is("check", 1)) return Check(args[1]);
    // The list goes in as an argument, here and below, because braces in it would be read as
    // format fields. It is complete before printing starts, so a failure puts no partial list on
    // stdout.
    if (is("quotations", 0)) return Attempt([] { fmt::print("{}", ListQuotations()); });
    if (is("cryptic-answers", 1))
        return Attempt([&args] { fmt::print("{}", ListUncluedCrypticAnswers(args[1])); });
    if (is("ambiguities", 1)) return Attempt([&args] { fmt::print("{}", ListAmbiguities(args[1])); });
    if (is("rivals", 1)) return Attempt([&args] { fmt::print("{}", ListRivals(args[1])); });
    if (is("repeats", 1)) return Attempt([&args] { fmt::print("{}", ListRepeats(args[1])); });
    if (is("shown", 1)) return Attempt([&args] { fmt::print("{}", ListShownClues(args[1])); });
    if (is("fill-cryptics", 1)) return Attempt([&args] { fmt::print("{}", FillCrypticGrids(args[1])); });
    // Reached by an unknown command, an unknown group or a wrong number of operands.
    fmt::print(stderr, "{}", usage);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    return Run({argv + 1, argv + argc}) ? 0 : 1;
}

/*
 * Checks the search for clues that give their answer away by sharing its stem. Faults writes a
 * small content folder, runs CheckStems on it and returns the message of the exception, which the
 * tests search for expected places and words. The base forms behind the check are tested on their
 * own against the small word database, and the last test runs the check on the real content.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/temp_folder.h"
#include "puzzlegen/source.h"
#include "puzzlegen/stems.h"

namespace {

using namespace puzzlegen;

// A small content folder: each source holds clues that give their answer away and clues that do not.
const struct {
    const char* file;
    const char* lines;
} sources[] = {
    {"clues/easy/a.tsv",
     "DETECT\tFind out\tWork of a detective\n"
     "LINEAR\tOf lines\n"
     "BREACH\tBreak\n"
     "TREETOP\tVery top of an oak\n"
     "SAW\tSpotted\tDid see\n"
     "CAT\tFeline\n"},
    {"clues/common/a.tsv", ""},
    {"clues/wider/a.tsv", "REBOUND\tBounce back\n"},
    {"themes/a.tsv", "@Dogs\tMan's best friend.\nHOUND\tFoxhound, say\nBEAGLE POODLE\n"},
    {"cryptic/a.tsv",
     "SCIENCE\tdeletion\tsciences\tcut short\tPhysics, say\tSciences cut short? Physics, say\n"
     "THOU\tdouble\t-\t-\t-\tThousandth of an inch, or old you\n"
     "SOMETIME\tanagram\temit some\twildly\tone day\tEmit some, wildly, one day\n"
     "OTTER\thidden\thot terrace\tseen in\tAnimal\tAnimal seen in hot terrace\n"
     "LINE\thidden\tlinear\tseen in\tQueue\tQueue seen in linear order\n"},
    {"facts/a.tsv", "A baby puffin is called a _.\tPUFFLING\tPUFFET\tNA\n"},
    {"missing_letters/a.tsv", "Which snake shakes its tail?\tRATTLESNAKE\nWhich bird hoots?\tOWL\n"},
    {"stems/a.tsv", "REBOUND\tbounce\tbound, to leap, is another word\n"},
};

std::string Faults(const std::string& extraCleared = "") {
    const engine::TempFolder content;
    for (const auto& source : sources) {
        std::string text = source.lines;
        if (std::string_view(source.file) == "stems/a.tsv") text += extraCleared;
        WriteFile(content.path() + "/" + source.file, text);
    }
    // CheckStems throws one error that lists the faults, a line for each. If it does not throw,
    // the empty string below stands for no faults.
    try {
        CheckStems(content.path());
    } catch (const std::runtime_error& error) {
        const std::string faults = error.what();
        // Named by the file under the content folder.
        std::string named;
        // Cuts off the folder's path and the slash after it, so that the expected places do not
        // depend on where the temporary folder lies. This needs every line of the message to start
        // with that path.
        for (const std::string& line : Split(faults, '\n'))
            named += line.substr(content.path().size() + 1) + '\n';
        return named;
    }
    return "";
}

// The stem check takes every base that the lists and the rules allow, where the rivals take the first.
TEST(Stems, AWordsFormsAreItselfWithEveryListedBaseAndEachLemmaThatAnyRuleLeaves) {
    const WordNet wordNet(WORDNET_FIXTURE);
    const struct {
        const char* word;
        std::set<std::string> forms;
    } cases[] = {
        {"axes", {"axes", "ax", "axis", "axe"}},
        {"tore", {"tore", "tear"}},
        {"better", {"better", "good"}},
        {"poses", {"poses", "pose"}},
        {"hats", {"hats", "hat"}},
        // Post is a noun alone here, and "ed" comes off verbs.
        {"posted", {"posted"}},
    };
    // The result is a set that includes the word itself, so poses lists pose once. For axes, a
    // rule adds axe to the listed ax and axis.
    for (const auto& test : cases) EXPECT_EQ(wordNet.EveryBase(test.word), test.forms) << test.word;
}

TEST(Stems, TheCheckNamesEachClueThatHoldsItsAnswersStem) {
    const std::string faults = Faults();
    // A part may lie either way round: top is inside TREETOP, but HOUND is inside foxhound. A
    // shared start need not be a whole word, as break and BREACH have only "brea" in common, and
    // see is caught as the base form of SAW.
    const struct {
        const char* place;
        const char* word;
    } found[] = {
        {"clues/easy/a.tsv:1:", "\"detective\" is the answer's start"},
        {"clues/easy/a.tsv:2:", "\"lines\" is the answer's start"},
        {"clues/easy/a.tsv:3:", "\"break\" is the answer's start"},
        {"clues/easy/a.tsv:4:", "\"top\" is a part of the answer"},
        {"clues/easy/a.tsv:5:", "\"see\" is a form of the answer"},
        {"themes/a.tsv:2:", "\"foxhound\" is a part of the answer"},
        {"cryptic/a.tsv:1:", "\"sciences\" is a form of the answer"},
        {"cryptic/a.tsv:2:", "\"thousandth\" is the answer's start"},
        {"cryptic/a.tsv:5:", "\"linear\" is the answer's start"},
        {"facts/a.tsv:1:", "\"puffin\" is the answer's start"},
        {"missing_letters/a.tsv:1:", "\"snake\" is a part of the answer"},
    };
    // Places and words are looked for separately, so a failure tells whether the line or the
    // wording is wrong.
    for (const auto& fault : found)
        EXPECT_THAT(faults, testing::HasSubstr(std::string(fault.place) + " error: ")) << fault.place;
    for (const auto& fault : found) EXPECT_THAT(faults, testing::HasSubstr(fault.word));
    // Feline, hot terrace, the anagram's fodder, the owl, and REBOUND's cleared bounce pass.
    EXPECT_EQ(std::ranges::count(faults, '\n'), std::ssize(found)) << faults;
}

TEST(Stems, AnEditorsLineClearsAFalseAlarmAndMustGiveItsReason) {
    // The third cell is the reason. With it the BREACH fault goes; the next case leaves it out,
    // and the clearing line itself becomes the fault.
    EXPECT_THAT(Faults("BREACH\tbreak\tthe letters are shared, not the stem\n"),
                testing::Not(testing::HasSubstr("clues/easy/a.tsv:3:")));
    EXPECT_THAT(Faults("BREACH\tbreak\n"), testing::HasSubstr("stems/a.tsv:2: error: expected an answer"));
}

TEST(Stems, TheShippedCluesFactsAndQuestionsHoldNoStemOfTheirAnswers) {
    // A fault would throw and so fail the test. The count returned must also be above zero, so a
    // run that counted nothing does not pass.
    EXPECT_GT(CheckStems(CONTENT_DIR), 0u);
}

}  // namespace

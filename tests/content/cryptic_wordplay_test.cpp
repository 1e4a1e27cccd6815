/*
 * Runs the wordplay checker over a table of cryptic clues, sound and faulty, and the indicator
 * reader over a small file. SmallList supplies the indicators, so the verdicts do not depend on
 * the shipped list. Each table line is split at its tabs into the six fields that WordplayFault
 * takes, and the outcome is compared with the fault written beside it.
 */
#include "puzzlegen/cryptic_wordplay.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/temp_folder.h"
#include "puzzlegen/source.h"

namespace {

using namespace puzzlegen;

// Builds the list by use: each use holds a set of phrases, and a phrase is a sequence of words,
// not one string. The same word may stand under several uses, as "in" does under hidden-before and
// insertion. The table below relies on what is absent as much as on what is present, so adding a
// phrase here can turn an expected fault into a sound clue.
Indicators SmallList() {
    Indicators list;
    const auto add = [&list](const std::string& use, std::vector<std::string> phrase) {
        list[use].insert(std::move(phrase));
    };
    add("anagram", {"oddly"});
    add("anagram", {"out"});
    add("anagram", {"shifted"});
    add("anagram", {"wild"});
    add("hidden-before", {"in"});
    add("hidden-before", {"some"});
    add("hidden-after", {"hold"});
    add("reversal", {"sent", "back"});
    add("reversal", {"turning", "back"});
    add("container", {"outside"});
    add("insertion", {"in"});
    add("deletion-head", {"headless"});
    add("deletion-tail", {"not", "quite", "finished"});
    add("deletion-letter", {"with", "no"});
    add("charade-after", {"follows"});
    add("link", {"for"});
    add("link", {"is"});
    return list;
}

// A clue as its line gives it, and the start of its fault; empty for a sound one.
struct Case {
    // Six fields parted by tabs: the answer, the kind of wordplay, its parts, the indicator, the
    // definition and the whole clue. A "-" stands where a kind has nothing to record.
    const char* line;
    const char* fault;
};

TEST(CrypticWordplay, OnlyAClueWhoseRecordedPartsAndWordsAllWorkIsSound) {
    // Many lines differ from a neighbour in one point, which is the point under test. "Perform
    // wild cat" is sound, while "with" makes it fail because only "for" and "is" are links. A
    // listed phrase still counts as "not listed" when its use is wrong: "hold" works after the
    // hidden words but not before them, and "not quite finished" takes off a tail, so it cannot
    // turn "train" into RAIN as "headless" does. In S+HELP the parts stand in the clue's order,
    // and "follows" moves the first behind the second.
    const Case cases[] = {
        {"LISTEN\tanagram\tsilent\toddly\tpay attention\tSilent, oddly, pay attention", ""},
        {"ACADEMIC\tanagram\tacid came\tout\ta scholar\tAcid came out for a scholar", ""},
        {"ACT\tanagram\tcat\twild\tPerform\tPerform with wild cat", "\"with\" is no link"},
        {"ACT\tanagram\tcat\twild\tPerform\tPerform wild cat", ""},
        {"ACT\tanagram\tcat\tcrazy\tPerform\tPerform crazy cat", "\"crazy\" is not listed"},
        {"ACT\tanagram\tcot\twild\tPerform\tPerform wild cot", "the anagram does not give ACT"},
        {"STABLE\tanagram\ttables\tshifted\tbalanced\tTables shifted, yet balanced", "\"yet\" joins no"},
        {"UNEASY\tanagram\tyes Una\tshifted\tanxious\tYes, Una shifted, but anxious", "\"but\" joins no"},
        {"LIED\tanagram\tidle\tout\tand told fibs\tIdle out and told fibs", "\"and\" joins no"},
        {"NOR\treversal\tron\tsent back\tand not\tRon sent back, and not", ""},
        {"OVERDUE\tcharade\tOVER+DUE\t-\tbut late\tFinished and expected, but late", "\"but\" joins no"},
        {"OVERDUE\tcharade\tOVER+DUE\t-\tlate\tFinished, but expected, late", "\"but\" is no part"},
        // The hidden answer must stand in the words that the indicator points at.
        {"AREA\thidden\tmare and foal\thold\tfield\tMare and foal hold field", ""},
        {"AREA\thidden\tmare and\tholding\tField\tField holding mare and foal", "\"holding\" is not listed"},
        {"AREA\thidden\tmare and foal\thold\tField\tField hold mare and foal", "\"hold\" is not listed"},
        {"OTTER\thidden\thot terrace\tin\tAnimal\tAnimal in hot terrace bar", "\"bar\" does nothing"},
        {"OTTER\thidden\thot terrace\tin\tAnimal\tAnimal in the hot terrace",
         "the indicator \"in\" does not"},
        {"OTTER\thidden\thot terrace\tin\tAnimal\tAnimal in hot water",
         "the hidden's words are not in the clue"},
        {"LAIN\tdeletion\tplain-p\twith no\tRested\tRested on the prairie, with no quiet", "\"on\" joins no"},
        {"LAIN\tdeletion\tplain-p\twith no\trested\tPrairie with no quiet rested", ""},
        {"RAIN\tdeletion\ttrain\theadless\tShower\tHeadless coach shower", ""},
        {"RAIN\tdeletion\ttrain\tnot quite finished\tShower\tCoach not quite finished shower",
         "is not listed"},
        {"ATTITUDE\tdeletion\tattitudes\tnot quite finished\ta stance\tViews, not quite finished, give a "
         "stance",
         "the longer word is a form of ATTITUDE"},
        {"RECORDED\tcharade\tRE+CORD\t-\ttaped\tAbout ribbed cloth, taped", "the parts, in the clue's order"},
        {"HELPS\tcharade\tS+HELP\tfollows\tassists\tSon follows aid and assists", ""},
        {"HELPS\tcharade\tHELP+S\tfollows\tassists\tSon follows aid and assists",
         "\"follows\" puts the first"},
        {"PLANET\tcontainer\tPLAN(E)T\toutside\tworld\tShrub outside eastern world", ""},
        {"PLANET\tinsertion\tPLAN(E)T\toutside\tworld\tShrub outside eastern world", "is not listed"},
        {"STRAP\treversal\tparts\tsent back\tBelt\tBelt sections sent back", ""},
        {"CATTLE\treversal\telttac\tsome turning back\tCows\tCows: some knelt tactfully turning back",
         "the indicator \"some turning back\" is not in"},
        {"CATTLE\treversal\telttac\tsome turning back\tCows\tCows knelt tactfully, some turning back", ""},
        {"CARPET\tcharade\tCAR+PET\t-\tRug\tVehicle rug pet", "the definition is not at one end"},
        {"MATCH\tdouble\t-\t-\t-\tGame that may be struck", ""},
        {"MATCH\tdouble\t-\toddly\t-\tGame that may be struck oddly",
         "a double definition is all definition"},
    };
    const Indicators list = SmallList();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        const std::vector<std::string> fields = Split(test.line, '\t');
        // The six fields are read by index below, so a line with a missing tab has to stop the
        // test here.
        ASSERT_EQ(fields.size(), 6u);
        const std::optional<std::string> fault =
            WordplayFault({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]}, list);
        // An empty text expects no fault at all. Otherwise the expected text may stand anywhere in
        // the message, and value_or gives "sound" where no fault was found, so that the mismatch
        // is reported instead of an empty optional being read.
        if (*test.fault == '\0')
            EXPECT_EQ(fault, std::nullopt);
        else
            EXPECT_THAT(fault.value_or("sound"), testing::HasSubstr(test.fault));
    }
}

TEST(CrypticWordplay, AnIndicatorOfNoKnownUseIsRefused) {
    const engine::TempFolder folder;
    const std::string path = folder.path() + "/indicators.txt";
    // The unknown use "anagrams" stands on the third line, after a comment. The expected ":3: "
    // therefore also shows that comment lines are counted.
    WriteFile(path, "anagram\tin a new way\n# A comment\nanagrams\twildly\n");
    EXPECT_THAT([&] { ReadIndicators(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path + ":3: ")));
    // Replaces the whole file, so the bad line is gone and the same path can now be read.
    WriteFile(path, "anagram\tin a new way\n");
    // The phrase comes back split into its words, the form in which SmallList writes them too.
    EXPECT_TRUE(ReadIndicators(path).at("anagram").contains({"in", "a", "new", "way"}));
}

}  // namespace

/*
 * Tests the puzzle generator from two sides. Some tests run its readers and checks over the
 * content in CONTENT_DIR, where a fault appears as an exception or a failed comparison. Others
 * write small content folders of their own, with one known fault, and expect an exception that
 * names it. The clue dealer is tested directly, with words made on the spot.
 */
#include <gmock/gmock.h>

#include "engine/temp_folder.h"
#include "puzzlegen/ambiguities.h"
#include "puzzlegen/bank.h"
#include "puzzlegen/clue_reports.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/sayings.h"
#include "puzzlegen/source.h"

namespace {

using namespace puzzlegen;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Puzzlegen, TheGridsAreThoseThatSavedGamesExpect) {
    // Both files are compared whole, so a single changed grid is enough to fail.
    EXPECT_EQ(ReadFile(BUILT_DIGEST), ReadFile(CONTENT_DIR "/grids.digest"))
        << "These puzzles have changed. If none of them has been released, build the target accept_grids.";
}

TEST(Puzzlegen, EveryTextHasAKeyOfItsOwn) {
    // A bad text makes CheckTexts throw, which fails the test by itself. The count only guards
    // against a folder in which nothing was read.
    EXPECT_GT(CheckTexts(CONTENT_DIR), 0u);
}

TEST(Puzzlegen, EveryCrypticAnswerHasWordplay) {
    // Splitting an empty list must give no fields at all, not one empty field, for this to pass.
    EXPECT_EQ(Split(ListUncluedCrypticAnswers(CONTENT_DIR), '\n').size(), 0u);
}

// The same check as `puzzlegen check`: every ambiguous clue reviewed, no cryptic clue shown twice, no clue
// shown past its limits.
TEST(Puzzlegen, TheShippedCluesAreReviewedFreshAndWithinTheirLimits) {
    EXPECT_GT(CheckShownClues(CONTENT_DIR), 0u);
}

// An answer shows its simple wording in a cryptic slot only once every one of its cryptic clues is shown.
TEST(Puzzlegen, ACrypticSlotFallsBackOnTheSimpleWordingOnlyWhenTheWordplayIsUsedUp) {
    const Bank bank(CONTENT_DIR);
    // For each answer, the different cryptic clues that were dealt; being a set, it counts a clue
    // once however often it is shown.
    std::map<std::string, std::set<std::string>> cryptic;
    std::map<std::string, int> simple;
    for (const DealtClue& dealt : DealClues(CONTENT_DIR)) {
        if (dealt.family == Family::Cryptic) cryptic[dealt.shown.answer].insert(dealt.shown.clue);
        // Simple clues with a wording of their own are left out, so only slots that show the main
        // wording count as a fallback.
        const bool inMainWording = dealt.family == Family::CrypticSimple && dealt.shown.wording.empty();
        if (inMainWording) ++simple[dealt.shown.answer];
    }
    std::map<std::string, int> crypticClues;
    for (const Entry& entry : ReadFolder(CONTENT_DIR "/cryptic")) ++crypticClues[entry.fields[0]];
    // An answer with three cryptic clues may appear in simple only if all three were dealt. Where
    // none was dealt, cryptic[answer] makes an empty set, which matches only an answer that has no
    // cryptic clues.
    for (const auto& [answer, slots] : simple)
        EXPECT_EQ(std::ssize(cryptic[answer]), crypticClues[answer]) << answer << " in " << slots << " slots";
}

TEST(Puzzlegen, AQuotationCreditsItsAuthorInOneSpelling) {
    std::set<std::string> authors;
    for (const Saying& saying : ReadSayings(CONTENT_DIR)) authors.insert(saying.author);
    for (const char* shown : {"William Shakespeare", "Benjamin Franklin", "Lao Tzu", "Publilius Syrus",
                              "J. R. R. Tolkien", "Douglas Adams", "Robert A. Heinlein", "Proverb"})
        EXPECT_TRUE(authors.contains(shown)) << shown;
    // The package ends some credits with a full stop, which is no part of the name.
    EXPECT_THAT(ListQuotations(), HasSubstr("\tD. W. Robertson\tWe're living in a golden age."));
    // Short forms, other spellings and characters from fiction. Finding one here means that a
    // credit reached the sayings without being replaced by the customary name.
    for (const char* stray :
         {"Shakespeare", "Wm. Shakespeare", "Ben Franklin", "Publius Syrus", "Kim Hubbard",
          "Quintus Horatius Flaccus", "Bilbo Baggins", "Ford Prefect", "P. Erdos", "Lao Tsu", "Goethe",
          "Moliere", "Miss Piggy", "Wheeler", "Sidney Smith"})
        EXPECT_FALSE(authors.contains(stray)) << stray;
}

// Quotations from the installed fortunes, by their hashes: Borge's is misquoted, and Thoreau's cannot be a
// quotefall, since "Lo! Men" loses its capital.
TEST(Puzzlegen, AMendedQuotationKeepsItsPlaceInTheDealAndEveryCreditIsCustomary) {
    // The names have to fit the shown quotations exactly. A credit missing from them is a fault,
    // and so is a name that no quotation uses, which is why some sound cases pass a shorter list.
    const std::string names = "Kin Hubbard\nOscar Wilde\nWilliam Shakespeare\n";
    const std::string hubbard = "016c7ca8f3\n", ripest = "5094e06ee1\n",
                      credits = "Frank Hubbard\tKin Hubbard\n";
    // The three texts become the three files of a content folder. A line of quotations may carry a
    // replacement after its hash, either another hash or a text of its own. A line of credits
    // starts with the name to replace or with the hash of one quotation. An empty fault marks a
    // case that must be read without an exception.
    const struct {
        std::string quotations, credits, names, fault;
    } cases[] = {
        {hubbard + "4bbce4163d\t99328dfee0\n" + ripest, credits, names, ""},
        {hubbard + "4bbce4163d\tLaughter\tA good laugh works many muscles of the face.\n" + ripest, credits,
         "Kin Hubbard\nWilliam Shakespeare\n", ""},
        {hubbard + "99328dfee0\n" + ripest, credits + "99328dfee0\tAttributed to Oscar Wilde\n", names, ""},
        {hubbard + ripest, credits + "5094e06ee1\tProverb\n", "Kin Hubbard\n", ""},
        {hubbard + "4bbce4163d\t4593b011e1\n", credits, names + "Henry David Thoreau\n",
         "keeps the quotation's family"},
        {hubbard + "6513b4255c\n", credits, names, "\"Maslow\" is neither"},
        {hubbard + "4bbce4163d\t016c7ca8f3\n", credits, names, "the saying is there already"},
        {hubbard, "", names, "\"Frank Hubbard\" is neither"},
        {hubbard, credits, names, "no shown quotation credits this name"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.quotations + test.credits);
        // Made anew for each case, so no file is left over from the one before.
        const engine::TempFolder content;
        WriteFile(content.path() + "/sayings/quotations.txt", test.quotations);
        WriteFile(content.path() + "/sayings/credits.txt", test.credits);
        WriteFile(content.path() + "/sayings/authors.txt", test.names);
        if (!test.fault.empty()) {
            EXPECT_THAT([&] { ReadSayings(content.path()); },
                        ThrowsMessage<std::runtime_error>(HasSubstr(test.fault)));
            continue;
        }
        const std::vector<Saying> sayings = ReadSayings(content.path());
        // An assertion that stops the test, because front() below needs at least one element.
        ASSERT_GE(sayings.size(), 2u);
        EXPECT_EQ(sayings.front().author, "Kin Hubbard");
        // Only the cases that replace the second quotation go on. For them the new text must stand
        // in the middle, between the two untouched ones, which shows that a replacement does not
        // move to the end or shift its neighbours.
        if (!test.quotations.starts_with(hubbard + "4bbce4163d")) continue;
        ASSERT_EQ(sayings.size(), 3u);
        EXPECT_THAT(sayings[1].text,
                    testing::AnyOf("The only way to get rid of a temptation is to yield to it.",
                                   "A good laugh works many muscles of the face."));
        EXPECT_EQ(sayings[2].text, "The ripest fruit falls first.");
    }
}

TEST(Puzzlegen, APuzzleRepeatsAClueOnlyForAWordWithNoOther) {
    const Word dull{.text = "DULL", .clues = {"Boring", "Overcast"}};
    const Word tedious{.text = "TEDIOUS", .clues = {"Boring"}};
    // The dealer remembers what the current puzzle has shown. "Boring" goes to TEDIOUS, so DULL
    // has to take "Overcast", and TEDIOUS then repeats "Boring" because it has nothing else. After
    // StartPuzzle "Boring" is free again, and DULL gets it first, then "Overcast".
    ClueDealer dealer;
    EXPECT_EQ(dealer.Next(tedious), "Boring");
    EXPECT_EQ(dealer.Next(dull), "Overcast");
    EXPECT_EQ(dealer.Next(tedious), "Boring");
    dealer.StartPuzzle();
    EXPECT_EQ(dealer.Next(dull), "Boring");
    EXPECT_EQ(dealer.Next(dull), "Overcast");
}

TEST(Puzzlegen, ABadEntryIsNamedByItsLine) {
    // Captures nothing, as it must to convert to the plain function pointer in the table.
    const auto checkBank = [](const std::string& content) { return Bank(content).size(); };
    // Each case pairs a sound entry with a bad one for the same reader. Some bad entries break a
    // rule alone: "Hot dog" contains its answer, and "strain" without its head gives "train", not
    // RAIN. Others are bad only beside the good one, as the second CAT is, or the key OKmess,
    // which differs from okMess only in its capitals.
    const struct {
        const char* folder;
        size_t (*check)(const std::string&);
        const char* good;
        const char* bad;
    } cases[] = {
        {"clues/easy", checkBank, "CAT\tFeline", "DOG\tHot dog"},
        {"clues/easy", checkBank, "CAT\tFeline", "CAT\tMouser"},
        {"cryptic", CheckCrypticClues, "LISTEN\tanagram\tsilent\tmix\tHark\tHark, silent mix",
         "TINSEL\tanagram\tlisted\toddly\tDecoration\tDecoration listed oddly"},
        {"cryptic", CheckCrypticClues, "OTTER\thidden\thot terrace\tin\tAnimal\tAnimal in hot terrace",
         "OTTER\thidden\thot terrace\tin\tAnimal\tAnimal in hot water"},
        {"cryptic", CheckCrypticClues, "STRAP\treversal\tparts\tback\tBelt\tBelt sections back",
         "STRAP\treversal\ttraps\tback\tBelt\tBelt sections back"},
        {"cryptic", CheckCrypticClues, "CARPET\tcharade\tCAR+PET\t-\tRug\tVehicle pet rug",
         "CARPET\tcharade\tCAR+PIT\t-\tRug\tVehicle pit rug"},
        {"cryptic", CheckCrypticClues, "RAIN\tdeletion\ttrain\theadless\tShower\tHeadless coach shower",
         "RAIN\tdeletion\tstrain\theadless\tShower\tHeadless coach shower"},
        {"facts", CheckFacts, "A young cat is a _.\tKITTEN\tPUP\tNA", "A young dog, _.\tPUPPY\tCUB\tNA"},
        {"sayings", CheckSayings, "Owls\tAn owl can turn its head a long way.",
         "Owls\tAn owl has 14 bones in its long neck."},
        {"text", CheckTexts, "okMess\tOK", "OKmess\tFine"},
        {"reviewed", [](const std::string& content) { return ReadReviewed(content).size(); },
         "HERD\tGroup of cattle\tHERB HARD", "HERD\tRound up\therb"},
        {"reviewed", [](const std::string& content) { return ReadReviewed(content).size(); },
         "HERD\tGroup of cattle\t-\tHERB", "HERD\tRound up\tHERB\tNERD nerd"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.bad);
        const engine::TempFolder content;
        // Left empty so that they add nothing to the count, which must come from the one good
        // entry.
        for (const char* empty : {"/clues/common/a.tsv", "/clues/wider/a.tsv", "/sayings/quotations.txt"})
            WriteFile(content.path() + empty, "");
        // The cryptic cases need their indicators listed, or the good clues would be refused as
        // well. An indicator added to a case has to be added here too.
        WriteFile(
            content.path() + "/cryptic/indicators.txt",
            "anagram\tmix\nanagram\toddly\nhidden-before\tin\nreversal\tback\ndeletion-head\theadless\n");
        const std::string path = content.path() + "/" + test.folder + "/a.tsv";
        const std::string sound = std::string("# A comment\n") + test.good + "\n";
        WriteFile(path, sound);
        // Shows that the good entry passes alone and that the comment is not counted. Without
        // this, the exception below could come from something other than the bad line.
        EXPECT_EQ(test.check(content.path()), 1u);
        // Writes the file again with the bad entry last and no line break after it, so an
        // unfinished last line must be read too.
        WriteFile(path, sound + test.bad);
        EXPECT_THAT([&] { test.check(content.path()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(path + ":3: ")));
    }
}

}  // namespace

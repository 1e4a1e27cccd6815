/*
 * Checks how the words that could stand in an answer's place are split into rivals, which relate
 * to the answer or its clue, and plain alternatives, which merely fit the crossed squares. The
 * tests climb from base forms, through the relations that RivalFinder reports, to FindAmbiguities
 * and the fault text made from its findings. They share one word database and a seven-word
 * dictionary, small enough for the expected lists to be worked out by hand.
 */
#include <gmock/gmock.h>

#include "puzzlegen/ambiguities.h"
#include "puzzlegen/clue_reports.h"

namespace {

using namespace puzzlegen;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const WordNet& Fixture() {
    static const WordNet wordNet(WORDNET_FIXTURE);
    return wordNet;
}

std::vector<std::string> Lemmas(std::string_view word) {
    std::vector<std::string> lemmas;
    for (const WordNet::BaseForm form : Fixture().BaseForms(word)) lemmas.emplace_back(Fixture().Lemma(form));
    return lemmas;
}

TEST(Rivals, AWordsBaseFormsComeFromTheExceptionListsOrElseFromTakingOffAnEnding) {
    const struct {
        const char* word;
        std::vector<std::string> lemmas;
    } cases[] = {
        {"tore", {"tear"}},
        {"RIPPED", {"rip"}},
        {"hats", {"hat"}},
        {"recounts", {"recount"}},
        {"poses", {"pose", "pose"}},
        {"finer", {"fine"}},
        {"better", {"good"}},
        {"axes", {"ax", "axis"}},
        {"post", {"post"}},
        {"posted", {}},
        {"put up with", {"put_up_with"}},
    };
    // The matcher ignores order but counts repeats, so poses has to give pose twice, once for each
    // base form, and posted has to give nothing.
    for (const auto& test : cases)
        EXPECT_THAT(Lemmas(test.word), UnorderedElementsAreArray(test.lemmas)) << test.word;
}

TEST(Rivals, EachRelationIsFoundInTheAnswerOrTheClue) {
    const struct {
        const char* answer;
        const char* clue;
        const char* rival;
        Relations relations;
    } cases[] = {
        {"TORE", "Ripped", "TORN", Form | ClueSense},
        {"WRITE", "Compose", "WROTE", Form},
        {"SCALLOP", "Shellfish", "SCOLLOP", Spelling},
        {"WELL", "In a fine way", "GOOD", Spelling},
        {"HAT", "Lid", "CAP", Synonym},
        {"POST", "Position", "POSE", ClueSense},
        {"RELATES", "Recounts", "RECITES", ClueSense},
        {"BROOK", "Put up with", "BEAR", ClueSense},
        {"BROOKS", "Puts up with", "BEARS", ClueSense},
        {"BROOK", "Put up", "BEAR", 0},
        {"POST", "Position", "PEST", 0},
        {"HAT", "Lid", "RIP", 0},
    };
    // One finder serves the whole table, so Start must set the answer and clue of a case before
    // Relate is asked about its rival.
    RivalFinder finder(Fixture());
    for (const auto& test : cases) {
        finder.Start(test.answer, test.clue);
        // Relations are bits that can be combined, and 0 means no relation. Comparing their names
        // makes a failure print words such as form+clue instead of a number.
        EXPECT_EQ(RelationNames(finder.Relate(test.rival)), RelationNames(test.relations))
            << test.answer << " \"" << test.clue << "\" " << test.rival;
    }
}

// Besides the answer, TO.. admits TORN, TOME and TONE, P.S. admits POSE and PEST, and P.ST admits
// PEST alone, since POSE ends in E.
const Dictionary dictionary({"TORE", "TORN", "TOME", "TONE", "POST", "POSE", "PEST"});

std::vector<DealtClue> Shown() {
    return {{Family::Giant, {"TORE", "Ripped", "TO..", ""}, "ZEVK_Puzzle"},
            {Family::Tower, {"TORE", "Ripped", "TO..", ""}, "ZEVK_TowerPuzzles3"},
            {Family::Giant, {"POST", "Position", "P.S.", ""}, "ZEVK_Puzzle2"},
            {Family::Climber, {"POST", "Position", "P.ST", ""}, "ZEVK_CrosswordClimber"}};
}

TEST(Rivals, TheShortListComesFirstAndOnlyAJudgedRivalLeavesIt) {
    const std::vector<DealtClue> shown = Shown();
    const auto found = FindAmbiguities(shown, dictionary, Fixture(), {});
    // Four deals give three results: the two of TORE have the same clue and crossings and merge,
    // while the two patterns of POST stay apart.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].crossings, "P.S.");
    EXPECT_THAT(found[0].rivals, ElementsAre(Field(&Rival::word, "POSE")));
    EXPECT_THAT(found[0].alternatives, ElementsAre("PEST"));
    EXPECT_EQ(found[2].answer, "TORE");
    EXPECT_THAT(found[2].rivals, ElementsAre(Field(&Rival::word, "TORN")));
    EXPECT_THAT(found[2].alternatives, ElementsAre("TOME", "TONE"));
    EXPECT_EQ(found[2].shown.size(), 2u);

    // The long list of the old reviews passes the other words but not a rival.
    const Reviewed passed = {{{"TORE", "Ripped"}, {{"TOME", "TONE", "TORN"}, {}}},
                             {{"POST", "Position"}, {{"PEST", "POSE"}, {}}}};
    // The P.ST result goes, because PEST was its only other word. The other two stay for POSE and
    // TORN, although the first list names both.
    const auto stillFound = FindAmbiguities(shown, dictionary, Fixture(), passed);
    ASSERT_EQ(stillFound.size(), 2u);
    EXPECT_THAT(stillFound[0].rivals, ElementsAre(Field(&Rival::word, "POSE")));
    EXPECT_THAT(stillFound[1].rivals, ElementsAre(Field(&Rival::word, "TORN")));
    EXPECT_THAT(stillFound[1].alternatives, IsEmpty());

    // The second list of a review holds the judged rivals. With TORN and POSE moved there, nothing
    // is left to report.
    const Reviewed judged = {{{"TORE", "Ripped"}, {{"TOME", "TONE"}, {"TORN"}}},
                             {{"POST", "Position"}, {{"PEST"}, {"POSE"}}}};
    EXPECT_THAT(FindAmbiguities(shown, dictionary, Fixture(), judged), IsEmpty());
}

TEST(Rivals, TheCheckFailsOnAnUnjudgedRival) {
    const Reviewed reviewed = {{{"TORE", "Ripped"}, {{"TOME", "TONE"}, {}}},
                               {{"POST", "Position"}, {{"PEST"}, {"POSE"}}}};
    const std::string faults = ShownClueFaults(Shown(), dictionary, Fixture(), reviewed);
    // The whole text is compared, so this also shows that no other kind of fault is reported for
    // these deals.
    EXPECT_EQ(faults,
              "error: 1 entries have short-listed rivals that no review names as judged, such as TORE TO.. "
              "\"Ripped\" (TORN[form+clue]); see puzzlegen rivals\n");
}

}  // namespace

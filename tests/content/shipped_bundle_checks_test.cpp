// The checks of a downloaded bundle, on edits of the shipped files, which this program has built.
#include "data/bundle_checks.h"

#include <gmock/gmock.h>

#include <functional>

#include "data/text_bound.h"
#include "data/text_utils.h"
#include "engine/files.h"
#include "harness/engine_test.h"

namespace {

using testing::HasSubstr;

std::string ShippedFile(const std::string& name) {
    auto text =
        engine::ReadTextFile(engine::DataFolder() + "/" + name + ".txt", engine::Outside::ShippedText);
    // This is an EXPECT because gtest's ASSERT macros return without a value and so cannot be used
    // in a function that returns a string. After a failure the caller goes on with an empty text.
    EXPECT_TRUE(text) << name << " is not in the data folder";
    return text.value_or("");
}

// The file without the last `count` lines that start with the keyword.
std::string WithoutLast(const std::string& text, std::string_view keyword, int count) {
    // The lines are views into the text, so the result is joined into a string of its own before
    // the function returns.
    std::vector<std::string_view> lines = TextUtils::Lines(text);
    // The walk starts at the end, so the last matching lines go first. If fewer than count match,
    // it stops at the beginning with all of them removed.
    for (auto line = lines.end(); line != lines.begin() && count > 0;) {
        --line;
        if (!line->starts_with(keyword)) continue;
        // Erasing moves the later lines down and returns the place after the gap. The decrement at
        // the top of the loop then lands on the line before the erased one, so none is skipped.
        line = lines.erase(line);
        --count;
    }
    std::string kept;
    for (const std::string_view line : lines) kept.append(line).append("\n");
    return kept;
}

// Keeps the first count lines that start with the keyword, and all other lines. With 8000 lines of
// CLUE and a count of 100, the last 7900 go. If there are fewer than count, the difference is
// negative and nothing is removed.
std::string Keeping(const std::string& text, std::string_view keyword, int count) {
    int lines = 0;
    for (const std::string_view line : TextUtils::Lines(text)) lines += line.starts_with(keyword);
    return WithoutLast(text, keyword, lines - count);
}

// One case: the entry is both the shipped file's name without its ending and the name under which
// the edited text is checked.
struct Edit {
    const char* name;
    const char* entry;
    std::function<std::string(const std::string& shipped)> edit;
    // A part of the problem reported; none when the edited file passes.
    const char* problem;
};

class BundleChecksTest : public EngineTest {
protected:
    static void ExpectEach(const std::vector<Edit>& edits) {
        for (const auto& [name, entry, edit, problem] : edits) {
            SCOPED_TRACE(name);
            // The bundle holds only the edited entry, so a problem found can come from no other
            // file, and the files left out must not count as a problem.
            const auto found = BundleChecks::FirstProblem({{entry, edit(ShippedFile(entry))}});
            // A null problem means that the check must find nothing at all, not merely some other
            // problem.
            if (problem) {
                EXPECT_THAT(found, testing::Optional(HasSubstr(problem)));
            } else {
                EXPECT_EQ(found, std::nullopt);
            }
        }
    }
};

// A puzzle that a file lacks would read as solved, and a smaller count would drop the player's place.
TEST_F(BundleChecksTest, APuzzleFileWithFewerPuzzlesThanTheGameHoldsIsRefused) {
    const auto same = [](const std::string& shipped) { return shipped; };
    const auto empty = [](const std::string&) { return std::string("\n"); };
    const auto without = [](std::string_view keyword, int count) {
        // The edit runs after this lambda has returned, so it captures by copy. The keyword is a
        // view, which stays valid because the callers pass string literals.
        return [=](const std::string& shipped) { return WithoutLast(shipped, keyword, count); };
    };
    const auto counting = [](const char* count) {
        // The line is added after the shipped text, and the case of 499 expects the check to
        // report this count.
        return [=](const std::string& shipped) { return shipped + "NUMBEROFPUZZLES\t" + count + "\n"; };
    };
    // An expected count is the shipped one less the lines taken off: 800 lines of ROW less 8 leave
    // 792, and 700 of ANSWERS less 7 leave 693. Only a shortage is refused, so 301 declared facts
    // and one more DATE pass. The limits of a range belong to it, so costs of 0 and 1000000000
    // pass where -1 does not.
    ExpectEach({
        {"the shipped cryptograms", "ZEVK_Cryptograms", same, nullptr},
        {"an empty cryptogram file", "ZEVK_Cryptograms", empty, "ZEVK_Cryptograms: 0 lines of PUZZLE"},
        {"one cryptogram short", "ZEVK_Cryptograms4", without("REVEAL", 1), "99 lines of REVEAL"},
        {"a giant pack's clue short", "ZEVK_Puzzle", without("DOWN", 1), "360 lines of DOWN"},
        {"a tower's grid row short", "ZEVK_TowerPuzzles9", without("BLANKGRID", 1), "519 lines of BLANKGRID"},
        {"a word slide's board short", "ZEVK_WordSlides10", without("ROW", 8), "792 lines of ROW"},
        {"seven words' answers short", "ZEVK_SevenWords", without("ANSWERS", 7), "693 lines of ANSWERS"},
        {"an empty climber", "ZEVK_CrosswordClimber", empty, "0 lines of CLUE where the game needs 8000"},
        {"a hundred climber clues", "ZEVK_CrosswordClimber",
         [](const std::string& shipped) { return Keeping(shipped, "CLUE", 100); }, "100 lines of CLUE"},
        {"the shipped missing letters", "ZEVK_MissingLetters", same, nullptr},
        {"a missing-letters question short", "ZEVK_MissingLetters", without("QUESTION", 1), "499 lines"},
        {"fewer missing letters declared", "ZEVK_MissingLetters", counting("499"),
         "NUMBEROFPUZZLES is 499 where the game needs 500"},
        {"more facts declared than held", "ZEVK_FactOfTheDay", counting("301"), nullptr},
        {"no count of facts", "ZEVK_FactOfTheDay", without("NUMBEROFPUZZLES", 1), "NUMBEROFPUZZLES is 0"},
        {"a released themed daily dropped", "ZEVK_DTC", without("DATE", 1), "2495 lines of DATE"},
        {"a themed daily more", "ZEVK_DTC",
         [](const std::string& shipped) { return shipped + "DATE\t1-11-32\n"; }, nullptr},
        // A number out of its range is reported before the puzzles that are lacking.
        {"a small file with a bad cost", "ZEVK_Codewords2",
         [](const std::string&) { return "TOKENCOST\t-1\n"; }, "line 1 cell 2: -1 is outside"},
        {"numbers at the ends of their ranges", "ZEVK_Puzzle",
         [](const std::string& shipped) { return shipped + "TOKENCOST\t0\t1000000000\nSECTIONREWARDS\t1\n"; },
         nullptr},
        {"a climber clue at its grid's corner", "ZEVK_CrosswordClimber",
         [](const std::string& shipped) { return shipped + "CLUE\t13\t0\tANT\tInsect\n"; }, nullptr},
    });
}

// Every glyph of a text is laid out and drawn in each frame that shows it.
TEST_F(BundleChecksTest, AValueLongerThanTheBoundIsRefused) {
    // Exactly as long as the bound allows, so one more W makes the shortest value that must be
    // refused.
    const std::string atBound(TextBound::longestValue, 'W');
    const auto adding = [](const std::string& line) {
        // The line is captured by copy, because the strings joined in the table below are
        // temporaries.
        return [=](const std::string& shipped) { return shipped + line + "\n"; };
    };
    // The bound counts bytes of the whole value, spaces included: 1030 spaces and the three
    // characters of "W W" make 1033, although no word in it is long. The cases span several kinds
    // of file, since the bound is not special to the texts.
    ExpectEach({
        {"the shipped texts", "ZEVK_Text", [](const std::string& shipped) { return shipped; }, nullptr},
        {"a text at the bound", "ZEVK_Text", adding("longMess\t" + atBound), nullptr},
        {"a text over it", "ZEVK_Text", adding("longMess\t" + atBound + "W"), "ZEVK_Text: line"},
        {"a text of short words", "ZEVK_Text", adding("yesMess\t" + std::string(1030, ' ') + "W W"),
         "a value of 1033 bytes is longer than 1024"},
        {"a quotefall's author", "ZEVK_Quotefalls3", adding("AUTHOR\t" + atBound + "W"), "longer than 1024"},
        {"a climber clue", "ZEVK_CrosswordClimber", adding("CLUE\t1\t0\tANT\t" + atBound + "W"),
         "cell 5: a value of 1025 bytes"},
        {"a themed daily's title", "ZEVK_DTC", adding("TITLE\t" + atBound + "W"), "longer than 1024"},
    });
}

}  // namespace

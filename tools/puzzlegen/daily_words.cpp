// The one-word daily puzzles: facts of the day and missing letters.
#include <algorithm>
#include <numeric>
#include <set>

#include "puzzlegen/groups.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// The number of puzzles written, whatever the number of questions: Build goes round the entries
// again when there are fewer.
constexpr size_t factCount = 300;
constexpr size_t missingLettersCount = 500;
// Takes the place of a single underscore, so the longest fact, 84 characters, is shown as 90.
constexpr std::string_view blank = "(.....)";

// The game finds the blank by its last bracket, and drops whatever stands between it and the letter before.
bool HasSoundBlank(const std::string& sentence) {
    // Finds the blank before the underscore. In "The capital is _" that is position 14, and the
    // character at 13 must be a letter, so "In Rome, _" fails on its comma. The tests for npos and
    // zero must come before gap - 1 is used.
    const size_t gap = sentence.find(" _");
    return std::ranges::count(sentence, '_') == 1 && gap != sentence.npos && gap > 0 &&
           !Letters(sentence.substr(gap - 1, 1)).empty() && sentence.find_first_of("()") == sentence.npos;
}

// Both kinds start with a question and its answer.
std::vector<Entry> ReadQuestions(const std::string& folder, size_t fieldCount,
                                 void (*check)(const Entry&, Faults&)) {
    std::vector<Entry> entries = ReadFolder(folder);
    std::set<std::string> questions;
    Faults faults;
    for (const Entry& entry : entries) {
        // Every check indexes the fields freely, so it may only see entries of the right size.
        if (!faults.Require(entry.fields.size() == fieldCount, entry, "wrong number of fields")) continue;
        faults.Require(!HoldsWord(entry.fields[0], entry.fields[1]), entry, "the question holds its answer");
        // The set spans the whole folder, so a question repeated in another of its files is caught
        // too.
        faults.Require(questions.insert(entry.fields[0]).second, entry, "the question is there already");
        check(entry, faults);
    }
    faults.ThrowIfAny();
    // The seed is a fixed string, not something that differs between runs. Adding or removing an
    // entry can still move the others to different days.
    Random("daily words").Shuffle(entries);
    return entries;
}

std::vector<Entry> ReadFacts(const std::string& content) {
    // The lambda captures nothing, which is what lets it pass as a plain function pointer.
    return ReadQuestions(content + "/facts", 4, [](const Entry& entry, Faults& faults) {
        faults.Require(IsText(entry.fields[0], 84), entry, "a fact is at most 84 ASCII characters");
        faults.Require(HasSoundBlank(entry.fields[0]), entry,
                       "a fact has no brackets, and one _ after a word and a blank");
        faults.Require(IsAnswer(entry.fields[1], 3, 11), entry, "an answer is 3 to 11 capitals");
        faults.Require(IsText(entry.fields[2], 30), entry, "a wrong answer is at most 30 ASCII characters");
        faults.Require(IsText(entry.fields[3], 135), entry, "an explanation is at most 135 ASCII characters");
    });
}

std::vector<Entry> ReadMissingLetters(const std::string& content) {
    return ReadQuestions(content + "/missing_letters", 2, [](const Entry& entry, Faults& faults) {
        faults.Require(IsText(entry.fields[0], 90), entry, "a question is at most 90 ASCII characters");
        faults.Require(IsAnswer(entry.fields[1], 4, 13), entry, "an answer is 4 to 13 capitals");
    });
}

// Hides three letters in five.
std::string WithGaps(std::string answer) {
    std::vector<size_t> places(answer.size());
    std::iota(places.begin(), places.end(), 0);
    // Seeded with the answer itself, so a word's gaps do not depend on its place in the pack. This
    // has to happen before any letter is overwritten.
    Random(answer).Shuffle(places);
    // The division rounds down: 7 letters lose 4, and 4 letters lose 2, so some letters always
    // stay.
    places.resize(answer.size() * 3 / 5);
    for (const size_t place : places) answer[place] = '#';
    return answer;
}

void Build(Job& job, const std::string& name, const std::vector<Entry>& entries, size_t count,
           void (*add)(DataFile&, const std::vector<std::string>&)) {
    WarnIfShort("questions for " + name, entries.size(), count);
    DataFile file;
    file.Add("NUMBEROFPUZZLES", std::to_string(count));
    // With 200 entries and a count of 300, the first 100 entries come round a second time.
    for (size_t i = 0; i < count; ++i) add(file, entries[i % entries.size()].fields);
    job.Write(name, file);
}

}  // namespace

// Reads through the same checks as the build, so a fault that would stop the build is thrown here
// too.
size_t CheckFacts(const std::string& content) {
    return ReadFacts(content).size();
}

size_t CheckMissingLetters(const std::string& content) {
    return ReadMissingLetters(content).size();
}

void BuildDailyWords(Job& job) {
    Build(job, "ZEVK_FactOfTheDay", ReadFacts(job.content), factCount,
          [](DataFile& file, const auto& fields) {
              // Works on a copy because the fields are const. The underscore is sure to be found,
              // as HasSoundBlank has required exactly one.
              file.Add("QUESTION", std::string(fields[0]).replace(fields[0].find('_'), 1, blank));
              file.AddFixed("ANSWER", fields[1]);
              file.Add("WRONGANSWER", fields[2]);
              file.Add("EXPLANATION", fields[3]);
          });
    Build(job, "ZEVK_MissingLetters", ReadMissingLetters(job.content), missingLettersCount,
          [](DataFile& file, const auto& fields) {
              file.Add("QUESTION", fields[0]);
              file.AddFixed("ANSWER", fields[1]);
              file.AddFixed("CLUE", WithGaps(fields[1]));
          });
}

}  // namespace puzzlegen

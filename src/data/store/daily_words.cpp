/*
 * Serves the texts of today's fact and missing-letters puzzles, which player progress selects by
 * number from the tables that the loaders fill. Both lookups first cut the table to the loaded
 * count, so a number past the end finds nothing instead of an unused entry. getFOTDFullFact joins
 * question and answer into one sentence.
 */
#include "data/store/daily_words.h"

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/store/lookup.h"
#include "data/store/store.h"
#include "progress/daily_modes.h"

namespace TextDataCreator {

namespace {

// How far a blank may reach to the left of its closing bracket.
constexpr size_t widestBlank = 17;

std::string_view TodaysFact(std::span<const std::string_view> texts) {
    return At(texts.first(comp().NumberOfFactOfTheDayPuzzles), PlayerProgress::FactOfTheDayPuzzleNumber);
}

std::string_view TodaysMissingLetters(std::span<const std::string_view> texts) {
    return At(texts.first(comp().NumberOfMissingLettersPuzzles), PlayerProgress::MissingLettersPuzzleNumber);
}

// A length of 0 would count as an answer that is already complete.
int AnswerLength(std::string_view answer) {
    return answer.empty() ? -1 : static_cast<int>(answer.size());
}

}  // namespace

std::string getFOTDQuestion() {
    return std::string(TodaysFact(comp().FactOfTheDayQuestion));
}
std::string getFOTDAnswer() {
    return std::string(TodaysFact(comp().FactOfTheDayAnswer));
}
int getFOTDAnswerLen() {
    return AnswerLength(TodaysFact(comp().FactOfTheDayAnswer));
}

std::string getFOTDExplanation() {
    const std::string_view explanation = TodaysFact(comp().FactOfTheDayExplanation);
    // "NA" is how the file marks a fact without an explanation.
    return packState.puzzleplaying == Packs::FOTD && explanation != "NA" ? std::string(explanation) : "";
}

std::string getFOTDFullFact() {
    const std::string question = getFOTDQuestion();
    if (question.empty()) return {};
    const size_t close = question.rfind(')');
    // A question without a bracket has no blank to fill, so the answer goes at the end.
    if (close == question.npos) return question + " " + getFOTDAnswer();

    // Walks left from the last bracket over the blank to the word before it. In "Ice is ... (5)
    // water" the bracket is at 13 and the walk stops at 5, the 's'. Keeping 5 + 2 = 7 characters
    // gives "Ice is ", and with the answer SOLID the result is "Ice is SOLID water".
    size_t stop = close;
    while (stop > 0 && close - stop < widestBlank && SortsBeforeLetters(question[stop])) --stop;
    // When the walk reaches the start, the first character tells whether it belongs to the blank
    // or is a one-letter word that has to stay.
    const bool blankComesFirst = stop == 0 && SortsBeforeLetters(question[0]);
    // The word before the blank keeps the one character that follows it.
    const size_t kept = blankComesFirst ? 0 : std::min(stop + 2, close);
    // The min above covers a bracket directly after a letter, where stop + 2 would keep the
    // bracket too.
    return question.substr(0, kept) + getFOTDAnswer() + question.substr(close + 1);
}

std::string getMissingLettersQuestion() {
    return std::string(TodaysMissingLetters(comp().MissingLettersQuestion));
}
std::string getMissingLettersAnswer() {
    return std::string(TodaysMissingLetters(comp().MissingLettersAnswer));
}
int getMissingLettersAnswerLen() {
    return AnswerLength(TodaysMissingLetters(comp().MissingLettersAnswer));
}

char getMissingLettersClueLetterAtPlace(int place) {
    return At(TodaysMissingLetters(comp().MissingLettersClue), place, 'A');
}

}  // namespace TextDataCreator

/*
 * Answers questions about a clue of the active event by adding the event's offset to the clue
 * number and looking the sum up in the tables that setupCrosswordClimberPuzzles fills.
 */
#include "data/store/climber.h"

#include "data/event_state.h"
#include "data/store/lookup.h"
#include "data/store/store.h"

namespace TextDataCreator {

int adjustCCcluenum(int clue) {
    return clue + eventState.activeeventspecificdata1;
}

int GetCrosswordClimberClueX(int clue) {
    const auto columns = std::span(comp().CrossworcClimberXco).first(comp().climberCluesLoaded);
    // The file counts columns from 1. A clue past the loaded ones takes the fallback 1 and so
    // gives column 0.
    return At(columns, adjustCCcluenum(clue), 1) - 1;
}

int GetCrosswordClimberClueY(int clue) {
    return At(comp().CrossworcClimberYco, adjustCCcluenum(clue));
}

std::string GetCrosswordClimberAnswer(int clue) {
    return std::string(At(comp().CrossworcClimberAnswer, adjustCCcluenum(clue)));
}

int GetCrosswordClimberAnswerLength(int clue) {
    return static_cast<int>(GetCrosswordClimberAnswer(clue).size());
}

std::string GetCrosswordClimberClue(int clue) {
    return std::string(At(comp().CrossworcClimberClue, adjustCCcluenum(clue)));
}

int GetCrosswordClimberNumberOfClues() {
    return eventState.getCrosswordClimberNumberOfClues();
}

}  // namespace TextDataCreator

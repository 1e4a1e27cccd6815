/*
 * Chooses the puzzle family to feature when the hour value changes, taking the one with the oldest
 * stamp. The candidate table points at the stamps themselves, so featuring or skipping a family
 * updates the values that the next choice compares. The choice stays in PuzzleofTheDayPackFocus,
 * and the start screen's frame follows from it.
 */
#include "progress/puzzle_of_the_hour.h"

#include <algorithm>

#include "data/pack_unlocks.h"
#include "progress/listener.h"
#include "progress/puzzle_status.h"
#include "progress/time_values.h"

namespace PlayerProgress {

namespace {

constexpr int puzzlesBeforeFeaturing = 10;
constexpr int attemptsAtAChoice = 10;

struct Candidate {
    PackFamily family = PackFamily::None;
    int* lastHour = nullptr;
};

// The order breaks ties, and is also that of the frames of the start screen's picture.
constexpr Candidate candidates[] = {
    {PackFamily::Raruriz, &LastRarurizCompleteDateHour},
    {PackFamily::DailyDiamond, &LastNewDailyDiamondCompleteDateHour},
    {PackFamily::Cryptograms, &LastCryptogramsCompleteDateHour},
    {PackFamily::SevenWords, &LastSevenWordsCompleteDateHour},
    {PackFamily::Tower, &LastTowerCompleteDateHour},
    {PackFamily::Codewords, &LastCodewordsCompleteDateHour},
    {PackFamily::WordSlide, &LastWordSlideCompleteDateHour},
    {PackFamily::Quotefalls, &LastQuotefallsCompleteDateHour},
    {PackFamily::Cryptic, &LastCrypticCompleteDateHour},
};

const Candidate* CandidateFor(Packs pack) {
    const Candidate* found = std::ranges::find(candidates, FamilyOf(pack), &Candidate::family);
    return found != std::end(candidates) ? found : nullptr;
}

}  // namespace

void StampFamilyWithThisHour(Packs pack) {
    if (const Candidate* candidate = CandidateFor(pack)) *candidate->lastHour = CalculateTodayHour();
}

void CheckForUpdateToPuzzleoftheDay() {
    for (int attempt = 0; attempt < attemptsAtAChoice; ++attempt) {
        ActuallyCheckForUpdateToPuzzleoftheDay();
        if (PuzzleofTheDayPackFocus != Packs::NONE) return;
    }
}

void ActuallyCheckForUpdateToPuzzleoftheDay() {
    const int hour = CalculateTodayHour();
    // Any difference counts, so a smaller value also brings a new choice.
    if (hour != LastPuzzleOfTheDayRefreshDate) {
        LastPuzzleOfTheDayRefreshDate = hour;
        PuzzleofTheDayPackFocus = FindBestPuzzleOfTheDay();
    }
    // Runs on every call, not just when the hour changes, so a featured family with nothing open
    // any more is dropped at once.
    PuzzleofTheDayPackFocus = MakeSureThereArePacksOpenOfThisType(PuzzleofTheDayPackFocus);
    StampFamilyWithThisHour(PuzzleofTheDayPackFocus);

    const Candidate* featured = CandidateFor(PuzzleofTheDayPackFocus);
    // Frame 0 stands both for Raruriz and for no featured family.
    Listener().SetPuzzleOfTheDayFrame(featured ? featured - candidates : 0);
}

Packs FindBestPuzzleOfTheDay() {
    if (GetNumberOfSectionsCompleted() < puzzlesBeforeFeaturing) return Packs::NONE;
    // The first of equals wins: with stamps 7, 5, 5 the second family is taken.
    const Candidate& oldest =
        *std::ranges::min_element(candidates, {}, [](const Candidate& each) { return *each.lastHour; });
    // If even the oldest stamp is this hour's, no family has waited longer.
    if (*oldest.lastHour == CalculateTodayHour()) return Packs::NONE;
    return MakeSureThereArePacksOpenOfThisType(FamilyInfo(oldest.family).first);
}

Packs MakeSureThereArePacksOpenOfThisType(Packs pack) {
    const PackFamily family = FamilyOf(pack);
    // Only a family's first pack, slot 0, is checked; its later packs pass through unchanged.
    if (family == PackFamily::None || PackSlot(pack) != 0 || IsFamilyActive(family)) return pack;
    StampFamilyWithThisHour(pack);
    return Packs::NONE;
}

}  // namespace PlayerProgress

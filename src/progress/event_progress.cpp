/*
 * Resets jigsaw and climber progress for a new event, moves the climber's current clue, and works
 * out the prize and advert for the height reached. The status in eventState decides whether the
 * introduction's highlighted clue or the saved clue is used. The saved clue counts down, so the
 * prize tier comes from the event's number of clues less that value.
 */
#include "progress/event_progress.h"

#include <algorithm>
#include <span>

#include "data/session_state.h"
#include "engine/clock.h"
#include "progress/adverts.h"
#include "progress/hints.h"
#include "progress/services.h"

namespace PlayerProgress {

namespace {

constexpr int cluesPerPrize = 20;
constexpr int lastPrizeTier = 9;
constexpr float secondsBetweenInterstitials = 180;

void LeaveOnlyFirstPieces(std::span<piecestatus> pieces) {
    // The span may hold several jigsaws end to end. For 192 pieces, numbers 0, 64 and 128 are
    // locked on the board and the rest are switched off.
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        pieces[piece] = piece % JigsawPieces == 0 ? piecestatus::LOCKED_ON_BOARD : piecestatus::SWITCHED_OFF;
    }
}

bool IsClimbing() {
    return eventState.CrosswordClimberStatus != CC_INTRO;
}

int PrizeTier() {
    const int climbed = eventState.getCrosswordClimberNumberOfClues() - CrosswordClimberClueOn;
    // With 200 clues and the player on 140, 60 have been climbed, which gives tier 60 / 20 - 1 =
    // 2. The clamp keeps a climb of under 20 clues at tier 0 and a very long one at tier 9.
    return std::clamp(climbed / cluesPerPrize - 1, 0, lastPrizeTier);
}

}  // namespace

void resetalleventvariables() {
    CrosswordClimberClueOn = -1;
    LeaveOnlyFirstPieces(JigsawPieceStatus);
    LeaveOnlyFirstPieces(eventState.PieceStatus);
    suppressloadjigsaw = true;
    SetNeedToSave(SAVE_JIGSAW | SAVESETTINGS);
}

void resetallthreejigsaweventvariables() {
    LeaveOnlyFirstPieces(ThreeJigsawPieceStatus);
    LeaveOnlyFirstPieces(eventState.ThreeJigsawPieceStatus);
    suppressloadthreejigsaw = true;
    SetNeedToSave(SAVE_JIGSAW | SAVESETTINGS);
}

int GetCrosswordClimberClueOnIntroOrPlay() {
    return IsClimbing() ? CrosswordClimberClueOn : eventState.crosswordclimberINTROhighlightedcluenum;
}

void SetCrosswordClimberClueOn(int cnum) {
    const int clue = std::max(cnum, 0);
    if (!IsClimbing()) {
        eventState.crosswordclimberINTROhighlightedcluenum = clue;
        return;
    }
    // Selecting the same clue again must stop here, or it would grant another free letter.
    if (clue == CrosswordClimberClueOn) return;
    StoreSetting(CrosswordClimberClueOn, clue);
    // A new clue numbered 20 or more makes the next letter reveal free; below that the flag is
    // left as it was.
    if (clue >= cluesPerPrize) {
        revealletterisfree = true;
        revealletterisfreebouncetime = 1;
    }
}

void ForceCrosswordClimberClueOn(int cnum) {
    if (cnum != CrosswordClimberClueOn) StoreSetting(CrosswordClimberClueOn, cnum);
}

int GetCrosswordClimberRewardAmount() {
    return eventState.GetEventRewardAmount(LatestEventNum, PrizeTier());
}

bool GetCrosswordClimberRewardedAdOnPrize() {
    return eventState.GetEventRewardOfferAd(LatestEventNum, PrizeTier()) == 1;
}

bool GetCrosswordClimberConsiderInterstitialHere() {
    const float lastAdvert = sessionState.timeoflastad;
    // A last advert time of 0 passes without any wait.
    const bool longEnoughAgo =
        lastAdvert == 0 || engine::GameTime() - lastAdvert >= secondsBetweenInterstitials;
    return NoAdverts != 1 && Services().IsAnInterstitialAdAvailable() &&
           GetCrosswordClimberRewardedAdOnPrize() && longEnoughAgo;
}

}  // namespace PlayerProgress

// Progress in the timed events: the crossword climber, the jigsaw and the three jigsaws.
#pragma once

#include <array>

#include "data/event_state.h"
#include "progress/saving.h"

namespace PlayerProgress {

inline constexpr int JigsawPieces = 64;
// The value of CrosswordClimberClueOn once the final prize has been paid.
inline constexpr int ClimbFinished = -2;

// The events that the saved progress belongs to; -1 for none.
inline int LatestEventNum = 0;
inline int LatestThreeJigsawEventNum = 0;
// Counts down to 0 as the player climbs; -1 before a climb.
inline int CrosswordClimberClueOn = 0;
// The reward of a finished jigsaw until it has been paid. It outlives its event.
inline int UnpaidJigsawReward = 0;

// The pieces as last saved or loaded. The live ones are in eventState.
inline std::array<piecestatus, JigsawPieces> JigsawPieceStatus{};
inline std::array<piecestatus, 3 * JigsawPieces> ThreeJigsawPieceStatus{};
// Set by the resets, so that a load under way keeps the fresh pieces.
inline bool suppressloadjigsaw = false;
inline bool suppressloadthreejigsaw = false;

// For a new event: no climb, and only the first piece of each jigsaw on the board.
void resetalleventvariables();
void resetallthreejigsaweventvariables();

// During play these use the saved clue; on the introduction screen, its highlighted clue.
int GetCrosswordClimberClueOnIntroOrPlay();
void SetCrosswordClimberClueOn(int cnum);
// Stores the clue whatever the screen, negative values too.
void ForceCrosswordClimberClueOn(int cnum);

// About the prize tier that the player has reached.
int GetCrosswordClimberRewardAmount();
bool GetCrosswordClimberRewardedAdOnPrize();
bool GetCrosswordClimberConsiderInterstitialHere();

inline void SetSaveJigsaw() {
    SetNeedToSave(SAVE_JIGSAW);
}
inline void SetUnpaidJigsawReward(int reward) {
    StoreSetting(UnpaidJigsawReward, reward);
}
inline void SetLatestEventNum(int evnum) {
    StoreSetting(LatestEventNum, evnum);
}
inline void SetLatestThreeJigsawEventNum(int evnum) {
    StoreSetting(LatestThreeJigsawEventNum, evnum);
}

}  // namespace PlayerProgress

// The climber's chain of clues, as the climber's own files see it. Clue 0 is at the top; even clues run
// across and odd ones down. Cells count columns to the right and rows downwards.
#pragma once

#include <string>

#include "engine/math.h"

namespace Grid {

inline constexpr float kChainPitch = 56.5f;
inline constexpr int kCluesPerPrize = 20;

struct ChainCell {
    int x = 0;
    int y = 0;
    bool operator==(const ChainCell&) const = default;
};

struct ChainClue {
    // Outside the event's clues, it has no letters.
    explicit ChainClue(int number);

    ChainCell start;
    bool downflag = false;
    std::string answer;

    int length() const { return static_cast<int>(answer.size()); }
    ChainCell Cell(int place) const;
    bool Covers(ChainCell cell) const;
    // In screen units, with y growing downwards.
    engine::Vec2 Centre() const;
};

bool IsClimberIntro();
// The clue being played, or the one that the intro is passing.
int CurrentClimberClue();
// A move to the next clue is under way.
bool IsClimberMoving();

// A hop of that height, and one of half of it, in turn.
float ClimberBob(float height);

void CrosswordClimberDealWithScreenPosition();
void CrosswordClimberScrollAroundGrid();
void EnlargeCCPrizes();
// Starts the intro's flight from the bottom of the chain.
void ResetClimberView();
// Drops any move, and comes to rest on the current clue.
void SettleOnCurrentClue();

}  // namespace Grid

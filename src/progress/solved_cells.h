// Solved squares, and what follows a change to the puzzle being played.
//
// A place is a square's index in the active pack's own grid, as for getLetter. Blocks count as solved.
#pragma once

#include <array>

namespace PlayerProgress {

// For each square on screen, the time left in its letter's appearing animation.
inline std::array<float, 15 * 15> LetterEmergeTimers{};

// Crosswords give 1 or 0, from the replay's own squares during a replay. The letter families give the entry
// at puzzle x (entries in a puzzle) + entry, except codewords, which give 0. Quotefalls and the two daily
// word puzzles give 0 for a place out of range; anywhere else it is the caller's fault, logged under a label
// and thrown as std::out_of_range.
int GetSolvedGridStatus(int place);
// Stores a crossword or daily-puzzle square, and starts the animation of the square on screen.
void SetSolvedGridStatus(int place, int value, int column, int row, int screenWidth, float timer);

// Call after every move, with the grid's gridX and gridY. Marks the puzzle for saving, updates its status
// and, if that completes it, runs the popups, achievements and quests.
void SaveAnIndividualPuzzle(int x, int y);
// The same for the position held in playState.
void SaveCurrentPuzzle();

inline void ZeroLetterAnimationTimers() {
    LetterEmergeTimers.fill(0);
}

}  // namespace PlayerProgress

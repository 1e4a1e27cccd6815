// Long plays of the whole game by taps, each launch in a process of its own. Each answers whether it passed,
// and has printed why not.
#pragma once

#include <string>

#include "data/packs.h"

// Solves the pack's puzzles in order, from the `first` one it holds; a single mode takes its puzzle numbers.
// A sample takes the first, the last and one between.
struct PuzzleRange {
    Packs pack = Packs::NONE;
    int first = 0;
    int count = 1 << 30;
    bool sample = false;
};
bool SolvePuzzles(const PuzzleRange& range);
// Prints how many puzzles each pack and mode holds.
bool CountPuzzles();

// A player who never pays and takes no short cut plays a share of each open family every day. Stops once
// `families` have opened, and fails if they have not after `days`. Prints the day each opened on.
struct Newcomer {
    int days = 365;
    int mostADay = 1000;  // puzzles of one family
    int families = 9;
};
bool PlayAsNewcomer(const Newcomer& newcomer);

// Random play from a fresh save or one well on, back on the start menu between bouts.
bool PlayMonkey(int seed, int frames, bool advanced);

// Opens the game by the file's links, one a line, and by random changes of them, and follows them all while
// it runs.
bool FollowLinks(const std::string& file, int mutations, int seed);

// Kills the game at random moments of play and checks what each restart loads.
bool KillAndRestart(int kills, int seed);

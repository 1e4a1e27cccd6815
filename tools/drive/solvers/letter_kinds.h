// Single moves in the letter puzzles, for the solvers and for tests. Each is one or two taps.
#pragma once

#include <vector>

#include "drive/actions.h"

// Both clear away any tip or popup first.
void TapLetterSquare(Driver& driver, int square);
// A capital, or a space for the blank key.
void TapKey(Driver& driver, char letter);

// Taps the squares in turn, after making sure that the last tap does not pair up with the first of them.
void MoveLetter(Driver& driver, int from, int to);

// The first clue square above that cell of a quotefall which still shows the letter, or -1.
int QuotefallClueFor(int cell, char letter);

// The border square whose letter belongs in that slot, or 0.
int WordSlideTileFor(int slot);

// The groups that spell one of the seven words, in order.
std::vector<int> GroupsOfWord(int word);

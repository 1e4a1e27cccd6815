// Fills in a first few letters of a fresh section. It charges nothing.
#pragma once

namespace Grid {

// How many letters a cryptogram, a quotefall or a word slide is given.
inline constexpr int kQuickStartLetters = 5;

void InitiateQuickStart();

// For the crosswords: the first letters of the words, emerging one after another.
void RV();

}  // namespace Grid

// Fills in a first few letters of a fresh section. It charges nothing.
#pragma once

namespace Grid {

void InitiateQuickStart();

// For the crosswords: the first letters of the words, emerging one after another.
void RV();

}  // namespace Grid

// The three paid hints, for whichever kind of puzzle is active. They charge without looking at the balance:
// the buttons and the explanation popups check that first.
#pragma once

namespace Titles {

struct Hints {
    // The next reveal has been paid for some other way.
    bool suppressspendonreveal = false;
};

// Takes away the tiles that the word does not need, or marks the wrong letters. Only a word slide can be
// checked without spending.
void BinUnwantedLetters(bool spendcoins);
// False when there was nothing to reveal; nothing is charged then, and a free reveal must be kept.
bool RevealALetter();
void SpendForSimpleCLue();
void SpendCoinsOnRevealALetter();

// The taps on the hint buttons. Each explains its hint the first time in a run.
void BinButtonPressed();
void RevealButtonPressed();
void CrypticRevealButtonPressed();
void SimplifyButtonPressed();

}  // namespace Titles

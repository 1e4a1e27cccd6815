// The paid hints, for whichever kind of puzzle is active. Callers check that the player can pay.
#pragma once

namespace Titles {

struct Hints {
    // The next reveal is not charged.
    bool suppressspendonreveal = false;
};

void BinUnwantedLetters(bool spendcoins);
void RevealALetter();
void SpendForSimpleCLue();
void SpendCoinsOnRevealALetter();

}  // namespace Titles

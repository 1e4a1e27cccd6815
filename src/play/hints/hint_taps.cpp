// What stands between a tap on a hint button and the hint: its explanation, and the price.
#include "frontend/front_end.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/cryptic_clues.h"
#include "progress/currency.h"
#include "progress/hints.h"
#include "progress/settings.h"

namespace Titles {
namespace {

using namespace PlayerProgress;
using Popup::popupid;

void AcknowledgeTap() {
    Sfx::Play("Notification");
    FrontEnd::VibrateForButtonPress();
    Settouchedhintorgoldengrid();
}

void Ask(popupid id) {
    Popup::QueueAPopup(id, false);
}

// False when the player has been sent to the store.
bool CanPayForReveal() {
    if (Coins >= getcostperreveal()) return true;
    // Lets HintForAd offer an advert the next time the label is written, if the player is still
    // short of coins.
    popup.showncoinstorefromhint = true;
    Ask(popupid::NOT_ENOUGH_COINS);
    return false;
}

// No advert is shown for a letter that cannot be given.
bool RevealForAdvert() {
    // RevealALetter ends in SpendCoinsOnRevealALetter, which reads this flag and skips the charge.
    // That only happens when a letter was placed, so the flag is cleared by hand afterwards; left
    // set by a failed reveal, it would make a later paid one free.
    titles.suppressspendonreveal = true;
    const bool revealed = RevealALetter();
    titles.suppressspendonreveal = false;
    if (revealed) Popup2::HintForRewardedAd();
    return revealed;
}

}  // namespace

void BinButtonPressed() {
    AcknowledgeTap();
    const bool alwaysAsks = AnyCodewords() || AnyQuotefalls() || AnyWordSlide() || AnySevenWords();
    // The explanation comes before the price check, so a player without enough coins can still
    // read what the hint does.
    if (alwaysAsks || !ShowGoldenGridPopup) return Ask(popupid::USE_REMOVE_LETTERS);
    if (Coins < getcostperbin()) return Ask(popupid::NOT_ENOUGH_COINS);
    BinUnwantedLetters(true);
}

void RevealButtonPressed() {
    // Squares below kQuotefallCells cannot take a letter, so the tap only disables the button,
    // with no sound or popup.
    if (AnyQuotefalls() && grid.starthighlightedLetter < Grid::kQuotefallCells)
        return info.RevealALetterButton->SetDisabled(true);
    AcknowledgeTap();
    if (!ShowHintPopup && !revealletterisfree) return Ask(popupid::USE_SHOW_A_LETTER);

    // Goes by the frame the player saw when tapping rather than asking HintForAd again, as the
    // answer may have changed since. A free reveal skips CanPayForReveal and so never opens the
    // store.
    const bool revealed = info.RevealCoinorAd->textureIndex() == Info::kPayWithAdvert
                              ? RevealForAdvert()
                              : (revealletterisfree || CanPayForReveal()) && RevealALetter();
    if (revealed) Info::DealWithFreeRevealHintAfterUsingIt();
}

void CrypticRevealButtonPressed() {
    AcknowledgeTap();
    if (!ShowHintPopup) return Ask(popupid::USE_SHOW_A_LETTER);
    if (CanPayForReveal()) RevealALetter();
}

void SimplifyButtonPressed() {
    AcknowledgeTap();
    if (!ShowSimplifyPopup) return Ask(popupid::USE_CRYPTIC_SIMPLIFY);
    // A clue already paid for can be opened again with no coins at all.
    if (Coins < getcostpersimplify() && !HasPlayerPaidForSimpleClue()) return Ask(popupid::NOT_ENOUGH_COINS);
    SpendForSimpleCLue();
}

}  // namespace Titles

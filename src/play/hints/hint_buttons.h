// The hint buttons under the grid: two for most kinds, or three smaller ones for a cryptic. Whoever brings on
// the answer tiles shows the right ones and calls that kind's layout.
#pragma once

#include "toolkit/build.h"

namespace Info {

struct HintButtonState {
    NuiButton* BinLettersButton = nullptr;
    NuiPicture* BinIcon = nullptr;
    NuiPicture* BinCoin = nullptr;
    NuiText* BinCoinText = nullptr;

    NuiButton* RevealALetterButton = nullptr;
    NuiPicture* RevealIcon = nullptr;
    // Its frame decides how the next reveal is paid for.
    NuiMultiPicture* RevealCoinorAd = nullptr;
    NuiText* RevealCoinText = nullptr;
    float revealcoinoradscale = 0;

    NuiButton* CrypticBinLettersButton = nullptr;
    NuiPicture* CrypticBinIcon = nullptr;
    NuiPicture* CrypticBinCoin = nullptr;
    NuiText* CrypticBinCoinText = nullptr;

    NuiButton* CrypticRevealALetterButton = nullptr;
    NuiPicture* CrypticRevealIcon = nullptr;
    NuiPicture* CrypticRevealCoin = nullptr;
    NuiText* CrypticRevealCoinText = nullptr;

    NuiButton* CrypticAlternateClueButton = nullptr;
    NuiPicture* CrypticAlternateClueIcon = nullptr;
    NuiPicture* CrypticAlternateClueCoin = nullptr;
    NuiText* CrypticAlternateClueCoinText = nullptr;
    NuiPicture* CrypticAlternateClueCycle = nullptr;
};

// The frames of RevealCoinorAd.
enum RevealPayment : int { kPayWithCoins, kPayWithAdvert };

void CreateHintButtons();
// Writes the prices of the active pack, which are halved while its family is featured.
void UpdateHintPrices();
void BounceRevealLabel();

// Shows the reveal button, labelled as free, for an advert or with its price.
void SwitchOnRevealAletterButton();
// True for a player who is short of coins and has already been sent to the store for them.
bool HintForAd();
void DealWithFreeRevealHintAfterUsingIt();
void GreyRevealButton();
// A clue that is paid for shows the cycle icon in place of its price.
void ShowSimplifyPaid(bool paid);

void SetupButtonsForCrosswords();
void SetupButtonsForWordSlide();
void SetupButtonsForQuotefalls();
void SetupButtonsForCodewords();
void SetupButtonsForCryptograms();
void SetupButtonsForSevenWords();

}  // namespace Info

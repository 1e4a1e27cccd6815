/*
 * Carries out a hint once the tap has been accepted: picks the routine for the puzzle's kind,
 * charges for it and reports it to the quests. No coin balance is compared here, so callers must
 * do that first. Removing letters charges whatever it finds, while a reveal charges only after a
 * letter has been placed.
 */
#include "play/hints/hints.h"

#include "data/packs.h"
#include "data/text_handler.h"
#include "game/quests.h"
#include "play/grid.h"
#include "play/hints/word_hints.h"
#include "play/info.h"
#include "play/titles.h"
#include "progress/cryptic_clues.h"
#include "progress/currency.h"
#include "progress/hints.h"
#include "progress/saving.h"
#include "progress/solved_cells.h"

namespace Titles {
namespace {

using namespace PlayerProgress;

bool IsClimber() {
    return packState.puzzleplaying == Packs::CROSSWORDCLIMBER;
}

// Answers whether any letter was wrong.
bool MarkWrongLetters(Packs pack) {
    // The default stands for cryptograms, the one family left, since BinUnwantedLetters sends only
    // these four here.
    switch (FamilyOf(pack)) {
        case PackFamily::WordSlide: return BinForWordSlide(pack);
        case PackFamily::Quotefalls: return BinForQuotefalls(pack);
        case PackFamily::Codewords: return BinForCodewords(pack);
        default: return BinForCryptograms(pack);
    }
}

void CheckLetters() {
    if (!MarkWrongLetters(packState.puzzleplaying))
        Quests::SetQuestProgressInfoStringForCodewords(TextHandler::GetString("noerrorsdetectedMess"));
    Grid::UpdateMeshForGridText();
    MarkNeedToSaveJustOnePuzzle();
}

bool PlaceRevealedLetter(Packs pack) {
    switch (FamilyOf(pack)) {
        case PackFamily::SevenWords: return RevealALetterForSevenWords(pack);
        case PackFamily::WordSlide: return RevealALetterForWordSlide(pack);
        case PackFamily::Quotefalls: return RevealALetterForQuotefalls(pack);
        case PackFamily::Codewords: return RevealALetterForCodewords(pack);
        case PackFamily::Cryptograms: return RevealALetterForCryptograms(pack);
        // The climber is told apart by its pack rather than by a family of its own, so it is
        // tested among the remaining crosswords.
        default: return IsClimber() ? RevealALetterForClimber() : RevealALetterForCrosswords();
    }
}

}  // namespace

void BinUnwantedLetters(bool spendcoins) {
    // Leaves before the button is hidden or any coins are spent.
    if (AnySevenWords()) return;
    info.BinLettersButton->SetHiddenRecursive(true);
    if (IsClimber()) {
        BinForClimber();
    } else if (AnyWordSlide() || AnyQuotefalls() || AnyCodewords() || AnyCryptograms()) {
        CheckLetters();
    } else {
        BinForCrosswords();
    }
    // Passing false spares only word slides the charge; every other kind that gets here pays
    // regardless.
    if (spendcoins || !AnyWordSlide()) SpendCoins(getcostperbin());
    if (!IsClimber()) Quests::EventHappened(questType::USEREMOVELETTERS);
}

bool RevealALetter() {
    // Leaving here means that a reveal that places nothing costs nothing and counts towards no
    // quest.
    if (!PlaceRevealedLetter(packState.puzzleplaying)) return false;
    SpendCoinsOnRevealALetter();
    if (IsClimber() || AnySevenWords()) return true;
    Quests::EventHappened(questType::USEREVEALALETTER);
    SaveCurrentPuzzle();
    return true;
}

void SpendForSimpleCLue() {
    // The charge must come before SetPaidForSimple, which marks the clue as paid; calling this
    // again for the same clue then costs nothing.
    if (!HasPlayerPaidForSimpleClue()) SpendCoins(getcostpersimplify());
    SetPaidForSimple();
}

void SpendCoinsOnRevealALetter() {
    const bool advert = info.RevealCoinorAd->textureIndex() == Info::kPayWithAdvert;
    if (!advert && revealletterisfree) return;
    // The exchange stands first so that it runs, and clears the flag, even when the advert frame
    // alone would settle the matter. One suppression therefore covers one reveal.
    const bool paid = std::exchange(titles.suppressspendonreveal, false) || advert;
    if (!paid) SpendCoins(getcostperreveal());
}

}  // namespace Titles

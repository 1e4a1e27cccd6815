/*
 * Holds the active pack and answers questions about it. Most tests read packState.puzzleplaying,
 * find its family through the table in packs.h and compare; they store no flag of their own, so
 * changing that one field changes all their answers. The strip lookups read packorder instead, and
 * the next-puzzle test reads playState.
 */
#include "data/pack_state.h"

#include "data/play_state.h"

PackState packState;

namespace {

Packs ActivePackIf(PackFamily family) {
    return ActiveFamily() == family ? packState.puzzleplaying : Packs::NONE;
}

}  // namespace

std::array<Packs, stripPackCount> DefaultPackOrder() {
    using enum PackFamily;
    // The families hold 7 + 12 + 10 + 10 + 10 + 10 + 10 + 11 + 1 = 81 packs, which must stay equal
    // to stripPackCount, as the loop below writes without a bound check. TOWER1, for example,
    // lands at position 39.
    std::array<Packs, stripPackCount> order{};
    int position = 0;
    for (PackFamily family :
         {Raruriz, DailyDiamond, Cryptograms, SevenWords, Tower, Codewords, WordSlide, Quotefalls, Cryptic}) {
        const PackFamilyInfo& info = FamilyInfo(family);
        for (Packs pack = info.first; pack <= info.Last(); ++pack) order[position++] = pack;
    }
    return order;
}

void AllPackFlagsToFalse() {
    // Leaves protectpuzzleplaying alone, so a borrowed pack can still be restored afterwards.
    packState.puzzleplaying = Packs::NONE;
}

void ProtectAndSetPuzzlePlaying(Packs pack) {
    // The old pack must be saved before the next line overwrites it.
    packState.protectpuzzleplaying = packState.puzzleplaying;
    packState.puzzleplaying = pack;
}

void RestorePuzzlePlaying() {
    // The slot is not emptied, so a second call sets the same pack again.
    packState.puzzleplaying = packState.protectpuzzleplaying;
}

PackFamily ActiveFamily() {
    return FamilyOf(packState.puzzleplaying);
}

bool AnyRaruriz() {
    return VariableAnyRaruriz(packState.puzzleplaying);
}
bool AnyNewDailyDiamond() {
    return VariableAnyNewDailyDiamond(packState.puzzleplaying);
}
bool AnyTower() {
    return VariableAnyTower(packState.puzzleplaying);
}
bool AnyCodewords() {
    return VariableAnyCodewords(packState.puzzleplaying);
}
bool AnyWordSlide() {
    return VariableAnyWordSlide(packState.puzzleplaying);
}
bool AnyQuotefalls() {
    return VariableAnyQuotefalls(packState.puzzleplaying);
}
bool AnyCryptic() {
    return VariableAnyCryptic(packState.puzzleplaying);
}
bool AnySevenWords() {
    return VariableAnySevenWords(packState.puzzleplaying);
}
bool AnyCryptograms() {
    return VariableAnyCryptograms(packState.puzzleplaying);
}

Packs GetPackIDForRaruriz() {
    return ActivePackIf(PackFamily::Raruriz);
}
Packs GetPackIDForNewDailyDiamond() {
    return ActivePackIf(PackFamily::DailyDiamond);
}
Packs GetPackIDForTower() {
    return ActivePackIf(PackFamily::Tower);
}
Packs GetPackIDForCodewords() {
    return ActivePackIf(PackFamily::Codewords);
}
Packs GetPackIDForWordSlide() {
    return ActivePackIf(PackFamily::WordSlide);
}
Packs GetPackIDForQuotefalls() {
    return ActivePackIf(PackFamily::Quotefalls);
}
Packs GetPackIDForSevenWords() {
    return ActivePackIf(PackFamily::SevenWords);
}
Packs GetPackIDForCryptograms() {
    return ActivePackIf(PackFamily::Cryptograms);
}

bool IsItA10x10Puzzle() {
    // True for seven of the nine families; Raruriz has 19 columns, Tower 9, and no family 0.
    return FamilyInfo(ActiveFamily()).mapColumns == 10;
}

bool IsItANonCrosswordTypePuzzle() {
    // False also when no pack or a single mode is active, so false alone does not mean a
    // crossword.
    return AnyCodewords() || AnyWordSlide() || AnyQuotefalls() || AnySevenWords() || AnyCryptograms();
}

bool IsItAASpecialPuzzleNext() {
    const Packs next = playState.NextPuzzleAction;
    return next == Packs::FOTD || next == Packs::DTC || next == Packs::MISSINGLETTERS ||
           next == Packs::JIGSAW;
}

int FindPackNum(Packs pack) {
    // Entries from numpacksinplay on are ignored, and that count must not exceed the size of
    // packorder.
    for (int position = 0; position < packState.numpacksinplay; ++position) {
        if (packState.packorder[position] == pack) return position;
    }
    return -1;
}

int FindPackNumFromPackID(Packs pack) {
    const int position = FindPackNum(pack);
    // 0 is also the first pack's real position; use FindPackNum where the two must be told apart.
    return position < 0 ? 0 : position;
}

/*
 * Works out what hints cost now and whether the active pack's free quick start is still unused.
 */
#include "progress/hints.h"

#include "progress/pack_record.h"
#include "progress/puzzle_of_the_hour.h"

namespace PlayerProgress {

namespace {

// Half of an odd price rounds down: 25 becomes 12.
int PriceNow(int fullPrice) {
    return AreHintsHalfPrice() ? fullPrice / 2 : fullPrice;
}

}  // namespace

bool AreHintsHalfPrice() {
    const PackFamily featured = FamilyOf(PuzzleofTheDayPackFocus);
    // Without the None test, two packs without a family would match and halve the prices.
    return featured != PackFamily::None && featured == ActiveFamily();
}

int getcostperquickstart() {
    return PriceNow(costperquickstart);
}

int getcostperreveal() {
    return PriceNow(costperreveal);
}

int getcostperbin() {
    return PriceNow(costperbin);
}

int getcostpersimplify() {
    return PriceNow(costpersimplify);
}

bool AllowFreeQuickStart() {
    return !EntryOf(usedfreequickstartonthispuzzletype, ToInt(packState.puzzleplaying));
}

void Setusedfreequickstartonthispuzzletype() {
    SetEntry(usedfreequickstartonthispuzzletype, ToInt(packState.puzzleplaying), true);
    SetNeedToSave(SAVESETTINGS);
}

}  // namespace PlayerProgress

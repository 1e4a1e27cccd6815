/*
 * Works out locks and playable families afresh on each call, from player progress and the strip's
 * openpacks. IsFirstPackLocked holds the rule for each family, and IsFamilyActive combines it with
 * what the strip lists; the other public functions only name a family. The front end must have
 * filled openpacks first, for until then it holds only NONE and no family counts as active.
 */
#include "data/pack_unlocks.h"

#include <algorithm>

#include "data/pack_state.h"
#include "data/packs.h"
#include "progress/daily_modes.h"
#include "progress/family_names.h"
#include "progress/puzzle_status.h"

namespace {

// These thresholds are compared with <, so reaching the number exactly is enough to open the pack.
constexpr int diamondsToOpenLetterPacks = 3;
constexpr int sectionsToOpenWordSlides = 3;
constexpr int towerPuzzlesToOpenCryptics = 5;

bool TooFewDiamondsCompleted() {
    // Either count opens the packs, since both must be below 3 to keep them shut: 1 and 3 give
    // false, 2 and 2 give true.
    return PlayerProgress::DDscompleted < diamondsToOpenLetterPacks &&
           PlayerProgress::GetNumberOfNEWDailyDiamondSectionsCompleted(Packs::DAILYDIAMOND1) <
               diamondsToOpenLetterPacks;
}

}  // namespace

bool IsFirstPackLocked(PackFamily family) {
    switch (family) {
        case PackFamily::Tower:
        case PackFamily::DailyDiamond: return !PlayerProgress::HasPlayerBeatenFirstPuzzle();
        case PackFamily::Codewords:
        case PackFamily::Quotefalls:
        case PackFamily::SevenWords:
        // Four families share this test, so their first packs open at the same moment.
        case PackFamily::Cryptograms: return TooFewDiamondsCompleted();
        case PackFamily::WordSlide:
            // Progress in the first pack of one family opens another: RARURIZ1 opens the word
            // slides, and TOWER1 the cryptics below.
            return PlayerProgress::GetNumberOfRarurizSectionsCompleted(Packs::RARURIZ1) <
                   sectionsToOpenWordSlides;
        case PackFamily::Cryptic:
            return PlayerProgress::GetNumberOfTowerSectionsCompleted(Packs::TOWER1) <
                   towerPuzzlesToOpenCryptics;
        case PackFamily::Raruriz:
        case PackFamily::None: break;
    }
    return false;
}

bool IsTower1Locked() {
    return IsFirstPackLocked(PackFamily::Tower);
}
bool IsDailyDiamondLocked() {
    return IsFirstPackLocked(PackFamily::DailyDiamond);
}
bool IsCodewordsLocked() {
    return IsFirstPackLocked(PackFamily::Codewords);
}
bool IsQuotefallsLocked() {
    return IsFirstPackLocked(PackFamily::Quotefalls);
}
bool IsSevenWordsLocked() {
    return IsFirstPackLocked(PackFamily::SevenWords);
}
bool IsCryptogramsLocked() {
    return IsFirstPackLocked(PackFamily::Cryptograms);
}
bool IsWordSlideLocked() {
    return IsFirstPackLocked(PackFamily::WordSlide);
}
bool IsCrypticLocked() {
    return IsFirstPackLocked(PackFamily::Cryptic);
}

bool IsFamilyActive(PackFamily family) {
    const PackFamilyInfo& info = FamilyInfo(family);
    const auto found =
        std::ranges::find_if(packState.openpacks, [&info](Packs pack) { return info.Contains(pack); });
    if (found == packState.openpacks.end()) return false;
    // Only the first match counts. If TOWER1 comes first and is locked, the answer is false even
    // with TOWER2 behind it; if TOWER2 comes first, the lock is not asked about.
    return *found != info.first || !IsFirstPackLocked(family);
}

bool IsThereARarurizPackActive() {
    // Raruriz has no lock, so one of its packs in openpacks is enough.
    return IsFamilyActive(PackFamily::Raruriz);
}
bool IsThereANewDailyDiamondPackActive() {
    return IsFamilyActive(PackFamily::DailyDiamond);
}
bool IsThereATowerPackActive() {
    return IsFamilyActive(PackFamily::Tower);
}
bool IsThereACodewordsPackActive() {
    return IsFamilyActive(PackFamily::Codewords);
}
bool IsThereAWordSlidePackActive() {
    return IsFamilyActive(PackFamily::WordSlide);
}
bool IsThereAQuotefallsPackActive() {
    return IsFamilyActive(PackFamily::Quotefalls);
}
bool IsThereACrypticsPackActive() {
    return IsFamilyActive(PackFamily::Cryptic);
}
bool IsThereASevenWordsPackActive() {
    return IsFamilyActive(PackFamily::SevenWords);
}
bool IsThereACryptogramsPackActive() {
    return IsFamilyActive(PackFamily::Cryptograms);
}

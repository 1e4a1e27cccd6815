// The identifiers of every pack, single-puzzle mode and info button, and the nine families of packs.
// The numbers are stored in the player's save: never renumber them.
#pragma once

#include <array>

// clang-format off
enum class Packs : int {
    // Must stay 0, so that value-initialised tables such as openpacks start out as NONE. It lies
    // below the first id of each real family.
    NONE = 0,

    // The ids of a family must follow one another without gaps, because packs are reached by
    // adding to the first: RARURIZ1 + 6 is RARURIZ7. Unnumbered names take their id from their
    // position, so a name inserted among them shifts those after it.
    RARURIZ1 = 1, RARURIZ2, RARURIZ3, RARURIZ4, RARURIZ5, RARURIZ6, RARURIZ7,
    DAILYDIAMOND1 = 8, DAILYDIAMOND2, DAILYDIAMOND3, DAILYDIAMOND4, DAILYDIAMOND5, DAILYDIAMOND6,
        DAILYDIAMOND7, DAILYDIAMOND8, DAILYDIAMOND9, DAILYDIAMOND10, DAILYDIAMOND11, DAILYDIAMOND12,
    TOWER1 = 20, TOWER2, TOWER3, TOWER4, TOWER5, TOWER6, TOWER7, TOWER8, TOWER9, TOWER10,
    CODEWORDS1 = 30, CODEWORDS2, CODEWORDS3, CODEWORDS4, CODEWORDS5, CODEWORDS6, CODEWORDS7, CODEWORDS8,
        CODEWORDS9, CODEWORDS10,
    WORDSLIDE1 = 40, WORDSLIDE2, WORDSLIDE3, WORDSLIDE4, WORDSLIDE5, WORDSLIDE6, WORDSLIDE7, WORDSLIDE8,
        WORDSLIDE9, WORDSLIDE10,
    QUOTEFALLS1 = 50, QUOTEFALLS2, QUOTEFALLS3, QUOTEFALLS4, QUOTEFALLS5, QUOTEFALLS6, QUOTEFALLS7,
        QUOTEFALLS8, QUOTEFALLS9, QUOTEFALLS10, QUOTEFALLS11,
    BRITISHCRYPTICS1 = 61,
    SEVENWORDS1 = 62, SEVENWORDS2, SEVENWORDS3, SEVENWORDS4, SEVENWORDS5, SEVENWORDS6, SEVENWORDS7,
        SEVENWORDS8, SEVENWORDS9, SEVENWORDS10,
    CRYPTOGRAMS1 = 72, CRYPTOGRAMS2, CRYPTOGRAMS3, CRYPTOGRAMS4, CRYPTOGRAMS5, CRYPTOGRAMS6, CRYPTOGRAMS7,
        CRYPTOGRAMS8, CRYPTOGRAMS9, CRYPTOGRAMS10,

    DTC = 82, CROSSWORDCLIMBER, JIGSAW, OLDDAILYDIAMOND, FOTD, MISSINGLETTERS,
    // One past MISSINGLETTERS, which is 87; it ends the packs and single modes, and the info
    // buttons start after it.
    LASTOFTHEPACKS = 88,

    RARURIZ1INFO = 89, RARURIZ2INFO, RARURIZ3INFO, RARURIZ4INFO, RARURIZ5INFO, RARURIZ6INFO, RARURIZ7INFO,
    TOWER1INFO = 96, TOWER2INFO, TOWER3INFO, TOWER4INFO, TOWER5INFO, TOWER6INFO, TOWER7INFO, TOWER8INFO,
        TOWER9INFO, TOWER10INFO,
    CODEWORDS1INFO = 106, CODEWORDS2INFO, CODEWORDS3INFO, CODEWORDS4INFO, CODEWORDS5INFO, CODEWORDS6INFO,
        CODEWORDS7INFO, CODEWORDS8INFO, CODEWORDS9INFO, CODEWORDS10INFO,
    WORDSLIDE1INFO = 116, WORDSLIDE2INFO, WORDSLIDE3INFO, WORDSLIDE4INFO, WORDSLIDE5INFO, WORDSLIDE6INFO,
        WORDSLIDE7INFO, WORDSLIDE8INFO, WORDSLIDE9INFO, WORDSLIDE10INFO,
    QUOTEFALLS1INFO = 126, QUOTEFALLS2INFO, QUOTEFALLS3INFO, QUOTEFALLS4INFO, QUOTEFALLS5INFO,
        QUOTEFALLS6INFO, QUOTEFALLS7INFO, QUOTEFALLS8INFO, QUOTEFALLS9INFO, QUOTEFALLS10INFO,
        QUOTEFALLS11INFO,
    BRITISHCRYPTICS1INFO = 137,
    // The info buttons do not keep the packs' order: the daily diamonds come after the cryptics
    // here. The distance from pack to button thus differs by family, 130 for DAILYDIAMOND1 but 76
    // for TOWER1, and must be taken through firstInfo.
    DAILYDIAMOND1INFO = 138, DAILYDIAMOND2INFO, DAILYDIAMOND3INFO, DAILYDIAMOND4INFO, DAILYDIAMOND5INFO,
        DAILYDIAMOND6INFO, DAILYDIAMOND7INFO, DAILYDIAMOND8INFO, DAILYDIAMOND9INFO, DAILYDIAMOND10INFO,
        DAILYDIAMOND11INFO, DAILYDIAMOND12INFO,
    SEVENWORDS1INFO = 150, SEVENWORDS2INFO, SEVENWORDS3INFO, SEVENWORDS4INFO, SEVENWORDS5INFO,
        SEVENWORDS6INFO, SEVENWORDS7INFO, SEVENWORDS8INFO, SEVENWORDS9INFO, SEVENWORDS10INFO,
    CRYPTOGRAMS1INFO = 160, CRYPTOGRAMS2INFO, CRYPTOGRAMS3INFO, CRYPTOGRAMS4INFO, CRYPTOGRAMS5INFO,
        CRYPTOGRAMS6INFO, CRYPTOGRAMS7INFO, CRYPTOGRAMS8INFO, CRYPTOGRAMS9INFO, CRYPTOGRAMS10INFO,
};
// clang-format on

constexpr int ToInt(Packs pack) {
    return static_cast<int>(pack);
}
constexpr Packs ToPack(int id) {
    // Does not check the id: a number that no enumerator has becomes a Packs value all the same.
    return static_cast<Packs>(id);
}
constexpr Packs operator+(Packs pack, int steps) {
    // Stepping does not stop at a family's end: RARURIZ7 + 1 is DAILYDIAMOND1. Callers bound it
    // with Last() or Contains().
    return ToPack(ToInt(pack) + steps);
}
constexpr Packs operator-(Packs pack, int steps) {
    return ToPack(ToInt(pack) - steps);
}
constexpr int operator-(Packs pack, Packs from) {
    // Gives the distance in ids, negative when the pack comes before `from`; Slot and
    // PackOfInfoButton rely on this.
    return ToInt(pack) - ToInt(from);
}
// Lets a loop walk a family from first to Last().
constexpr Packs& operator++(Packs& pack) {
    return pack = pack + 1;
}

// In pack id order. The single modes and the info buttons belong to no family.
enum class PackFamily {
    // The values index packFamilies, so a family added here needs its row at the same place there,
    // and None must stay last.
    Raruriz,
    DailyDiamond,
    Tower,
    Codewords,
    WordSlide,
    Quotefalls,
    Cryptic,
    SevenWords,
    Cryptograms,
    None
};

// Describes a family by its first ids and its size; the other packs and buttons follow by
// arithmetic, so this is right only while both runs of ids are unbroken and in the same order.
struct PackFamilyInfo {
    PackFamily family = PackFamily::None;
    Packs first = Packs::NONE;
    Packs firstInfo = Packs::NONE;  // the info button of the first pack
    int packCount = 0;
    int puzzlesPerPack = 0;
    // The width of the map of one pack's puzzles: 361 puzzles in 19 columns make 19 rows, 360 in 9
    // columns make 40.
    int mapColumns = 0;

    // The last pack itself, not one past it: for DailyDiamond 8 + (12 - 1) = 19. With no packs it
    // is -1, which makes Contains false even for NONE.
    constexpr Packs Last() const { return first + (packCount - 1); }
    constexpr bool Contains(Packs pack) const { return pack >= first && pack <= Last(); }
    // The pack's place within the family; 0 for a pack of another family.
    constexpr int Slot(Packs pack) const { return Contains(pack) ? pack - first : 0; }
};

// Rows must stand in the order of PackFamily, because FamilyInfo uses the enumerator as the index.
inline constexpr std::array<PackFamilyInfo, 9> packFamilies{{
    {PackFamily::Raruriz, Packs::RARURIZ1, Packs::RARURIZ1INFO, 7, 361, 19},
    {PackFamily::DailyDiamond, Packs::DAILYDIAMOND1, Packs::DAILYDIAMOND1INFO, 12, 100, 10},
    {PackFamily::Tower, Packs::TOWER1, Packs::TOWER1INFO, 10, 360, 9},
    {PackFamily::Codewords, Packs::CODEWORDS1, Packs::CODEWORDS1INFO, 10, 100, 10},
    {PackFamily::WordSlide, Packs::WORDSLIDE1, Packs::WORDSLIDE1INFO, 10, 100, 10},
    {PackFamily::Quotefalls, Packs::QUOTEFALLS1, Packs::QUOTEFALLS1INFO, 11, 100, 10},
    {PackFamily::Cryptic, Packs::BRITISHCRYPTICS1, Packs::BRITISHCRYPTICS1INFO, 1, 100, 10},
    {PackFamily::SevenWords, Packs::SEVENWORDS1, Packs::SEVENWORDS1INFO, 10, 100, 10},
    {PackFamily::Cryptograms, Packs::CRYPTOGRAMS1, Packs::CRYPTOGRAMS1INFO, 10, 100, 10},
}};
inline constexpr PackFamilyInfo noPackFamily;

// PackFamily::None gives a family of no packs.
constexpr const PackFamilyInfo& FamilyInfo(PackFamily family) {
    // None would be index 9, one past the last row, so it is turned aside before the lookup.
    return family == PackFamily::None ? noPackFamily : packFamilies[static_cast<int>(family)];
}

constexpr PackFamily FamilyOf(Packs pack) {
    // The families' id ranges do not overlap, so at most one row can match.
    for (const PackFamilyInfo& info : packFamilies) {
        if (info.Contains(pack)) return info.family;
    }
    return PackFamily::None;
}

// The pack's place within its own family; 0 for the single modes.
constexpr int PackSlot(Packs pack) {
    // A 0 can also mean the first pack of a family. TOWER3 gives 22 - 20 = 2.
    return FamilyInfo(FamilyOf(pack)).Slot(pack);
}

constexpr bool VariableAnyRaruriz(Packs pack) {
    // This test and those below compare pack ids only; an info button's id gives false in each,
    // and must go through PackOfInfoButton first.
    return FamilyOf(pack) == PackFamily::Raruriz;
}
constexpr bool VariableAnyNewDailyDiamond(Packs pack) {
    return FamilyOf(pack) == PackFamily::DailyDiamond;
}
constexpr bool VariableAnyTower(Packs pack) {
    return FamilyOf(pack) == PackFamily::Tower;
}
constexpr bool VariableAnyCodewords(Packs pack) {
    return FamilyOf(pack) == PackFamily::Codewords;
}
constexpr bool VariableAnyWordSlide(Packs pack) {
    return FamilyOf(pack) == PackFamily::WordSlide;
}
constexpr bool VariableAnyQuotefalls(Packs pack) {
    return FamilyOf(pack) == PackFamily::Quotefalls;
}
constexpr bool VariableAnyCryptic(Packs pack) {
    return FamilyOf(pack) == PackFamily::Cryptic;
}
constexpr bool VariableAnySevenWords(Packs pack) {
    return FamilyOf(pack) == PackFamily::SevenWords;
}
constexpr bool VariableAnyCryptograms(Packs pack) {
    return FamilyOf(pack) == PackFamily::Cryptograms;
}

// The pack whose info button this is; NONE for any other id.
constexpr Packs PackOfInfoButton(Packs button) {
    for (const PackFamilyInfo& info : packFamilies) {
        // For TOWER3INFO, 98, the slot is 9 in Raruriz, too high for its 7 packs, and -40 in
        // DailyDiamond; in Tower it is 2, which gives TOWER3. The slot can be negative, so both
        // ends are tested.
        const int slot = button - info.firstInfo;
        if (slot >= 0 && slot < info.packCount) return info.first + slot;
    }
    return Packs::NONE;
}

constexpr bool infoanyquotefalls(Packs button) {
    // An ordinary pack id gives false here, even that of a quotefalls pack, because
    // PackOfInfoButton turns it into NONE.
    return VariableAnyQuotefalls(PackOfInfoButton(button));
}
constexpr bool infoanysevenwords(Packs button) {
    return VariableAnySevenWords(PackOfInfoButton(button));
}
constexpr bool VariableAnyNewDailyDiamondInfo(Packs button) {
    return VariableAnyNewDailyDiamond(PackOfInfoButton(button));
}
constexpr Packs ConvertDailyDiamondInfoToButton(Packs button) {
    // DAILYDIAMOND5INFO, 142, gives 8 + 4 = 12, DAILYDIAMOND5; another family's info button gives
    // NONE, not its own pack.
    return VariableAnyNewDailyDiamondInfo(button) ? PackOfInfoButton(button) : Packs::NONE;
}

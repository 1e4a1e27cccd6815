// Each family's own names for the operations that work on any pack. Code that handles several families
// reads better with the general forms. A pack of another family counts as the named family's first.
#pragma once

#include "data/packs.h"
#include "progress/completion.h"
#include "progress/locks.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_status.h"

namespace PlayerProgress {

// Slot gives the pack's position counted from the family's first pack, and adding it to first
// leads back to a pack id. A pack of the family therefore comes out unchanged. For a foreign pack
// the slot is 0, so the sum is first itself. The caller gets no error in that case, only a
// different pack from the one it passed.
constexpr Packs PackOrFirstOf(PackFamily family, Packs pack) {
    return FamilyInfo(family).first + FamilyInfo(family).Slot(pack);
}

// clang-format off
constexpr Packs AsRaruriz(Packs pack) { return PackOrFirstOf(PackFamily::Raruriz, pack); }
// The conversions read no progress and change none. Converting twice gives the same pack as
// converting once, since the first conversion already yields a member of the family.
constexpr Packs AsDailyDiamond(Packs pack) { return PackOrFirstOf(PackFamily::DailyDiamond, pack); }
constexpr Packs AsTower(Packs pack) { return PackOrFirstOf(PackFamily::Tower, pack); }
constexpr Packs AsCodewords(Packs pack) { return PackOrFirstOf(PackFamily::Codewords, pack); }
constexpr Packs AsWordSlide(Packs pack) { return PackOrFirstOf(PackFamily::WordSlide, pack); }
constexpr Packs AsQuotefalls(Packs pack) { return PackOrFirstOf(PackFamily::Quotefalls, pack); }
constexpr Packs AsSevenWords(Packs pack) { return PackOrFirstOf(PackFamily::SevenWords, pack); }
constexpr Packs AsCryptograms(Packs pack) { return PackOrFirstOf(PackFamily::Cryptograms, pack); }

// The pack is converted before the count is taken, so with NONE or a tower pack this is the count
// of the first Raruriz pack, not 0. Check the family beforehand where a foreign pack has to count
// as nothing.
inline int GetNumberOfRarurizSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsRaruriz(pack)); }
inline int GetNumberOfNEWDailyDiamondSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsDailyDiamond(pack)); }
inline int GetNumberOfTowerSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsTower(pack)); }
inline int GetNumberOfCodewordsSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsCodewords(pack)); }
inline int GetNumberOfWordSlideSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsWordSlide(pack)); }
inline int GetNumberOfQuotefallSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsQuotefalls(pack)); }
inline int GetNumberOfSevenWordsSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsSevenWords(pack)); }
inline int GetNumberOfCryptogramsSectionsCompleted(Packs pack) { return SectionsCompletedIn(AsCryptograms(pack)); }
// There is no pack argument and no conversion here. The answer is for this one fixed pack.
inline int GetNumberOfCrypticSectionsCompleted() { return SectionsCompletedIn(Packs::BRITISHCRYPTICS1); }
// DTC is also a single fixed pack, named directly instead of through a family.
inline int GetNumberOfDTCSectionsCompleted() { return SectionsCompletedIn(Packs::DTC); }

// True means that the converted pack is beaten. For a foreign pack that is the family's first, so
// true says nothing about the pack that was passed in.
inline bool GetIsRarurizBeaten(Packs pack) { return IsPackBeaten(AsRaruriz(pack)); }
inline bool GetIsDailyDiamondBeaten(Packs pack) { return IsPackBeaten(AsDailyDiamond(pack)); }
// Towers don't fall back to their first pack here. A pack that isn't a tower gives false at the
// first test, and IsPackBeaten is then not called. Once the test has passed, the pack needs no
// conversion. Using AsTower instead would report TOWER1's result for unrelated packs.
inline bool GetIsTowerBeaten(Packs pack) { return VariableAnyTower(pack) && IsPackBeaten(pack); }
inline bool GetIsCodewordsBeaten(Packs pack) { return IsPackBeaten(AsCodewords(pack)); }
inline bool GetIsWordSlideBeaten(Packs pack) { return IsPackBeaten(AsWordSlide(pack)); }
inline bool GetIsQuotefallsBeaten(Packs pack) { return IsPackBeaten(AsQuotefalls(pack)); }
inline bool GetIsSevenWordsBeaten(Packs pack) { return IsPackBeaten(AsSevenWords(pack)); }
inline bool GetIsCryptogramsBeaten(Packs pack) { return IsPackBeaten(AsCryptograms(pack)); }
inline bool GetIsCryptics1Beaten() { return IsPackBeaten(Packs::BRITISHCRYPTICS1); }

// This reads the flag that SetRarurizCompleteAnimShown sets. Both sides convert the pack in the
// same way, so a flag set for a given argument is read back with that same argument. Keep the two
// conversions alike.
inline bool GetRarurizCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsRaruriz(pack)); }
inline bool GetDailyDiamondCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsDailyDiamond(pack)); }
// Unlike GetIsTowerBeaten, this does fall back to the first tower. For a pack that isn't a tower,
// beaten is false while this still reports the first tower's flag, so test for beaten first when
// using both.
inline bool GetTowerCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsTower(pack)); }
inline bool GetCodewordsCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsCodewords(pack)); }
inline bool GetWordSlideCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsWordSlide(pack)); }
inline bool GetQuotefallsCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsQuotefalls(pack)); }
inline bool GetSevenWordsCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsSevenWords(pack)); }
inline bool GetCryptogramsCompleteAnimShown(Packs pack) { return IsCompleteAnimShown(AsCryptograms(pack)); }
inline bool GetCryptic1CompleteAnimShown() { return IsCompleteAnimShown(Packs::BRITISHCRYPTICS1); }

// A foreign pack marks the animation of the family's first pack as shown, so pass only packs that
// are known to belong to the family.
inline void SetRarurizCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsRaruriz(pack)); }
inline void SetDailyDiamondCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsDailyDiamond(pack)); }
inline void SetTowerCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsTower(pack)); }
inline void SetCodewordsCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsCodewords(pack)); }
inline void SetWordSlideCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsWordSlide(pack)); }
inline void SetQuotefallsCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsQuotefalls(pack)); }
inline void SetSevenWordsCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsSevenWords(pack)); }
inline void SetCryptogramsCompleteAnimShown(Packs pack) { SetCompleteAnimShown(AsCryptograms(pack)); }
// Sets the flag that GetCryptic1CompleteAnimShown reads. The two names differ by an s but mean the
// same fixed pack.
inline void SetCryptics1CompleteAnimShown() { SetCompleteAnimShown(Packs::BRITISHCRYPTICS1); }

// The argument is the previous pack of the family, or NONE.
inline bool GetIsRarurizPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
// The pack is passed on without conversion because NONE has a meaning here. AsDailyDiamond would
// turn NONE into the first pack, and the question would then be about the pack after it instead of
// the first one.
inline bool GetIsNewDailyDiamondPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
// As nothing is converted, the family in the name is not enforced. All eight forms give the same
// answer for the same argument, and the caller must pass a pack of the right family or NONE.
inline bool GetIsTowerPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
inline bool GetIsCodewordsPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
inline bool GetIsWordSlidePlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
inline bool GetIsQuotefallsPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
inline bool GetIsSevenWordsPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }
inline bool GetIsCryptogramsPlusOneVisible(Packs pack) { return IsNextPackVisible(pack); }

// The argument goes through unconverted here too, so NONE reaches the general function as it is.
// Adding a conversion to one of these eight would make it differ from its PlusOneVisible partner
// for NONE.
inline bool GetWillNextRarurizBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextDailyDiamondsBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextTowerBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextCodewordsBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextWordSlideBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextQuotefallsBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextSevenWordsBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }
inline bool GetWillNextCryptogramsBeVisibleAfterAnim(Packs pack) { return WillNextPackBeVisibleAfterAnim(pack); }

// Only the pack is converted, the puzzle number stays as given. A foreign pack with pnum 5
// therefore reads the prize of puzzle 5 in the first Codewords pack.
inline int GetCodewordsGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { return GetAwardedPrize(pnum, AsCodewords(pack)); }
inline int GetWordslideGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { return GetAwardedPrize(pnum, AsWordSlide(pack)); }
inline int GetQuotefallGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { return GetAwardedPrize(pnum, AsQuotefalls(pack)); }
inline int GetSevenWordsPuzzlesAwardedPrize(int pnum, Packs pack) { return GetAwardedPrize(pnum, AsSevenWords(pack)); }
inline int GetCryptogramsGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { return GetAwardedPrize(pnum, AsCryptograms(pack)); }

// The setter takes no amount, only the puzzle and its pack. It converts the pack as the getter
// does, so both address the same puzzle.
inline void SetCodewordsGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { SetAwardedPrize(pnum, AsCodewords(pack)); }
inline void SetWordslideGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { SetAwardedPrize(pnum, AsWordSlide(pack)); }
inline void SetQuotefallGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { SetAwardedPrize(pnum, AsQuotefalls(pack)); }
inline void SetSevenWordsPuzzlesAwardedPrize(int pnum, Packs pack) { SetAwardedPrize(pnum, AsSevenWords(pack)); }
inline void SetCryptogramsGeneralPuzzlesAwardedPrize(int pnum, Packs pack) { SetAwardedPrize(pnum, AsCryptograms(pack)); }

// The slot counts from 0: slot 0 is RARURIZ1 and slot 2 is two packs further on. The sum still
// goes through AsRaruriz, so a slot that leads out of the family completes the puzzle in its first
// pack.
inline void CompleteThisRarurizPuzzle(int pnum, int slot) { CompletePuzzle(pnum, AsRaruriz(Packs::RARURIZ1 + slot)); }
// The arguments are in the opposite order from CompleteThisRarurizPuzzle: slot first, then puzzle
// number. Both are plain ints, so the compiler accepts a swapped call, which would complete a
// different puzzle.
inline void CompleteThisNewDailyDiamondPuzzle(int slot, int pnum) { CompletePuzzle(pnum, AsDailyDiamond(Packs::DAILYDIAMOND1 + slot)); }
// From here on the forms take a pack id in place of a slot, with the puzzle number first.
inline void CompleteThisTowerPuzzle(int pnum, Packs pack) { CompletePuzzle(pnum, AsTower(pack)); }
inline void CompleteThisCodeWordPuzzle(int pnum, Packs pack) { CompletePuzzle(pnum, AsCodewords(pack)); }
inline void CompleteThisWordSlidePuzzle(int pnum, Packs pack) { CompletePuzzle(pnum, AsWordSlide(pack)); }
inline void CompleteThisQuotefallsPuzzle(int pnum, Packs pack) { CompletePuzzle(pnum, AsQuotefalls(pack)); }
inline void CompleteThisSevenWordsPuzzle(int pnum, Packs pack) { CompletePuzzle(pnum, AsSevenWords(pack)); }
inline void CompleteThisCryptogramsPuzzle(int pnum, Packs pack) { CompletePuzzle(pnum, AsCryptograms(pack)); }
// The two single packs need only the puzzle number.
inline void CompleteThisCryptic1Puzzle(int pnum) { CompletePuzzle(pnum, Packs::BRITISHCRYPTICS1); }
inline void CompleteThisDTCPuzzle(int pnum) { CompletePuzzle(pnum, Packs::DTC); }

// This acts on a whole pack at once, and a foreign argument makes it act on the family's first
// pack. The conversion thus decides whose progress changes, not just which answer is given.
inline void BeatSingleRarurizPack(Packs pack) { BeatSinglePuzzle(AsRaruriz(pack)); }
inline void BeatSingleDailyDiamondPack(Packs pack) { BeatSinglePuzzle(AsDailyDiamond(pack)); }
inline void BeatSingleTowerPack(Packs pack) { BeatSinglePuzzle(AsTower(pack)); }
inline void BeatSingleCodewordsPack(Packs pack) { BeatSinglePuzzle(AsCodewords(pack)); }
inline void BeatSingleWordSlidesPack(Packs pack) { BeatSinglePuzzle(AsWordSlide(pack)); }
inline void BeatSingleQuotefallsPack(Packs pack) { BeatSinglePuzzle(AsQuotefalls(pack)); }
inline void BeatSingleSevenWordsPack(Packs pack) { BeatSinglePuzzle(AsSevenWords(pack)); }
inline void BeatSingleCryptogramsPack(Packs pack) { BeatSinglePuzzle(AsCryptograms(pack)); }
inline void BeatSingleCryptic1Pack() { BeatSinglePuzzle(Packs::BRITISHCRYPTICS1); }

// The general form wants the pack before the coordinates, these wrappers want it after them. Keep
// gx before gy when editing, as a swap of the two ints compiles.
inline void UpdateStatusOfThisRaruriz(int gx, int gy, Packs pack) { UpdateStatusIn(AsRaruriz(pack), gx, gy); }
inline void UpdateStatusOfThisGeneralNewDailyDiamond(int gx, int gy, Packs pack) { UpdateStatusIn(AsDailyDiamond(pack), gx, gy); }
inline void UpdateStatusOfThisGeneralTower(int gx, int gy, Packs pack) { UpdateStatusIn(AsTower(pack), gx, gy); }
inline void UpdateStatusOfThisCodeword(int gx, int gy, Packs pack) { UpdateStatusIn(AsCodewords(pack), gx, gy); }
inline void UpdateStatusOfThisGeneralWordslide(int gx, int gy, Packs pack) { UpdateStatusIn(AsWordSlide(pack), gx, gy); }
inline void UpdateStatusOfThisQuotefalls(int gx, int gy, Packs pack) { UpdateStatusIn(AsQuotefalls(pack), gx, gy); }
inline void UpdateStatusOfThisGeneralSevenWords(int gx, int gy, Packs pack) { UpdateStatusIn(AsSevenWords(pack), gx, gy); }
inline void UpdateStatusOfThisCryptogram(int gx, int gy, Packs pack) { UpdateStatusIn(AsCryptograms(pack), gx, gy); }

// Each is for an active pack whose map has that shape.
inline void Update19by19Puzzles() { UpdateStatusOfActivePack(); }
// The size in the name is not checked. All four forms make the same call, which works on whichever
// pack is active, so the active pack must be set before any of them is called.
inline void Update40by9Puzzles() { UpdateStatusOfActivePack(); }
inline void Update10by10Puzzles() { UpdateStatusOfActivePack(); }
inline void Update10by10PuzzlesCryptograms() { UpdateStatusOfActivePack(); }

// These hand back the value that StartingLock gives for the puzzle. They take no pack, as one
// fixed pack stands for each family.
inline int SetWhichPuzzlesLocked(int pnum) { return StartingLock(Packs::RARURIZ1, pnum); }
// Raruriz has two forms: the one above asks for RARURIZ1, this one for RARURIZ2. The forms for the
// other families ask for the pack numbered 1, such as TOWER1. Don't merge the two Raruriz forms
// unless StartingLock treats both packs alike.
inline int SetWhichRarurizGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::RARURIZ2, pnum); }
inline int SetWhichNEWDailyDiamondGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::DAILYDIAMOND1, pnum); }
inline int SetWhichTowerGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::TOWER1, pnum); }
inline int SetWhichCodewordGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::CODEWORDS1, pnum); }
inline int SetWhichWordslideGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::WORDSLIDE1, pnum); }
inline int SetWhichQuotefallGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::QUOTEFALLS1, pnum); }
inline int SetWhichCrypticPuzzlesLocked(int pnum) { return StartingLock(Packs::BRITISHCRYPTICS1, pnum); }
inline int SetWhichSevenWordsGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::SEVENWORDS1, pnum); }
inline int SetWhichCryptogramsGeneralPuzzlesLocked(int pnum) { return StartingLock(Packs::CRYPTOGRAMS1, pnum); }
// clang-format on

}  // namespace PlayerProgress

/*
 * Decides what the button under the map suggests and sets its picture and text. SetupNextPuzzleBox
 * is the way in: an unfinished jigsaw with its pieces complete goes first, then the choice depends
 * on the occasion and on whether the current pack is finished. The candidates are daily puzzles,
 * favourites and other families. The outcome is left in playState.NextPuzzleAction, where NONE
 * means no other pack, and several helpers change it while they are still trying candidates.
 */
#include "play/hud/next_puzzle.h"

#include <algorithm>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "frontend/front_end.h"
#include "game/events/three_jigsaw_event.h"
#include "game/jigsaw/jigsaw.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/habits.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/saving.h"

namespace Grid {
namespace {

using namespace PlayerProgress;

constexpr int kSectionsBeforeCryptics = 20;
constexpr int kFavouritesTried = 9;

// The defaults suit a two-line text. The height is multiplied by MapButtonScale when it is shown.
struct Look {
    KindPicture picture = kGiantPicture;
    std::string_view textKey;
    // Of the text's top: higher for three lines than for two.
    float height = 48;
};

// In the order of PackFamily.
constexpr Look kFamilyLooks[] = {
    {kGiantPicture, "nextpuzzlebrimvastMess"},         {kDiamondPicture, "nextpuzzleDDMess", 33},
    {kTowerPicture, "nextpuzzlespirevaleMess"},        {kCodewordsPicture, "nextpuzzlecodewordsMess"},
    {kWordSlidePicture, "nextpuzzlewordgridMess", 33}, {kQuotefallsPicture, "nextpuzzlequotefallsMess"},
    {kCrypticPicture, "nextpuzzlecrypticMess"},        {kSevenWordsPicture, "nextpuzzlesevenwordsMess"},
    {kCryptogramsPicture, "nextpuzzlecryptogramMess"},
};
constexpr Look kFreeDiamondLook{kDiamondPicture, "nextpuzzlefreeDDMess", 33};
constexpr Look kFactLook{kFactPicture, "nextplayFOTDMess", 32};
constexpr Look kThemedLook{kThemedPicture, "nextplayDTCMess", 32};
constexpr Look kMissingLettersLook{kMissingLettersPicture, "nextplayMissingLettersMess"};
constexpr Look kJigsawLook{kJigsawPicture, "nextplayJigsawMess"};

void Show(const Look& look) {
    grid.nextpuzzletypepicture->SetTextureIndex(look.picture);
    grid.nextpuzzletext->SetText(TextHandler::GetString(look.textKey));
    grid.nextpuzzletext->SetLocalPositionY(look.height * MapButtonScale());
}

// Action and look are set together, so that the button does not advertise one puzzle and lead to
// another.
void Suggest(Packs action, const Look& look) {
    playState.NextPuzzleAction = action;
    Show(look);
}

// NONE as the action keeps the player in the active pack, and the picture is that of its own kind.
void SuggestThisPack() {
    Suggest(Packs::NONE, {GetTI(), "nextpuzzlemakepregressMess"});
}

// Sets the button to the family's newest pack, and answers whether that has puzzles left.
bool SuggestFamily(PackFamily family) {
    const Packs pack = FindCurrentPackOfType(FamilyInfo(family).first);
    const bool freeDiamond = family == PackFamily::DailyDiamond && FreeNEWDailyDiamondAvailable == 1;
    Suggest(pack, freeDiamond ? kFreeDiamondLook : kFamilyLooks[static_cast<int>(family)]);
    // The suggestion has been set by now even if the answer is false, so a caller that gets false
    // has to go on to another one or accept this one.
    return !VariablePackComplete(pack);
}

bool TryThisSuggest(Packs pack) {
    // A pack that belongs to a family is judged by the family's newest pack, not by the pack
    // passed in. Packs outside the families are accepted here for the fact and the missing letters
    // alone.
    if (FamilyOf(pack) != PackFamily::None) return SuggestFamily(FamilyOf(pack));
    if (pack == Packs::FOTD && FOTDPuzzleStatus != StatusComplete) {
        Suggest(pack, kFactLook);
    } else if (pack == Packs::MISSINGLETTERS && MissingLettersPuzzleStatus != StatusComplete) {
        Suggest(pack, kMissingLettersLook);
    } else {
        return false;
    }
    return true;
}

bool TryUnplayed(Packs pack) {
    // TryThisSuggest stands last because it changes the suggestion; a pack that is active or
    // already played today must not get that far.
    return pack != packState.puzzleplaying && !CheckIfPlayedToday(pack) && TryThisSuggest(pack);
}

bool SuggestAFavourite() {
    // Places count from 1, and the first type that passes wins.
    for (int place = 1; place <= kFavouritesTried; ++place) {
        if (TryUnplayed(FindCurrentPackOfType(FindMostPopularPuzzleType(place)))) return true;
    }
    return false;
}

// Cryptograms are left out of the shuffle, and so always come last.
void SuggestAnyFamily() {
    // The shuffle works on a local copy, so the order of packFamilies is untouched.
    std::array<Packs, packFamilies.size()> packs{};
    std::ranges::transform(packFamilies, packs.begin(), &PackFamilyInfo::first);
    for (int swaps = 0; swaps < 10; ++swaps) {
        const int a = TextDataCreator::GetIntRandomRange(0, 8);
        const int b = TextDataCreator::GetIntRandomRange(0, 8);
        std::swap(packs[a], packs[b]);
    }
    for (Packs pack : packs) {
        // With 19 sections completed a cryptic pack is swapped for RARURIZ1; with 20 it is kept.
        if (VariableAnyCryptic(pack) && GetNumberOfSectionsCompleted() < kSectionsBeforeCryptics)
            pack = Packs::RARURIZ1;
        // The list holds first packs, but SuggestFamily moves on to the newest. If the second pack
        // of a family is active, its first pack passes TryUnplayed and still leads back to the
        // active one, so the result is compared again. When no candidate passes, the last
        // suggestion set stays.
        if (TryUnplayed(pack) && playState.NextPuzzleAction != packState.puzzleplaying) return;
    }
}

void SuggestWithinUnfinishedPack() {
    // Resets the action to NONE, which lets the test below tell whether a daily puzzle was found.
    SuggestThisPack();
    if (playState.deliberatepuzzleselection) return;

    getBestOfDailyDiamondorFOTDorDTCorMissingLetters();
    if (const Packs daily = playState.NextPuzzleAction; daily != Packs::NONE) {
        // The waiting puzzle is the one being played, so there is nowhere else to send the player.
        if (daily == packState.puzzleplaying) {
            playState.NextPuzzleAction = Packs::NONE;
            return;
        }
        if (!CheckIfPlayedToday(daily)) return;
        // A daily pack already played today is dropped again before favourites and then the other
        // families are tried.
        SuggestThisPack();
    }
    if (!SuggestAFavourite()) SuggestAnyFamily();
}

void AnnounceAllComplete(bool suppressconfetti) {
    // An action other than NONE keeps SetupNextPuzzleBox from hiding the button.
    playState.NextPuzzleAction =
        ActiveFamily() != PackFamily::None ? packState.puzzleplaying : Packs::RARURIZ1;
    getBestOfDailyDiamondorFOTDorDTCorMissingLetters();
    // Shown after the daily puzzles have had their turn, so the message stays even when one of
    // them has taken over the action.
    Show({GetTI(), "allpuzzlescompleteMess"});
    if (!suppressconfetti) FrontEnd::ResetConfetti(FrontEnd::kGoldConfetti);
    grid.suppressChartboostThisTime = true;
}

void ActuallySetupNextPuzzleBox(int type, bool suppressconfetti) {
    // Leaves the previous suggestion in place; SetupNextPuzzleBox still checks that one
    // afterwards.
    if (packState.puzzleplaying == Packs::JIGSAW || suppresshighlightnextpuzzle) return;
    info.suppressnextpuzzlebutton = false;
    if (ThreeJigsawEvent::DoesPlayerHaveAllTheJigsawPieces() && !Jigsaw::IsJigsawComplete())
        return TellCompleteJigsaw();

    // After a daily puzzle another waiting one is preferred. The reset to NONE makes sure that an
    // old action is not mistaken for a new find.
    if (type == kSuggestAfterDaily) {
        SuggestThisPack();
        getBestOfDailyDiamondorFOTDorDTCorMissingLetters();
        if (playState.NextPuzzleAction != Packs::NONE) return;
    }
    if (!IsCurrentPackComplete()) {
        SuggestWithinUnfinishedPack();
    } else if (type != kSuggestOnLaunch) {
        // On launch a finished pack is not announced, and the action stays as it was.
        AnnounceAllComplete(suppressconfetti);
    }
}

bool IsMissingLettersWaiting() {
    // The diary has to show 2 sections for today while the fact is being played, and 3 otherwise.
    const int sectionsNeeded = packState.puzzleplaying == Packs::FOTD ? 2 : 3;
    return GetDiaryDailyStatus(engine::Now()) >= sectionsNeeded &&
           MissingLettersPuzzleStatus != StatusComplete;
}

bool IsThemedCrosswordWaiting() {
    // The date is read once, so day, month and year belong to the same moment. An answer of -1
    // means that the date has no puzzle.
    const engine::DateTime today = engine::Now();
    const int puzzle = TextDataCreator::GETDTCPuzzleForThisDate(today.day(), today.month(), today.year());
    return puzzle != -1 && StatusOf(Packs::DTC, puzzle) != StatusComplete;
}

bool IsFactWaiting() {
    return FrontEnd::SecondsUntilFactOfTheDay() == 0 && FOTDPuzzleStatus != StatusComplete;
}

}  // namespace

void SetupNextPuzzleBox(int type, bool suppressconfetti) {
    if (!grid.nextpuzzlebutton) return;
    ActuallySetupNextPuzzleBox(type, suppressconfetti);
    // Either kind of suggestion is enough to keep the button. Without one it is hidden and the
    // tokens button takes the middle, as LayOutButtons would place it.
    if (playState.NextPuzzleAction != Packs::NONE || grid.highlightaffordablepuzzle != kNoSection) return;
    info.suppressnextpuzzlebutton = true;
    grid.nextpuzzlebutton->SetHiddenRecursive(true);
    grid.freetokensbutton->SetLocalPositionX(0);
}

void TellCompleteJigsaw() {
    Suggest(Packs::JIGSAW, kJigsawLook);
}

// The waiting puzzle that has been suggested least wins. A tie goes to the free diamond, then the fact, then
// missing letters.
void getBestOfDailyDiamondorFOTDorDTCorMissingLetters() {
    // The counter is held by reference, so raising it through the chosen entry changes the one in
    // grid.
    struct Daily {
        bool waiting = false;
        Packs pack = Packs::NONE;
        const Look& look;
        int& pushes;
    };
    const Daily dailies[] = {
        {FreeNEWDailyDiamondAvailable == 1, FindCurrentPackOfType(Packs::DAILYDIAMOND1), kFreeDiamondLook,
         grid.numtimespushedtoDD},
        {IsFactWaiting(), Packs::FOTD, kFactLook, grid.numtimespushedtoFOTD},
        {IsMissingLettersWaiting(), Packs::MISSINGLETTERS, kMissingLettersLook,
         grid.numtimespushedtoMissingLetters},
        {IsThemedCrosswordWaiting(), Packs::DTC, kThemedLook, grid.numtimespushedtoDTC},
    };
    const Daily* best = nullptr;
    for (const Daily& daily : dailies) {
        // With the diamond at 1 push and the fact and missing letters at 0, all three waiting, the
        // fact is chosen, then missing letters, and at 1 each the diamond again.
        if (daily.waiting && (!best || daily.pushes < best->pushes)) best = &daily;
    }
    if (!best) return;
    ++best->pushes;
    Suggest(best->pack, best->look);
}

KindPicture GetTI() {
    const PackFamily family = ActiveFamily();
    return family == PackFamily::None ? kGiantPicture : kFamilyLooks[static_cast<int>(family)].picture;
}

bool IsCurrentPackComplete() {
    return VariablePackComplete(packState.puzzleplaying);
}

bool VariablePackComplete(Packs pack) {
    return IsPackBeaten(pack);
}

Packs FindCurrentPackOfType(Packs pack) {
    const PackFamilyInfo& family = FamilyInfo(FamilyOf(pack));
    // Tries the slots from the newest down; a slot is open when IsNextPackVisible says so for the
    // pack before it. With 3 packs, slot 2 depends on slot 1, then slot 1 on slot 0. If none is
    // open the argument itself comes back, so callers that want the family's first pack must pass
    // it.
    for (int slot = family.packCount - 1; slot > 0; --slot) {
        if (IsNextPackVisible(family.first + (slot - 1))) return family.first + slot;
    }
    return pack;
}

void BringOnTitleBoxFromHighLightAffordable() {
    const int section = grid.highlightaffordablepuzzle;
    if (section == kNoSection) return;
    // The icon of the section being left is refreshed before the move to the new one.
    if (playState.validGrids[0] != kNoSection) {
        SetMapModeIconTextures();
        ShowCurrentMapIcon();
    }
    MoveToSection(section);
    grid.mapzoomModeAim = 0;
    grid.mapzoomModeTimer = kZoomHoldSeconds;
    getGridLetters();
    Titles::updateGridTitles();

    // A tower is numbered from the ground up.
    const bool inLowerHalf = AnyTower() ? section < 201 : IsItA10x10Puzzle() ? section > 49 : section > 170;
    // The box height depends on the half: on a 10x10 map section 49 gets -220 and section 50 gets
    // 200.
    Titles::OpenBoxForCurrentSection({60, inLowerHalf ? 200 : -220});
}

void NextPuzzleReturnToMap(float xco) {
    titles.quotefallauthor.SetHidden(true);
    LeaveForStartMenu();
    // The strip scrolls the opposite way to the coordinate, so 300 becomes -300. Both values are
    // set, so that the current scroll and the one to return to agree.
    frontEnd.returnxco = frontEnd.xscroll = -xco;
    titles.titleboxContainer->SetHiddenRecursive(true);
}

}  // namespace Grid

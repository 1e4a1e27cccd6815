// What the map says about its sections: their pictures, the one pointed out, and the prize.
#include "ads/ads.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "play/grid.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace Grid {
namespace {

using namespace PlayerProgress;
using TextDataCreator::getTokenCost;
using TextDataCreator::getTowerChapterNumberFromPuzzleNumber;

constexpr int kSponsoredSectionsPerDay = 3;
// At a price of 60 coins a token this is a little over 83 tokens, so a player below it is not
// shown a prize.
constexpr int kCoinsForPrizeSection = 5000;
// Rewards up to this are tokens.
constexpr int kLargestTokenReward = 9;
constexpr float kPrizeFrames = 6;
constexpr float kPrizeFramesPerSecond = 12;

// The range test comes first, so the chapter lookup is made only for real sections. In a tower a
// section whose chapter number is 0 has no place on the map.
bool IsOnMap(int section) {
    if (section < 0 || section >= ActiveGeometry().sections) return false;
    return !AnyTower() || getTowerChapterNumberFromPuzzleNumber(section) != 0;
}

// 0 outside the towers.
int CurrentChapter() {
    return AnyTower() ? GetTowerChapterOn(packState.puzzleplaying) : 0;
}

// Walks down from the highest index, so the last open and unfinished section wins. FirstSection is
// passed over even when it qualifies, and kNoSection comes back when no other section does.
int LastStartingSection() {
    for (int section = ActiveGeometry().sections - 1; section >= 0; --section) {
        if (section != FirstSection && !IsThisPuzzleLocked(section) &&
            GetStatusOfThisBrimvastPuzzle(section) != StatusComplete)
            return section;
    }
    return kNoSection;
}

// The lock decides first, and the status is read only for an open section. With chapter 2 as the
// current one, a locked section of chapter 3 gets kIconLaterChapter, and one of chapter 1 or 2
// gets kIconThisChapter.
int PictureOf(int section, int chapter) {
    if (!IsThisPuzzleLocked(section)) {
        const int status = GetStatusOfThisPuzzle(section);
        return status == StatusComplete ? kIconComplete : status == StatusStarted ? kIconStarted : kIconOpen;
    }
    if (AnyTower())
        return getTowerChapterNumberFromPuzzleNumber(section) > chapter ? kIconLaterChapter
                                                                        : kIconThisChapter;
    return section == grid.prizepuzzle ? kIconPrize : kIconLocked;
}

}  // namespace

void FindAffordablePuzzle() {
    // Cleared before the early returns below, so an offer from an earlier visit to the map cannot
    // linger.
    grid.flashvideopuzzle = false;
    if (packState.puzzleplaying == Packs::RARURIZ1 && SeeIfOnlyInitialPuzzlesOpen()) {
        grid.highlightaffordablepuzzle = LastStartingSection();
        return;
    }

    const int chapter = CurrentChapter();
    int lastOpen = kNoSection;
    int cheapest = kNoSection;
    // An open, unfinished section beats any locked one, however cheap. Both choices favour the
    // later index: with locked costs of 5, 3 and 3 the third is taken, because a tie also replaces
    // the earlier find.
    for (int section = 0; section < ActiveGeometry().sections; ++section) {
        if (AnyTower() && getTowerChapterNumberFromPuzzleNumber(section) != chapter) continue;
        if (!IsThisPuzzleLocked(section)) {
            if (GetStatusOfThisPuzzle(section) != StatusComplete) lastOpen = section;
        } else if (cheapest == kNoSection || getTokenCost(section) <= getTokenCost(cheapest)) {
            cheapest = section;
        }
    }
    grid.highlightaffordablepuzzle = lastOpen != kNoSection ? lastOpen : cheapest;
    if (lastOpen != kNoSection || cheapest == kNoSection) return;

    const bool freeAnyway = AnyNewDailyDiamond() && FreeNEWDailyDiamondAvailable == 1;
    // A video is offered only to a player who cannot pay: a cost of 4 with 4 tokens in hand gives
    // no offer, with 3 it may. PlaySponsorsVideo raises the counter, and once it stands at 3 the
    // offers stop.
    grid.flashvideopuzzle = !freeAnyway && Tokens < getTokenCost(cheapest) &&
                            numpuzzlesforadthissession < kSponsoredSectionsPerDay &&
                            Ads::instance->IsAVideoAdAvailable();
}

// Reads flashvideopuzzle, so FindAffordablePuzzle has to run first; a video offer and a prize are
// not on the map together.
void ChoosePrizePuzzle() {
    grid.prizepuzzle = kNoSection;
    if (!AnyRaruriz() || grid.flashvideopuzzle || Coins < kCoinsForPrizeSection) return;
    const int count = ActiveGeometry().sections;
    const int first = TextDataCreator::GetIntRandomRange(0, count - 1);
    // Starts at a random section and tries each one once, wrapping at the end: with 4 sections and
    // a start of 2 the order is 2, 3, 0, 1. If all are open or pay too much, prizepuzzle stays
    // kNoSection.
    for (int step = 0; step < count; ++step) {
        const int section = (first + step) % count;
        if (!IsThisPuzzleLocked(section) || TextDataCreator::getSectionReward(section) > kLargestTokenReward)
            continue;
        grid.prizepuzzle = section;
        return;
    }
}

void SetMapModeIconTextures() {
    const int chapter = CurrentChapter();
    for (int section = 0; section < ActiveGeometry().sections; ++section) {
        SetMapIcon(section, PictureOf(section, chapter));
        // Sprites are only switched off here, so one that should show must be made active
        // elsewhere, as ShowCurrentMapIcon does.
        if (!IsOnMap(section)) frontEnd.puzzleMapIconSprites[section]->SetActive(false);
    }
}

void SetMapIcon(int section, int picture) {
    frontEnd.puzzleMapIconSprites[section]->SetUVs(frontEnd.puzzleMapIconSpritesminUV[picture],
                                                   frontEnd.puzzleMapIconSpritesmaxUV[picture]);
}

void ShowCurrentMapIcon() {
    const int section = playState.validGrids[0];
    if (grid.viewMode == kMapView && IsOnMap(section))
        frontEnd.puzzleMapIconSprites[section]->SetActive(true);
}

void AnimatePrizePuzzleSquare() {
    if (!IsOnMap(grid.prizepuzzle)) return;
    grid.ppframe += kPrizeFramesPerSecond * engine::DeltaTime();
    // Six frames at 12 a second make a loop of half a second. Without the reset the sum would
    // reach kIconPrize + 6, which is 11, the picture of a later chapter.
    if (grid.ppframe >= kPrizeFrames) grid.ppframe = 0;
    SetMapIcon(grid.prizepuzzle, kIconPrize + engine::ToInt(grid.ppframe));
}

}  // namespace Grid

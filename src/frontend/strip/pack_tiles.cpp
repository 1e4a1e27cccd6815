/*
 * Keeps what the tiles show in step with the player's progress. DealWithPackSprites first places
 * the tiles at the current scroll, then refreshes the dot, counter, lock, alert and countdown of
 * each visible tile that is not a medal. The daily-diamond alert depends on freeDiamondWaiting,
 * which is not worked out there but by ShowDailyDiamondAlert, so that has to run whenever the
 * answer may have changed.
 */
#include <fmt/format.h>

#include <cmath>

#include "data/pack_unlocks.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "frontend/front_end.h"
#include "progress/daily_modes.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace FrontEnd {
namespace {

enum DotLook { kLockedDot, kAlertDot, kOpenDot, kCompletedDot };

void ShowCounter(int index, int complete) {
    frontEnd.PackHundreds[index]->SetTextureIndex(complete / 100);
    frontEnd.PackTens[index]->SetTextureIndex(complete / 10 % 10);
    frontEnd.PackUnits[index]->SetTextureIndex(complete % 10);
}

// Each ring widens and fades for 3.2 seconds, a second behind the last.
void PulseRings(int index) {
    constexpr float fullSpread = 0.62f;
    float time = engine::GameTime();
    for (NuiPicture* ring :
         {frontEnd.PackRing1[index], frontEnd.PackRing2[index], frontEnd.PackRing3[index]}) {
        // There are 32 steps of a tenth of a second, and at the last the spread is 0.62 and the
        // alpha 0. A time of 1 gives step 10: scale 1.2, alpha about 0.68.
        const float spread = (engine::ToInt(time++ * 10) & 31) / 50.f;
        ring->SetScale(1 + spread);
        ring->SetAlpha((fullSpread - spread) / fullSpread);
    }
}

std::string TimeToMidnight() {
    const engine::DateTime now = engine::Now();
    // 22:30:15 gives "1h 29m 44s", and the last second of the day reads all zeros.
    return fmt::format("{}h {}m {}s", 23 - now.hour(), 59 - now.minute(), 59 - now.second());
}

void UpdateTile(int index) {
    const Packs pack = packState.packorder[index];
    const int complete = PlayerProgress::SectionsCompletedIn(pack);
    const bool beaten = complete == PlayerProgress::PuzzlesToBeat(pack);
    const bool locked = PackSlot(pack) == 0 && IsFirstPackLocked(FamilyOf(pack));
    const bool diamond = VariableAnyNewDailyDiamond(pack);
    const bool canAlert = frontEnd.PackAlert[index] && !locked && !beaten;
    // A daily-diamond pack alerts while a free puzzle waits, any other pack until its first
    // section is completed.
    const bool alert = canAlert && (diamond ? frontEnd.freeDiamondWaiting : complete == 0);

    const DotLook look = beaten ? kCompletedDot : locked ? kLockedDot : alert ? kAlertDot : kOpenDot;
    frontEnd.PackNavigation[index]->SetTextureIndex(look);
    frontEnd.PackNavigation[index]->SetScale(
        diamond && alert ? std::abs(std::sin(5 * engine::GameTime())) * 0.25f + 1 : 1);
    // The dot is refreshed before this return because a tile being celebrated has its extras
    // hidden but its dot on show.
    if (frontEnd.PackExtrasContainer[index]->hidden()) return;

    ShowCounter(index, complete);
    if (!frontEnd.PackAlert[index]) return;
    frontEnd.PackLocked[index]->SetHidden(!locked);
    frontEnd.PackAlert[index]->SetHiddenRecursive(!alert);
    if (alert) PulseRings(index);
    // A locked tile has no free puzzle to count down to.
    if (diamond)
        frontEnd.DailyDiamondNextMess[PackSlot(pack)]->SetText(locked || alert ? "" : TimeToMidnight());
}

// Makes today's old daily diamond the current section, which is how its status is read.
bool IsTodaysDiamondComplete() {
    constexpr int mapColumns = 19;
    const int number = PlayerProgress::DailyDiamondPuzzleNumber;
    // Puzzle 40 is at column 2, row 2, which puts gridX and gridY at 22.
    const int column = number % mapColumns;
    const int row = number / mapColumns;
    playState.validGrids[0] = number;
    playState.gridX = column * 11;
    playState.gridY = row * 11;
    PlayerProgress::UpdateStatusOfThisPuzzle(column, row);
    return PlayerProgress::GetStatusOfThisPuzzle(number) == PlayerProgress::StatusComplete;
}

}  // namespace

void DealWithPackSprites() {
    setuppositionsofpacksprites(frontEnd.xscroll);
    for (int index = 0; index < stripPackCount; ++index) {
        // InitialPosOfPack hides both for a medal. A pack being brought on has only its dot hidden
        // once its extras appear, so it is refreshed.
        const bool medal =
            frontEnd.PackNavigation[index]->hidden() && frontEnd.PackExtrasContainer[index]->hidden();
        if (!frontEnd.PackButtons[index]->hidden() && !medal) UpdateTile(index);
    }
}

void ShowDailyDiamondAlert() {
    const Packs active = std::exchange(packState.puzzleplaying, Packs::NONE);
    ProtectAndSetPuzzlePlaying(Packs::OLDDAILYDIAMOND);
    SeeIfANewDailyDiamond();
    frontEnd.freeDiamondWaiting =
        !IsTodaysDiamondComplete() && PlayerProgress::FreeNEWDailyDiamondAvailable == 1;
    // The calls above work on the old daily diamond, so the pack being played has to be put back
    // afterwards.
    packState.puzzleplaying = active;
}

void ClearPressedTints() {
    for (int index = 0; index < stripPackCount; ++index) {
        frontEnd.PackButtons[index]->SetColour(engine::kWhite);
        frontEnd.PackInfo[index]->SetColour(engine::kWhite);
    }
}

}  // namespace FrontEnd

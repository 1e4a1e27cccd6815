/*
 * Keeps track of which jigsaw is current, which pieces have been earned and placed, and what a
 * finished picture pays. Choosing a jigsaw sets its table and piece count, and CurrentPieces then
 * gives the matching stretch of eventState. Awarding turns a switched-off piece into one in the
 * tray, and LockPiece puts it on the board. The last lock records the reward, which stays owed
 * until RewardWasPaid clears it.
 */
#include <algorithm>

#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "game/tutorials.h"
#include "popups/popup.h"
#include "progress/event_progress.h"

namespace Jigsaw {
namespace {

using enum piecestatus;

constexpr int kLastOfThree = ThreeJigsawEvent::kJigsawsPerEvent - 1;
constexpr int kRewardDivisor = 5;
// From here on a three-jigsaw reward is paid undivided.
constexpr int kWholeReward = 100;

void ChooseTable() {
    if (jigsaw.doingthreejigsaw) ThreeJigsawEvent::setthreejigsawactivevariables();
    jigsaw.PiecesPointer = TableOfLayout(jigsaw.doingthreejigsaw ? ThreeJigsawEvent::getJigsawDataSet()
                                                                 : Events::getJigsawDataSet());
    // Without a table the count is 0, so CurrentPieces is empty and the loops over pieces do
    // nothing.
    jigsaw.NumJigsawPieces = jigsaw.PiecesPointer ? static_cast<int>(jigsaw.PiecesPointer->pieces.size()) : 0;
}

int Count(piecestatus status) {
    // Refreshes NumJigsawPieces as well, so callers must count before they read it.
    ChooseTable();
    return static_cast<int>(std::ranges::count(CurrentPieces(), status));
}

bool AwardNextPiece() {
    const std::span<piecestatus> all = CurrentPieces();
    // Pieces are earned in the order of their numbers, starting with the lowest one still switched
    // off.
    const auto next = std::ranges::find(all, SWITCHED_OFF);
    if (next == all.end()) return false;
    *next = IN_TRAY;
    PlayerProgress::SetSaveJigsaw();
    return true;
}

bool AwardToSingleJigsaw() {
    if (!Events::IsThereAnActiveEvent() || events.activeeventype != Events::EventType::JIGSAW) return false;
    SelectSingleJigsaw();
    return AwardNextPiece();
}

bool AwardToThreeJigsaws() {
    if (!ThreeJigsawEvent::IsThereAnActiveThreeJigsawEvent()) return false;
    flagsforthreejigsaw();
    return threeJigsawEvent.activeeventype == ThreeJigsawEvent::ThreeJigsawEventType::JIGSAW &&
           AwardNextPiece();
}

int RewardInTable() {
    if (!jigsaw.doingthreejigsaw)
        return eventState.GetEventRewardAmount(PlayerProgress::LatestEventNum, 0) / kRewardDivisor;
    const int reward = ThreeJigsawEvent::GetEventRewardAmount(PlayerProgress::LatestThreeJigsawEventNum);
    // Whole-number division: 99 pays 19, while 100 pays the full 100.
    return reward < kWholeReward ? reward / kRewardDivisor : reward;
}

}  // namespace

void SelectSingleJigsaw() {
    jigsaw.doingthreejigsaw = false;
    jigsaw.whichthreejigsawactive = 0;
    ChooseTable();
}

void flagsforthreejigsaw() {
    jigsaw.doingthreejigsaw = true;
    jigsaw.whichthreejigsawactive = 0;
    // IsJigsawComplete stands first because it also loads the table for the index just reached.
    // When the loop ends, the table and count belong to the chosen jigsaw.
    while (IsJigsawComplete() && jigsaw.whichthreejigsawactive < kLastOfThree)
        ++jigsaw.whichthreejigsawactive;
}

void FixCoordsOfAllJigsawSprites(bool docoords, bool carryon) {
    ChooseTable();
    if (!carryon || !jigsaw.PiecesPointer) return;
    SetCoordsAndSizesForJigsawSprites(
        jigsaw.doingthreejigsaw ? ThreeJigsawEvent::getJigsawImageString() : Events::getJigsawImageString(),
        docoords);
}

std::span<piecestatus> CurrentPieces() {
    if (!jigsaw.doingthreejigsaw) return std::span(eventState.PieceStatus).first(jigsaw.NumJigsawPieces);
    // The three jigsaws share one array, each with a stretch of JigsawPieces entries, of which
    // only the layout's own count is handed out.
    return std::span(eventState.ThreeJigsawPieceStatus)
        .subspan(jigsaw.whichthreejigsawactive * PlayerProgress::JigsawPieces, jigsaw.NumJigsawPieces);
}

bool IsJigsawComplete() {
    const int placed = Count(LOCKED_ON_BOARD);
    // The first test keeps a jigsaw without a table, where both numbers are 0, from passing as
    // complete.
    return placed > 0 && placed == jigsaw.NumJigsawPieces;
}

bool IsSingleJigsawComplete() {
    // Looks the table up itself, so the current jigsaw and its count are left alone.
    const PieceTable* table = TableOfLayout(Events::getJigsawDataSet());
    return table && std::ranges::count(eventState.PieceStatus, LOCKED_ON_BOARD) == std::ssize(table->pieces);
}

bool GotAllPieces() {
    return jigsaw.doingthreejigsaw && Count(SWITCHED_OFF) == 0 && jigsaw.NumJigsawPieces > 0;
}

bool NoPiecesPlaced() {
    return jigsaw.doingthreejigsaw && Count(LOCKED_ON_BOARD) <= 1;
}

bool AwardAJigsawPiece() {
    // Both awards are tried, so one call can give a piece to each event. The three jigsaws come
    // second and stay current if they got one.
    const bool single = AwardToSingleJigsaw();
    if (AwardToThreeJigsaws()) return true;
    // The attempt above may have switched to the three jigsaws without awarding anything, so the
    // single one is selected again.
    if (single) SelectSingleJigsaw();
    return single;
}

void LockPiece(int piece) {
    CurrentPieces()[piece] = LOCKED_ON_BOARD;
    PlayerProgress::SetSaveJigsaw();
    if (!IsJigsawComplete()) return;
    // The sum is fixed at the moment of completion, so later changes of event or jigsaw do not
    // alter what is owed.
    PlayerProgress::SetUnpaidJigsawReward(RewardInTable());
    // The index is 0 for the single jigsaw, so this applies only to the last of the three.
    if (jigsaw.whichthreejigsawactive == kLastOfThree && playState.NextPuzzleAction == Packs::JIGSAW)
        playState.NextPuzzleAction = Packs::NONE;
}

bool IsRewardOwed() {
    return PlayerProgress::UnpaidJigsawReward > 0;
}

int GetJigsawReward() {
    return IsRewardOwed() ? PlayerProgress::UnpaidJigsawReward : RewardInTable();
}

void RewardWasPaid() {
    PlayerProgress::SetUnpaidJigsawReward(0);
}

void OfferOwedReward() {
    // Both statuses must agree, so the page is not queued while a change of screen is pending.
    const bool onStartMenu =
        example.gameStatus == Screen::START_MENU && example.newGameStatus == Screen::START_MENU;
    const bool busy =
        popup.doingPopup || popup.popupQueue[0] != Popup::popupid::NONE || tutorials.doingTutorial;
    if (IsRewardOwed() && onStartMenu && !busy) Popup::QueueAPopup(Popup::popupid::SHOW_JIGSAW_REWARD, true);
}

}  // namespace Jigsaw

/*
 * Moves the diary, the free quick starts and the two jigsaw events between their tables in memory
 * and runs of numbered integer keys. A save packs into integers that start at zero and writes the
 * whole run; a load reads the run, taking 0 for an absent key, and unpacks it. Both jigsaw events
 * go through the same Save and Load, each described by a JigsawEvent. The bit layouts are part of
 * the stored format, so a change to them would misread existing saves.
 */
#include "progress/storage/packed_tables.h"

#include <array>
#include <utility>

#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/hints.h"
#include "progress/storage/packing.h"

namespace PlayerProgress {

namespace {

constexpr std::string_view diaryKey = "DiaryEntries";
constexpr std::string_view monthlyPrizesKey = "DiaryMonthlyPrizesAwarded";
// An entry can hold 0 to 15, and seven of them fill 28 bits. Entry 8 lies in the second integer,
// at bits 4 to 7.
constexpr BitPacking diaryDays{.bits = 4, .perInteger = 7};
using CompressedDiaryEntries = std::array<int, diaryDays.IntegersFor(MAXDIARYDAYS)>;

constexpr std::string_view quickStartKey = "FreeQuickStart";
constexpr BitPacking quickStartFlags{.bits = 1, .perInteger = 16};
using QuickStartIntegers =
    std::array<int, quickStartFlags.IntegersFor(usedfreequickstartonthispuzzletype.size())>;

// The last four slots of a jigsaw are not stored.
constexpr int storedPieces = 60;
// Six pieces use 12 bits of an integer, so the 60 stored pieces take ten keys for each jigsaw.
// Piece 13 is in the integer numbered 2, at bits 2 and 3.
constexpr BitPacking pieceStates{.bits = 2, .perInteger = 6};
using JigsawIntegers = std::array<int, pieceStates.IntegersFor(storedPieces)>;

constexpr std::string_view singleJigsawKeys[] = {"JigsawPieceStatus"};
constexpr std::string_view threeJigsawKeys[] = {"ThreeJigsaw1PieceStatus", "ThreeJigsaw2PieceStatus",
                                                "ThreeJigsaw3PieceStatus"};

// The spans view the real tables, so Save and Load change those directly. In both spans the
// jigsaws lie end to end, JigsawPieces slots apart.
struct JigsawEvent {
    std::span<const std::string_view> keys;  // one for each jigsaw
    std::span<piecestatus> board;
    std::span<piecestatus> saved;
    // Tells Load to ignore the stored pieces; Load clears it.
    bool* justReset = nullptr;
};

constexpr JigsawEvent singleJigsaw{singleJigsawKeys, eventState.PieceStatus, JigsawPieceStatus,
                                   &suppressloadjigsaw};
constexpr JigsawEvent threeJigsaws{threeJigsawKeys, eventState.ThreeJigsawPieceStatus, ThreeJigsawPieceStatus,
                                   &suppressloadthreejigsaw};

piecestatus AtRest(piecestatus state) {
    // Relies on the enum placing the states of motion after IN_TRAY. IN_TRAY itself must not
    // exceed 3, or it would not fit the two bits.
    return std::min(state, piecestatus::IN_TRAY);
}

void Save(const JigsawEvent& event) {
    // This copy keeps pieces in motion as they are; only the stored form puts them at rest.
    std::ranges::copy(event.board, event.saved.begin());
    for (std::size_t jigsaw = 0; jigsaw < event.keys.size(); ++jigsaw) {
        JigsawIntegers stored{};
        for (int piece = 0; piece < storedPieces; ++piece) {
            pieceStates.Put(stored, piece,
                            static_cast<int>(AtRest(event.board[jigsaw * JigsawPieces + piece])));
        }
        WriteNumbered(event.keys[jigsaw], stored);
    }
}

void Load(const JigsawEvent& event) {
    const bool startAfresh = std::exchange(*event.justReset, false);
    // Also covers the slots that are not stored, which the loop below does not reach.
    std::ranges::fill(event.board, piecestatus::SWITCHED_OFF);
    for (std::size_t jigsaw = 0; jigsaw < event.keys.size(); ++jigsaw) {
        JigsawIntegers stored{};
        // When the read is skipped the integers stay zero, and each piece takes the state numbered
        // 0.
        if (!startAfresh) ReadNumbered(event.keys[jigsaw], stored);
        const auto pieces = event.board.subspan(jigsaw * JigsawPieces, storedPieces);
        for (int piece = 0; piece < storedPieces; ++piece)
            pieces[piece] = AtRest(static_cast<piecestatus>(pieceStates.Get(stored, piece)));
        pieces.front() = piecestatus::LOCKED_ON_BOARD;
    }
    std::ranges::copy(event.board, event.saved.begin());
    // The flag is already cleared, so without this save the next load would bring the old pieces
    // back.
    if (startAfresh) Save(event);
}

}  // namespace

void SaveDiary() {
    CompressedDiaryEntries stored{};
    diaryDays.Pack(DiaryDailyStatus, stored);
    WriteNumbered(diaryKey, stored);
    // The monthly prizes are not packed; each has a key of its own.
    WriteNumbered(monthlyPrizesKey, DiaryMonthlyPrizesAwarded);
}

void LoadDiary() {
    CompressedDiaryEntries stored{};
    ReadNumbered(diaryKey, stored);
    diaryDays.Unpack(stored, DiaryDailyStatus);
    ReadNumbered(monthlyPrizesKey, DiaryMonthlyPrizesAwarded);
}

void SaveFreeQuickStarts() {
    QuickStartIntegers stored{};
    quickStartFlags.Pack(usedfreequickstartonthispuzzletype, stored);
    WriteNumbered(quickStartKey, stored);
}

void LoadFreeQuickStarts() {
    QuickStartIntegers stored{};
    ReadNumbered(quickStartKey, stored);
    quickStartFlags.Unpack(stored, usedfreequickstartonthispuzzletype);
}

void ActuallySaveJigsaw() {
    Save(singleJigsaw);
}

void ActuallySaveThreeJigsaw() {
    Save(threeJigsaws);
}

void LoadJigsaw() {
    Load(singleJigsaw);
}

void LoadThreeJigsaw() {
    Load(threeJigsaws);
}

}  // namespace PlayerProgress

// Key names and packed values are what existing saves hold, so they are spelt out here.
#include "data/event_state.h"
#include "data/packs.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/family_names.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/pack_completion.h"
#include "progress/progress_test.h"
#include "progress/puzzle_tables.h"
#include "progress/saving.h"

namespace {

using StoredFormat = ProgressTest;

// Asks for the key as well as its value, so an expected 0 is not met by a key that was not
// written.
void ExpectStored(std::initializer_list<std::pair<const char*, int>> expected) {
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(prefs::HasKey(key)) << key;
        EXPECT_EQ(prefs::GetInt(key), value) << key;
    }
}

// The match is at the start of the name and is case-sensitive: "gridbitwise" does not count
// "tower3gridbitwiseA17".
int KeysStartingWith(std::string_view prefix) {
    return std::ranges::count_if(prefs::Keys(),
                                 [&](const std::string& key) { return key.starts_with(prefix); });
}

// Saves whatever the status arrays hold for the puzzle, so a test fills them before calling this.
void Store(Packs pack, int puzzle) {
    Visit(pack, puzzle);
    MarkNeedToSaveJustOnePuzzle();
    SaveProgress();
}

TEST_F(StoredFormat, FirstSaveHoldsTheNewPlayer) {
    // 15 March is day 74 of the year and 43200 seconds is noon. A lock bit of 1 means locked:
    // 0x3FFFFFEF is 30 bits with bit 4 clear, so puzzle 4 is the one open, as in the unpacked
    // Tower4 table. The 100 diamond puzzles leave 10 bits for their fourth value, 1023. Themed
    // puzzles go 31 to a value, so 62 fill two and leave the third at 0.
    ExpectStored({{"AorB", 0},
                  {"Coins", 100},
                  {"Tokens", 5},
                  {"TokenTime", 600},
                  {"PuzzleTimes", 0},
                  {"MusicVol", 500},
                  {"hintson", 1},
                  {"LatestEventNum", -1},
                  {"FactOfTheDayPuzzleNumber", -1},
                  {"DateFirstPlayed", 2027 * 365 + 74},
                  {"timestamp", 74 * 86400 + 43200},
                  {"MiniPuzzlesLocked161", 0},
                  {"MiniPuzzlesLocked160", 1},
                  {"Raruriz2PuzzlesLocked161", 1},
                  {"Tower4PuzzlesLocked4", 0},
                  {"Tower5PuzzlesLocked0", 0x3FFFFFEF},
                  {"Tower5PuzzlesLocked12", 0},
                  {"NEWdd12PuzzlesLocked3", 1023},
                  {"DTCPuzzlesLocked1", 0x7FFFFFFF},
                  {"DTCPuzzlesLocked2", 0},
                  {"MiniPuzzlesCompleteAnimShown", 0},
                  {"NEWDailyDiamond12PuzzlesCompleteAnimShown", 0},
                  {"Cryptograms1CompleteAnimShown", 0},
                  {"gridbitwiseDMISL", 0}});
    EXPECT_EQ(prefs::GetString("giftids9"), "nopack");
    // Nothing can be bought, so the purchase records are not kept.
    for (const char* unsaved : {"CoinDoubler", "TotalCoinsPurchased", "TotalTokensPurchased",
                                "DateOfLastCoinsPurchase", "DateOfLastTokensPurchase", "lifetimeIAPvalue"})
        EXPECT_EQ(KeysStartingWith(unsaved), 0) << unsaved;
    // The variables must still hold 0 after the load, although no key backs them.
    EXPECT_THAT((std::array{CoinDoubler, TotalCoinsPurchased, TotalTokensPurchased, DateOfLastCoinsPurchase,
                            DateOfLastTokensPurchase, lifetimeIAPvalue}),
                testing::Each(0));

    // Early packs use one key a puzzle, later ones 30 puzzles a key with one key beyond the full
    // groups: 360 towers take 360 / 30 + 1 = 13 keys, and 100 diamonds take 100 / 30 + 1 = 4.
    const std::pair<const char*, int> tables[] = {{"MiniPuzzlesLocked", 361},
                                                  {"Raruriz7PuzzlesLocked", 361},
                                                  {"TowerPuzzlesLocked", 360},
                                                  {"Tower10PuzzlesLocked", 13},
                                                  {"NEWdd4PuzzlesLocked", 100},
                                                  {"NEWdd5PuzzlesLocked", 4},
                                                  {"CodewordPuzzlesAwardedPrize", 100},
                                                  {"WordSlide4PuzzlesLocked", 100},
                                                  {"Wordslide5PuzzlesAwardedPrize", 4},
                                                  {"Quotefall11PuzzlesAwardedPrize", 4},
                                                  {"SevenWords4PuzzlesAwardedPrize", 100},
                                                  {"Cryptograms1PuzzlesLocked", 4},
                                                  {"CrypticPuzzlesLocked", 100},
                                                  {"DTCPuzzlesLocked", 3},
                                                  {"playerHabits", 70},
                                                  {"FreeQuickStart", 6},
                                                  {"AchievementsWon", 20},
                                                  {"HasPlayerBeatenQuests", 100},
                                                  {"DoesPlayerOwnTrophies", 50},
                                                  {"DiaryEntries", 523},
                                                  {"DiaryMonthlyPrizesAwarded", 120},
                                                  {"ThreeJigsaw3PieceStatus", 10},
                                                  {"gridbitwise", 12}};
    for (const auto& [prefix, count] : tables) EXPECT_EQ(KeysStartingWith(prefix), count) << prefix;
}

TEST_F(StoredFormat, CrosswordsTakeOneBitASquare) {
    // Packs count from 0 here, so 6 is RARURIZ7. Its 121 squares fill three values of 32 bits and
    // 25 bits of a fourth, hence 0x1FFFFFF under D.
    CompleteThisRarurizPuzzle(360, 6);
    Store(Packs::RARURIZ7, 360);
    ExpectStored({{"raruriz7gridbitwiseA360", -1},
                  {"raruriz7gridbitwiseC360", -1},
                  {"raruriz7gridbitwiseD360", 0x1FFFFFF}});

    SolvedGridStatus.fill(0);
    // The array is 19 puzzles of 11 squares wide, 209 in all. Puzzle 59 is in column 2 and row 3,
    // so it starts at 3 * 11 * 209 + 2 * 11 = 6919. The square 209 further on is the first of its
    // second row, bit 11.
    SolvedGridStatus[6919] = SolvedGridStatus[6919 + 209] = 1;
    Store(Packs::RARURIZ1, 59);
    TowerSolvedGridStatus.fill(0);
    // Tower rows are 9 * 13 = 117 squares wide and a pack takes 60840, so puzzle 17 of the third
    // pack starts at 121680 + 1521 + 104 = 123305. The other square is row 2, column 5: 2 * 13 + 5
    // = 31, the sign bit.
    TowerSolvedGridStatus[123305] = TowerSolvedGridStatus[123305 + 2 * 117 + 5] = 1;
    Store(Packs::TOWER3, 17);
    // Bits 0 and 10 give 1025. This status is written along with the diamond puzzle stored next.
    FOTDSolvedStatus[0] = FOTDSolvedStatus[10] = 1;
    Store(Packs::DAILYDIAMOND2, 9);

    ExpectStored({{"gridbitwiseA59", 1 + (1 << 11)},
                  {"tower3gridbitwiseA17", INT32_MIN + 1},
                  {"tower3gridbitwiseF17", 0},
                  {"NEWDD2gridbitwiseF9", 0},
                  {"gridbitwiseAFOTD", 1025}});
    // 121 squares end within D, so this pack has no fifth value.
    EXPECT_FALSE(prefs::HasKey("gridbitwiseE59"));
}

TEST_F(StoredFormat, LetterPuzzles) {
    // One byte a letter, four to a value. Number 0 holds 3 + 128 = 131 under A; number 25 is byte
    // 1 of the seventh value, G, so 2 becomes 512.
    SetCodewordsGeneralSolvedLettersStatus(4, 0, 3 + MarkLocked, Packs::CODEWORDS2);
    SetCodewordsGeneralSolvedLettersStatus(4, 25, 2, Packs::CODEWORDS2);
    Store(Packs::CODEWORDS2, 4);
    ExpectStored({{"codeword2gridbitwiseA4", 131}, {"codeword2gridbitwiseG4", 512}});

    // Marks go to separate RW values: cell 1 is byte 1, so 64 becomes 0x4000. S is the 19th value
    // and covers just cells 72 to 74 of 75, which is why three bytes are set.
    SetQuotefallsGeneralSolvedLettersLockedStatus(0, 1, MarkWrong, Packs::QUOTEFALLS2);
    Store(Packs::QUOTEFALLS2, 0);
    ExpectStored({{"quotefalls2gridbitwiseS0", 0x808080}, {"quotefalls2gridbitwiseRWA0", 0x4000}});

    // Place 35 is byte 3 of the ninth value, I. The mark at place 4 is byte 0 of the second RW
    // value, B.
    ZeroWordslideGeneralSolvedLettersStatus(7, 35, 62, Packs::WORDSLIDE3);
    SetWordslideGeneralSolvedorWrongStatus(7, 4, WordSlideMarkRight, Packs::WORDSLIDE3);
    Store(Packs::WORDSLIDE3, 7);
    ExpectStored({{"wordslide3gridbitwiseI7", 62 << 24}, {"wordslide3RWgridbitwiseB7", 64}});

    // Two bits a word: 3 + (1 << 4) + (2 << 6) + (3 << 12) = 12435. The B value is the number the
    // listener returns for the disabled tiles.
    std::ranges::copy(std::array{3, 0, 1, 2, 0, 0, 3}, SevenWordsSolvedStatus.begin());
    heard.disabledTiles = 0b1010;
    Store(Packs::SEVENWORDS1, 0);
    ExpectStored({{"sevenwordsgridbitwiseA0", 12435}, {"sevenwordsgridbitwiseB0", 0b1010}});

    // Cryptograms are kept as text, with a space for an empty place, padded to 75 characters.
    SetCryptogramsGeneralSolvedLettersStatus(12, 1, 'K', Packs::CRYPTOGRAMS1);
    Store(Packs::CRYPTOGRAMS1, 12);
    EXPECT_EQ(prefs::GetString("cryptograms1gridbitwise12"), " K" + std::string(73, ' '));
}

TEST_F(StoredFormat, PackedTables) {
    // Places 400 to 499 are the fifth pack, stored 30 to a value: the first and the 30th give 1 +
    // (1 << 29) = 536870913.
    std::fill_n(CodewordPuzzlesLocked.begin() + 400, 100, 0);
    CodewordPuzzlesLocked[400] = CodewordPuzzlesLocked[429] = 1;
    // Four bits a day with the first day lowest, so 1 to 7 make 0x7654321, which is 124076833.
    std::ranges::copy(std::array{1, 2, 3, 4, 5, 6, 7}, DiaryDailyStatus.begin());
    // Sixteen flags to a value: 87 is bit 7 of value 5, hence 128.
    usedfreequickstartonthispuzzletype[1] = usedfreequickstartonthispuzzletype[87] = true;
    // Two bits a piece, and states 3 and 4 are both stored as 2: 1 + 8 + 32 + 128 + 0 + 1024 =
    // 1193.
    std::ranges::transform(std::array{1, 2, 3, 4, 0, 1}, eventState.PieceStatus.begin(),
                           [](int state) { return piecestatus(state); });
    // Stored in thousandths and cut, not rounded: 499.6 becomes 499.
    sessionState.musicVolume = 0.4996f;
    // With 31 puzzles to a value, 35 is bit 4 of the second one, 16.
    CompleteThisDTCPuzzle(35);
    // The arrays above were written directly, which marks nothing for saving, so everything is
    // marked here.
    SetToSaveEverything();
    Store(Packs::DTC, 35);

    ExpectStored({{"Codeword5PuzzlesLocked0", 536870913},
                  {"Codeword5PuzzlesLocked1", 0},
                  {"DiaryEntries0", 124076833},
                  {"FreeQuickStart0", 2},
                  {"FreeQuickStart5", 128},
                  {"JigsawPieceStatus0", 1193},
                  {"MusicVol", 499},
                  {"DTCPuzzlesStatus1", 16}});
}

TEST_F(StoredFormat, OnlyMarkedGroupsAndFlaggedPacksAreWritten) {
    // With the store emptied and nothing marked since the last save, a second save must write no
    // key at all.
    prefs::DeleteAll();
    SaveProgress();
    EXPECT_THAT(prefs::Keys(), IsEmpty());

    // One coin spent marks the currency group, and the group is written whole.
    SpendCoins(1);
    SaveProgress();
    EXPECT_THAT(prefs::Keys(),
                ElementsAre("Coins", "NumberOfWordsFound", "TokenTime", "TokenTimeDay", "Tokens"));

    prefs::DeleteAll();
    for (const Packs pack : {Packs::DAILYDIAMOND9, Packs::TOWER2}) {
        Visit(pack);
        OpenMiniPuzzle(0);
    }
    // The second tower pack now counts as finished, so its pending locks are dropped and its flag
    // cleared, leaving the four packed keys of the diamond pack.
    TowerPuzzlesCompleteAnimShown[1] = 1;
    SaveProgress();
    EXPECT_THAT(prefs::Keys(), testing::AllOf(testing::SizeIs(4),
                                              testing::Each(testing::StartsWith("NEWdd9PuzzlesLocked"))));
    EXPECT_FALSE(savetowerlocked[1]);
}

TEST_F(StoredFormat, CleanUpSpreadsABeatenPackOverSeveralStarts) {
    // 200 sections of four values make the 800 grid keys that are deleted below.
    for (int section = 0; section < 200; ++section) Store(Packs::RARURIZ1, section);
    for (int puzzle = 0; puzzle < 100; ++puzzle) Store(Packs::QUOTEFALLS5, puzzle);
    Store(Packs::RARURIZ2, 0);
    // Nothing is deleted while no pack is marked as finished.
    EXPECT_EQ(DeleteUnusedKeys(), 0);

    SetCompleteAnimShown(Packs::RARURIZ1);
    // Each call stands for one start. It takes 500 of the 800 grid keys, then the other 300, and
    // then the 361 locks in a start of their own.
    for (const int deleted : {500, 300, 361, 0}) EXPECT_EQ(DeleteUnusedKeys(), deleted);
    SetCompleteAnimShown(Packs::QUOTEFALLS5);
    // 100 puzzles of 38 keys, 19 for letters and 19 for marks, make 3800. The first start takes 53
    // whole puzzles, 2014 keys, and the next the remaining 47.
    for (const int deleted : {2014, 1786, 8, 0}) EXPECT_EQ(DeleteUnusedKeys(), deleted);

    // The same 12 keys that a new player's save holds under this prefix; the clean-up must leave
    // them, and the unfinished second pack, alone.
    EXPECT_EQ(KeysStartingWith("gridbitwise"), 12);
    EXPECT_EQ(KeysStartingWith("MiniPuzzlesLocked") + KeysStartingWith("quotefalls5"), 0);
    EXPECT_EQ(KeysStartingWith("raruriz2gridbitwise"), 4);
}

}  // namespace

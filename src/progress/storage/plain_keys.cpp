/*
 * Keeps the progress that consists of single integers and simple flag tables, driven by rows that
 * tie a stored key to its field, its defaults and its valid range. Reset, save and load walk the
 * same groups, so a new row is covered by all three. A save writes only the groups in its mask,
 * while a reset or load covers them all. Packs, gift names and the packs' animation flags do not
 * fit a row and travel with the settings group. The volumes are used as fractions in sessionState
 * and are converted on the way in and out.
 */
#include "progress/storage/plain_keys.h"

#include <limits>

#include "data/event_state.h"
#include "data/packs.h"
#include "data/session_state.h"
#include "data/store/store.h"
#include "engine/prefs.h"
#include "progress/adverts.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/habits.h"
#include "progress/hints.h"
#include "progress/notifications.h"
#include "progress/offers.h"
#include "progress/pack_record.h"
#include "progress/puzzle_of_the_hour.h"
#include "progress/remote_config.h"
#include "progress/saving.h"
#include "progress/settings.h"
#include "progress/storage/pack_keys.h"
#include "progress/storage/packing.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace PlayerProgress {

namespace {

namespace prefs = engine::prefs;

// Both ends are valid values. Left at its defaults, a range accepts any integer.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

// The two defaults serve different cases. A reset uses forNewPlayer; a load uses whenAbsent when
// the save lacks the key or holds a number out of range. For givenfreecoinsflag these are 0 and 1,
// so a new player starts with it clear, but an existing save without the key loads with it set.
struct SavedValue {
    std::string_view key;
    // Points at the variable itself, so a row reads and writes the live value.
    int* field = nullptr;
    int forNewPlayer = 0;
    int whenAbsent = 0;
    Range valid{};
};

constexpr int halfVolume = FullVolume / 2;
// The highest number is that of the last whole event in the rewards table. If the table had 30
// values at 10 for each event, the range would be -1 to 2. With -1, LoadEvents resets the event.
constexpr Range eventNumbers{
    -1, std::tuple_size_v<decltype(EventState::rewards)> / EventState::rewardValuesPerEvent - 1};
constexpr int mostThreeJigsawEvents = 50;
// The events are numbered 0 to 49, and -1 again leads to a reset.
constexpr Range threeJigsawEventNumbers{-1, mostThreeJigsawEvents - 1};

// Every spend is tested against the balance first, so a negative balance is damage and reads as absent.
constexpr Range balances{0, std::numeric_limits<int>::max()};
// What only counts up; a negative one is damage too.
constexpr Range counts{0, std::numeric_limits<int>::max()};
// Unlike a balance or a count, an amount has a real upper end, and one above it also reads as
// absent.
constexpr Range amounts{0, CurrencyLimit};
// A token's due time is a second of today plus at most a day. The clock then moves it on by at most a day for
// each token up to the cap, which the configuration keeps within an int from there.
constexpr Range tokenTimes{0, 2 * SecondsPerDay};
// A time stamp counts the seconds of the year.
constexpr Range yearStamps{0, 367 * SecondsPerDay};

// The two token time rows appear again among the play time values, so saving either group stores
// them. Both copies must keep the same key, defaults and range, because a load reads them twice
// and the later group wins.
constexpr SavedValue currencyValues[] = {
    {"Coins", &Coins, 0, 0, balances},
    {"Tokens", &Tokens, 0, 0, balances},
    {"TokenTime", &TokenTime, 0, 0, tokenTimes},
    {"TokenTimeDay", &TokenTimeDay, 0, 0, counts},
    {"NumberOfWordsFound", &NumberOfWordsFound, 0, 0, counts},
};

// The key "PuzzleTimes" and the field PuzzleTime differ in spelling. The key is what existing
// saves hold, so it cannot follow a change of the field's name.
constexpr SavedValue playTimeValues[] = {
    {"PuzzleTimes", &PuzzleTime, 0, 0, counts},
    {"TokenTime", &TokenTime, 0, 0, tokenTimes},
    {"TokenTimeDay", &TokenTimeDay, 0, 0, counts},
};

// A row with only a key and a field defaults to 0 and accepts any integer. The three daily puzzle
// numbers have no range here because CheckDailyPuzzleNumbers tests them after the load. They start
// at -1 for a new player but load as 0 from a save that lacks the key.
constexpr SavedValue settingsValues[] = {
    {"visualstyle", &visualstyle, 0, 0, {0, VisualStyleCount - 1}},
    {"MusicVol", &MusicVol, halfVolume, halfVolume, {0, FullVolume}},
    {"SFXVol", &SFXVol, halfVolume, halfVolume, {0, FullVolume}},
    {"hintson", &hintson, 1, 1},
    {"vibrationon", &vibrationon, 1, 1},
    {"givenfreecoinsflag", &givenfreecoinsflag, 0, 1},
    {"EverythingOpen", &EverythingOpen},
    {"usedquickstart", &usedquickstart},
    {"AskedAboutNotifications", &AskedAboutNotifications},
    {"shownFOTDnotificationtoday", &shownFOTDnotificationtoday},
    {"touchedhintorgoldengrid", &touchedhintorgoldengrid},
    {"touchedpausebutton", &touchedpausebutton},
    {"touchedprogressbutton", &touchedprogressbutton},
    {"touchedtimebutton", &touchedtimebutton},
    {"likedonfacebook", &likedonfacebook},
    {"followedontwitter", &followedontwitter},
    {"NoMoreRateThisApp", &NoMoreRateThisApp},
    {"NoMoreRateThisAppv3point6", &NoMoreRateThisAppv3point6},
    {"NoMoreRateThisAppv3point7", &NoMoreRateThisAppv3point7},
    {"NoMoreRateThisAppv3point8", &NoMoreRateThisAppv3point8},
    {"NoMoreRateThisAppv3point9", &NoMoreRateThisAppv3point9},
    {"NoMoreRateThisAppv4point0", &NoMoreRateThisAppv4point0},
    {"NoMoreRateThisAppv4point1", &NoMoreRateThisAppv4point1},
    {"NoMoreRateThisAppv4point2", &NoMoreRateThisAppv4point2},
    {"NoMoreRateThisAppv4point3", &NoMoreRateThisAppv4point3},
    {"NoMoreRateThisAppv4point4", &NoMoreRateThisAppv4point4},
    {"NoMoreRateThisAppv4point6", &NoMoreRateThisAppv4point6},
    {"NoMoreRateThisAppv4point7", &NoMoreRateThisAppv4point7},
    {"NoMoreRateThisAppv4point8", &NoMoreRateThisAppv4point8},

    {"TotalCoinsSpent", &TotalCoinsSpent, 0, 0, counts},
    {"TotalCoinsWon", &TotalCoinsWon, 0, 0, counts},
    {"RewardedTokens", &RewardedTokens, 0, 0, counts},
    {"RainbowMedalsOwned", &RainbowMedalsOwned, 0, 0, counts},
    {"HowMany3LetterWords", &HowMany3LetterWords, 0, 0, counts},
    {"HowMany11LetterWords", &HowMany11LetterWords, 0, 0, counts},
    {"HowManyWordsStartA", &HowManyWordsStartA, 0, 0, counts},
    {"HowManyWordsEndE", &HowManyWordsEndE, 0, 0, counts},

    {"DateFirstPlayed", &DateFirstPlayed},
    {"TodaysDayNum", &TodaysDayNum, 0, 0, {0, LastRewardDay}},
    {"LastPlayDate", &LastPlayDate},
    {"LastPuzzleCompleteDate", &LastPuzzleCompleteDate},
    {"LastDayStreakSaveUsed", &LastDayStreakSaveUsed},
    {"currentstreak", &currentstreak, 0, 0, counts},
    {"longeststreak", &longeststreak, 0, 0, counts},
    {"ownastreaksave", &ownastreaksave, 0, 0, counts},

    {"FreeNEWDailyDiamondAvailable", &FreeNEWDailyDiamondAvailable, 0, 1},
    {"LastDailyDiamondPlayDate", &LastDailyDiamondPlayDate},
    {"DailyDiamondPuzzleNumber", &DailyDiamondPuzzleNumber, -1, 0},
    {"DDcurrentstreak", &DDcurrentstreak, 0, 0, counts},
    {"DDlongeststreak", &DDlongeststreak, 0, 0, counts},
    {"DDscompleted", &DDscompleted, 0, 0, counts},
    {"LastFactOfTheDayPlayDate", &LastFactOfTheDayPlayDate},
    {"FactOfTheDayPuzzleNumber", &FactOfTheDayPuzzleNumber, -1, 0},
    {"FactOfTheDayTimeStamp", &FactOfTheDayTimeStamp, 0, 0, yearStamps},
    {"FOTDcurrentstreak", &FOTDcurrentstreak, 0, 0, counts},
    {"FOTDlongeststreak", &FOTDlongeststreak, 0, 0, counts},
    {"FOTDscompleted", &FOTDscompleted, 0, 0, counts},
    {"LastMissingLettersPlayDate", &LastMissingLettersPlayDate},
    {"MissingLettersPuzzleNumber", &MissingLettersPuzzleNumber, -1, 0},
    {"MissingLettersTimeStamp", &MissingLettersTimeStamp, 0, 0, yearStamps},

    {"LastDatePlayerHabitsShuffled", &LastDatePlayerHabitsShuffled},
    {"LastPuzzleOfTheDayRefreshDate", &LastPuzzleOfTheDayRefreshDate},
    {"LastRarurizCompleteDateHour", &LastRarurizCompleteDateHour},
    {"LastNewDailyDiamondCompleteDateHour", &LastNewDailyDiamondCompleteDateHour},
    {"LastCryptogramsCompleteDateHour", &LastCryptogramsCompleteDateHour},
    {"LastSevenWordsCompleteDateHour", &LastSevenWordsCompleteDateHour},
    {"LastTowerCompleteDateHour", &LastTowerCompleteDateHour},
    {"LastCodewordsCompleteDateHour", &LastCodewordsCompleteDateHour},
    {"LastWordSlideCompleteDateHour", &LastWordSlideCompleteDateHour},
    {"LastQuotefallsCompleteDateHour", &LastQuotefallsCompleteDateHour},
    {"LastCrypticCompleteDateHour", &LastCrypticCompleteDateHour},

    {"LatestEventNum", &LatestEventNum, -1, -1, eventNumbers},
    {"LatestThreeJigsawEventNum", &LatestThreeJigsawEventNum, -1, -1, threeJigsawEventNumbers},
    {"CrosswordClimberClueOn",
     &CrosswordClimberClueOn,
     -1,
     -1,
     {ClimbFinished, TextDataCreator::maxClimberClues - 1}},
    {"UnpaidJigsawReward", &UnpaidJigsawReward, 0, 0, amounts},

    {"CoinsOnSpecialOffer", &CoinsOnSpecialOffer},
    {"TokensOnSpecialOffer", &TokensOnSpecialOffer},
    {"CoinsExtraPercentage", &CoinsExtraPercentage, 0, 0, counts},
    {"TokensExtraPercentage", &TokensExtraPercentage, 0, 0, counts},
    {"SpecialOffer1LastDateOffered", &SpecialOffer1LastDateOffered, -1, -1},
    {"SpecialOffer2LastDateOffered", &SpecialOffer2LastDateOffered, -1, -1},
    {"SpecialOffer3LastDateOffered", &SpecialOffer3LastDateOffered, -1, -1},
    {"SpecialOffer4LastDateOffered", &SpecialOffer4LastDateOffered, -1, -1},
    {"SpecialOfferTimeStamp", &SpecialOfferTimeStamp, 0, 0, counts},
    {"PromoOrSocial", &PromoOrSocial},
    {"puzzlescompletedwhenWendrakeLastShown", &puzzlescompletedwhenWendrakeLastShown, 0, 0, counts},
    {"wendrakenumtimesshown", &wendrakenumtimesshown, 0, 0, counts},
    {"wendrakeUserHasEngaged", &wendrakeUserHasEngaged},

    {"NoAdverts", &NoAdverts},
    {"TotalInterstitialsWatched", &totalInterstitialsWatched, 0, 0, counts},
    {"NumTimesShownDoublerAdvert", &NumTimesShownDoublerAdvert, 0, 0, counts},
    {"NumFreeTokensLeftForWatchingAds", &NumFreeTokensLeftForWatchingAds, 0, 0, counts},
    {"NumFreeCoinsLeftForWatchingAds", &NumFreeCoinsLeftForWatchingAds, 0, 0, counts},
    {"AdvertsWatchedCount", &AdvertsWatchedCount, 0, 0, counts},
    {"AdvertsFreeCoinsWatchedCount", &AdvertsFreeCoinsWatchedCount, 0, 0, counts},
    {"VideoAdvertStartPoint", &VideoAdvertStartPoint},
    {"LastTapjoyAmount", &LastTapjoyAmount, 0, 0, amounts},
};

// Single values, and a table stored under numbered keys, each of whose entries reads as 0 outside its range.
struct SavedGroup {
    // Tested against the mask that SavePlainValues is given.
    int bit = 0;
    // A group may have values, a table or both. The part left out is an empty span, which the
    // loops and the numbered keys pass over without effect.
    std::span<const SavedValue> values;
    std::string_view tableKey;
    std::span<int> table;
    // Has no effect in a group without a table. A group with one should set it, since the default
    // accepts any integer.
    Range tableValid{};
};

constexpr Range switches{0, 1};
// A quest's progress stays below its target, which stays below the mark of a beaten quest.
constexpr Range questProgress{0, QuestBeaten};

constexpr SavedGroup savedGroups[] = {
    {.bit = SAVE_CURRENCY, .values = currencyValues},
    {.bit = SAVESETTINGS, .values = settingsValues},
    {.bit = SAVE_MAINTIME, .values = playTimeValues},
    {.bit = SAVE_ACHIEVEMENTS,
     .tableKey = "AchievementsWon",
     .table = AchievementsWon,
     .tableValid = switches},
    {.bit = SAVE_QUESTS,
     .tableKey = "HasPlayerBeatenQuests",
     .table = HasPlayerBeatenQuests,
     .tableValid = questProgress},
    {.bit = SAVE_TROPHIES,
     .tableKey = "DoesPlayerOwnTrophies",
     .table = DoesPlayerOwnTrophies,
     .tableValid = switches},
};

// The focus is one key. The habits and gifts are runs, with the slot number added to the name, as
// in "playerHabits0".
constexpr std::string_view focusKey = "PuzzleofTheDayPackFocus";
constexpr std::string_view habitsKey = "playerHabits";
constexpr std::string_view giftsKey = "giftids";

// A value out of range is replaced by the fallback and not moved to the nearest end. A
// TodaysDayNum one above LastRewardDay reads as 0, and a music volume above FullVolume reads as
// half volume.
int ReadValue(std::string_view key, int whenAbsent, Range valid) {
    const int value = prefs::GetInt(key, whenAbsent);
    return value >= valid.lowest && value <= valid.highest ? value : whenAbsent;
}

Packs ReadPack(std::string_view key) {
    // The number is checked before the conversion, so ToPack gets only numbers from 0 to just
    // below LASTOFTHEPACKS. Anything else becomes pack number 0.
    return ToPack(ReadValue(key, 0, {0, ToInt(Packs::LASTOFTHEPACKS) - 1}));
}

// Turns the stored steps into fractions from 0 to 1. The cast comes before the division, since
// dividing integers would give 0 for every volume below full.
void ApplyVolumes() {
    sessionState.musicVolume = static_cast<float>(MusicVol) / FullVolume;
    sessionState.sfxVolume = static_cast<float>(SFXVol) / FullVolume;
}

// The way back from ApplyVolumes. The cast drops what is left of a step: if FullVolume were 10, a
// volume of 0.55 would be stored as 5.
void TakeVolumes() {
    MusicVol = static_cast<int>(sessionState.musicVolume * FullVolume);
    SFXVol = static_cast<int>(sessionState.sfxVolume * FullVolume);
}

// The settings that are not single integer fields.
void SaveOtherSettings() {
    // LoadProgress looks for this key to decide whether there is a save at all, so the settings
    // must be among the groups of a first save.
    prefs::SetInt(CohortKey, AorB);
    prefs::SetInt("timestamp", GetTimeStamp());
    // Packs are stored by their number, here and in the habits below. Renumbering the enum would
    // make existing saves point at other packs.
    prefs::SetInt(focusKey, ToInt(PuzzleofTheDayPackFocus));
    for (int slot = 0; slot < std::ssize(playerhabits); ++slot)
        prefs::SetInt(NumberedKey(habitsKey, slot), ToInt(playerhabits[slot]));
    for (int slot = 0; slot < std::ssize(giftids); ++slot)
        prefs::SetString(NumberedKey(giftsKey, slot), giftids[slot]);
    for (const PackRecord& record : AllPackRecords()) {
        // The pointer is null for a pack that keeps no such flag. The test also avoids a write
        // under an empty name, as the daily themed crossword has no key for it.
        if (record.completeAnimShown)
            prefs::SetInt(KeysOf(record.pack).completeAnimShown, *record.completeAnimShown);
    }
}

void LoadOtherSettings() {
    // Read with no fallback or range, because LoadProgress comes here only after it has found the
    // key.
    AorB = prefs::GetInt(CohortKey);
    PuzzleofTheDayPackFocus = ReadPack(focusKey);
    for (int slot = 0; slot < std::ssize(playerhabits); ++slot)
        playerhabits[slot] = ReadPack(NumberedKey(habitsKey, slot));
    // A slot with no stored name becomes free, the same state that a reset gives it.
    for (int slot = 0; slot < std::ssize(giftids); ++slot)
        giftids[slot] = prefs::GetString(NumberedKey(giftsKey, slot), FreeGiftSlot);
    for (const PackRecord& record : AllPackRecords()) {
        // Anything but 0 or 1 reads as 0, so a damaged flag counts as not yet shown.
        if (record.completeAnimShown)
            *record.completeAnimShown = ReadValue(KeysOf(record.pack).completeAnimShown, 0, {0, 1});
    }
}

// Their range depends on the data that is loaded. -1 means that none has been drawn yet.
void CheckDailyPuzzleNumbers() {
    // With 100 puzzles loaded, -1 and 0 to 99 are kept, while -2 and 100 become 0. With none
    // loaded, every number but -1 becomes 0.
    const auto check = [](int& number, int count) {
        if (number < -1 || number >= count) number = 0;
    };
    const TextDataCreator::Store& store = TextDataCreator::comp();
    check(DailyDiamondPuzzleNumber, store.NumberOfDailyDiamondPuzzles);
    check(FactOfTheDayPuzzleNumber, store.NumberOfFactOfTheDayPuzzles);
    check(MissingLettersPuzzleNumber, store.NumberOfMissingLettersPuzzles);
}

}  // namespace

// Changes memory only; the stored keys keep their old values until the groups are saved.
void ResetPlainValues() {
    for (const SavedGroup& group : savedGroups) {
        for (const SavedValue& value : group.values) *value.field = value.forNewPlayer;
        std::ranges::fill(group.table, 0);
    }
    playerhabits.fill(Packs::NONE);
    giftids.fill(std::string(FreeGiftSlot));
    // Without this the session would keep its old volumes, and the next save of the settings would
    // copy them back over the reset ones.
    ApplyVolumes();
}

// The argument is a mask of group bits. SAVE_CURRENCY | SAVE_QUESTS writes the currency values and
// the quest table and skips the settings.
void SavePlainValues(int groups) {
    if (groups & SAVESETTINGS) {
        // Must come before the loop, which writes MusicVol and SFXVol from the fields that this
        // call updates.
        TakeVolumes();
        SaveOtherSettings();
    }
    for (const SavedGroup& group : savedGroups) {
        if (!(groups & group.bit)) continue;
        for (const SavedValue& value : group.values) prefs::SetInt(value.key, *value.field);
        WriteNumbered(group.tableKey, group.table);
    }
}

// Overwrites each field in the groups, whatever it held, since an absent key gives the row's
// fallback. The steps after the loop depend on it: the daily numbers and the volumes must have
// been read before they can be checked or applied.
void LoadPlainValues() {
    for (const SavedGroup& group : savedGroups) {
        for (const SavedValue& value : group.values)
            *value.field = ReadValue(value.key, value.whenAbsent, value.valid);
        // A table has no fallback of its own. Absent entries arrive as 0 and the loop below turns
        // entries out of range into 0 as well, so a quest entry above QuestBeaten starts again
        // from nothing.
        ReadNumbered(group.tableKey, group.table);
        for (int& entry : group.table)
            if (entry < group.tableValid.lowest || entry > group.tableValid.highest) entry = 0;
    }
    LoadOtherSettings();
    CheckDailyPuzzleNumbers();
    ApplyVolumes();
}

}  // namespace PlayerProgress

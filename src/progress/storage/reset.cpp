// The state of a new player, from which every load starts.

#include <algorithm>

#include "data/config_handler.h"
#include "data/event_state.h"
#include "data/packs.h"
#include "data/store/squares.h"
#include "progress/adverts.h"
#include "progress/awards.h"
#include "progress/cryptic_clues.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/offers.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/remote_config.h"
#include "progress/settings.h"
#include "progress/storage/plain_keys.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace PlayerProgress {

namespace {

// One row of the table below: a configuration key and the int it sets. The pointer lets one loop
// in InitialisePlayerProgress write every row alike, so a value of another type needs an
// assignment of its own.
struct ConfiguredValue {
    std::string_view key;
    int* field = nullptr;
};

// A key may feed more than one field: if TimeToNewToken1 is 600, both TokenTime and
// TimeToNewToken1 become 600. No field appears twice, so the order of the rows makes no
// difference; a repeated field would keep its last row's value.
constexpr ConfiguredValue configuredValues[] = {
    {"CostPerQuickStart", &costperquickstart},
    {"CostPerReveal", &costperreveal},
    {"CostPerBin", &costperbin},
    {"CostPerSimplify", &costpersimplify},
    {"CostPerTrophy", &costpertrophy},
    {"CostPerTimedChallenge", &costpertimedchallenge},
    {"CostPerQuest", &CostPerQuest},
    {"AllowQuickStart", &AllowQuickStart},
    {"GiftCoins", &GiftCoins},
    {"RewardForTrophyWord", &RewardForTrophyWord},
    {"RewardForFindingWord", &RewardForFindingWord},
    {"RewardedTokens", &RewardedTokens},
    {"ABTestNumber", &ABTestNumber},
    {"timeTillFirstRateThisAppPopUp", &ratethisapptimer},

    {"MaxRegenTokens", &MaxRegenTokens},
    {"TimeToNewToken1", &TokenTime},
    {"TimeToNewToken1", &TimeToNewToken1},
    {"TimeToNewToken2", &TimeToNewToken2},
    {"TimeToNewToken3", &TimeToNewToken3},
    {"TimeToNewToken4", &TimeToNewToken4},
    {"TimeToNewToken5", &TimeToNewToken5},
    {"TimeToNewToken6", &TimeToNewToken6},
    {"TimeToNewToken7", &TimeToNewToken7},
    {"TimeToNewToken8", &TimeToNewToken8},
    {"TimeToNewToken9", &TimeToNewToken9},
    {"TimeToNewToken10", &TimeToNewToken10},

    {"SectionsCompleteBeforePromotingSale", &salepromotionthreshold},
    {"SpecialOffer1Available", &SpecialOffer1Available},
    {"SpecialOffer1LowCoinsThreshold", &SpecialOffer1LowCoinsThreshold},
    {"SpecialOffer1TimeOnOffer", &SpecialOffer1TimeOnOffer},
    {"SpecialOffer1DaysBetween", &SpecialOffer1DaysBetween},
    {"SpecialOffer1CompletedPuzzles", &SpecialOffer1CompletedPuzzles},
    {"SpecialOffer1Extra", &SpecialOffer1Extra},
    {"SpecialOffer2Available", &SpecialOffer2Available},
    {"SpecialOffer2LowCoinsThreshold", &SpecialOffer2LowCoinsThreshold},
    {"SpecialOffer2TimeSinceLastPurchase", &SpecialOffer2TimeSinceLastPurchase},
    {"SpecialOffer2TimeOnOffer", &SpecialOffer2TimeOnOffer},
    {"SpecialOffer2DaysBetween", &SpecialOffer2DaysBetween},
    {"SpecialOffer2CompletedPuzzles", &SpecialOffer2CompletedPuzzles},
    {"SpecialOffer2Extra", &SpecialOffer2Extra},
    {"SpecialOffer3Available", &SpecialOffer3Available},
    {"SpecialOffer3LowTokensThreshold", &SpecialOffer3LowTokensThreshold},
    {"SpecialOffer3TimeOnOffer", &SpecialOffer3TimeOnOffer},
    {"SpecialOffer3DaysBetween", &SpecialOffer3DaysBetween},
    {"SpecialOffer3CompletedPuzzles", &SpecialOffer3CompletedPuzzles},
    {"SpecialOffer3Extra", &SpecialOffer3Extra},
    {"SpecialOffer4Available", &SpecialOffer4Available},
    {"SpecialOffer4LowCoinsThreshold", &SpecialOffer4LowCoinsThreshold},
    {"SpecialOffer4TimeSinceLastPurchase", &SpecialOffer4TimeSinceLastPurchase},
    {"SpecialOffer4TimeOnOffer", &SpecialOffer4TimeOnOffer},
    {"SpecialOffer4DaysBetween", &SpecialOffer4DaysBetween},
    {"SpecialOffer4CompletedPuzzles", &SpecialOffer4CompletedPuzzles},
    {"SpecialOffer4Extra", &SpecialOffer4Extra},
    {"promoQOLT", &promoQOLT},
    {"promoQUPR", &promoQUPR},
    {"promoQIRN", &promoQIRN},
    {"promoQAVE", &promoQAVE},
    {"promoQEMD", &promoQEMD},
    {"promoQOSH", &promoQOSH},
    {"promoQUBL", &promoQUBL},

    {"MaxWatchableAdvertsForFreeTokenPerDay", &NumFreeTokensLeftForWatchingAds},
    {"MaxWatchableAdvertsForFreeCoinsPerDay", &NumFreeCoinsLeftForWatchingAds},
    {"AdvertsNeededToGetATokenAndroid", &AdvertsNeededToGetAToken},
    {"AdvertsNeededToGetACoinAndroid", &AdvertsNeededToGetACoin},
    {"NumFreeCoinsAwardedForWatchingAd", &NumFreeCoinsAwardedForWatchingAd},
    {"CrosswordClimberNumFreeCoinsAwardedForWatchingAd", &CrosswordClimberNumFreeCoinsAwardedForWatchingAd},
    {"RewardScreenRewardTokens", &RewardScreenRewardTokens},
    {"AllowFreeTokensButton", &allowfreetokensbutton},
    {"TapjoyOn", &TapjoyOn},
    {"ChartBoostOnBootup", &ChartBoostOnBootup},
    {"VungleRewardedAdsPriority", &VungleRewardedAdsPriority},
    {"FlurryRewardedAdsPriority", &FlurryRewardedAdsPriority},
    {"AdMobRewardedAdsPriority", &AdMobRewardedAdsPriority},
    {"FacebookRewardedAdsPriority", &FacebookRewardedAdsPriority},
    {"ChartboostRewardedAdsPriority", &ChartboostRewardedAdsPriority},
    {"TapjoyRewardedAdsPriority", &TapjoyRewardedAdsPriority},
    {"EngineAdsRewardedAdsPriority", &EngineAdsRewardedAdsPriority},
    {"InMobiRewardedAdsPriority", &InMobiRewardedAdsPriority},
    {"AppLovinRewardedAdsPriority", &AppLovinRewardedAdsPriority},
    {"IronSourceRewardedAdsPriority", &IronSourceRewardedAdsPriority},
    {"ChartboostInterstitialOn", &ChartboostInterstitialOn},
    {"AmazonInterstitialOn", &AmazonInterstitialOn},
    {"FacebookInterstitialOn", &FacebookInterstitialOn},
    {"IronSourceInterstitialOn", &IronSourceInterstitialOn},
    {"InMobiInterstitialOn", &InMobiInterstitialOn},
    {"AppLovinInterstitialOn", &AppLovinInterstitialOn},
    {"TapjoyInterstitialOn", &TapjoyInterstitialOn},
    {"AdMobInterstitialOn", &AdMobInterstitialOn},
    {"VungleGender", &VungleGender},
    {"VungleAge", &VungleAge},
    {"VungleRewardScreenRewardTokens", &VungleRewardScreenRewardTokens},
};

// The unsaved values that start again with a load.
void ResetRunState() {
    // The list holds addresses, so the assignment reaches the variables themselves and not copies.
    // They must all be int, or the list has no single type to deduce.
    for (int* field : {&numpuzzlesopenthissession, &numpuzzlesbeatenthissession, &numpuzzlesforadthissession,
                       &salepromotiontimer, &suppressbanners, &tapjoyhasbeenpressed, &usedquickstartadvert,
                       &ShowHintPopup, &ShowGoldenGridPopup, &ShowSimplifyPopup}) {
        *field = 0;
    }
    justwatchedaninterstitial = false;
    performdailycheckforfreetokenbuttons = true;
    CoinsOnSale = false;
    TokensOnSale = false;
    howmanysectionsbeforeratethisapp = 3;
    // -1 stands for none, because 0 can be a real number: SetStatsForAFoundWord pays for any
    // trophy number other than -1, and puzzles count from 0.
    LastTrophyFound = -1;
    LastThemedPuzzleCompleted = -1;
    CrypticPaidForSimple.fill(0);
    // Saving writes each marked puzzle from the tables as they then stand. A mark kept from before
    // the reset could write fresh squares over that puzzle's stored ones.
    whichgridtosave.clear();
    zerostaticnumcompleted();
}

void ResetPackedTables() {
    usedfreequickstartonthispuzzletype.fill(false);
    JigsawPieceStatus.fill(piecestatus::SWITCHED_OFF);
    ThreeJigsawPieceStatus.fill(piecestatus::SWITCHED_OFF);
    DiaryDailyStatus.fill(0);
    DiaryMonthlyPrizesAwarded.fill(0);
}

void ResetDailyPuzzles() {
    DDSolvedStatus.fill(0);
    FOTDSolvedStatus.fill(0);
    MissingLettersSolvedStatus.fill(0);
    DailyDiamondPuzzleStatus = StatusNotStarted;
    FOTDPuzzleStatus = StatusNotStarted;
    MissingLettersPuzzleStatus = StatusNotStarted;
}

// Puts one pack's squares at their start, in one of three ways by family. The blocks of a
// crossword count as solved from the outset, so only letters are left to solve: C, block, T
// becomes 0, 1, 0. CountWords also reads 1 as solved, but keeps blocks out of its words.
void ResetCells(const PackRecord& record) {
    if (record.IsCrossword()) {
        // ActiveLetters follows the active pack, so this record's pack must be active while the
        // letters are read. The guard needs its name: an unnamed one would end at its own
        // semicolon, before the transform.
        const ActivePackScope active(record.pack);
        // One cell is written per letter with no check on length, so cells must be at least as
        // long as the letters.
        std::ranges::transform(TextDataCreator::ActiveLetters(), record.cells.begin(),
                               [](char letter) { return letter == TextDataCreator::blockSquare; });
    } else if (record.family == PackFamily::Quotefalls) {
        InitialiseQuoteFalls(record.pack);
    } else {
        // Filling an empty range does nothing, so a family with no marks or tile masks needs no
        // case of its own.
        std::ranges::fill(record.cells, 0);
        std::ranges::fill(record.marks, 0);
        std::ranges::fill(record.tileMasks, 0);
    }
}

// Leaves wordsFound and saveLocked alone. The word counts come from the cells, so
// recalculatenumwordsfoundperpuzzle has to run once the cells are final.
void ResetPack(const PackRecord& record) {
    ResetCells(record);
    std::ranges::fill(record.status, StatusNotStarted);
    std::ranges::fill(record.prizes, 0);
    for (int pnum = 0; pnum < record.puzzles; ++pnum) record.locks[pnum] = StartingLock(record.pack, pnum);
    // The pointer is tested first, then the value behind it is cleared; a record without such a
    // flag holds null.
    if (record.completeAnimShown) *record.completeAnimShown = 0;
}

}  // namespace

// The order matters: defaults and tables first, then the configuration, then the opening balance
// and date, so the later step wins wherever two set the same field. Loading must come after this,
// or the reset would wipe what it read.
void InitialisePlayerProgress() {
    ResetPlainValues();
    ResetRunState();
    ResetPackedTables();
    ResetDailyPuzzles();
    // Retired packs are reset as well, although SaveProgress passes over their locks and squares.
    for (const PackRecord& record : AllPackRecords()) ResetPack(record);

    // The result is stored without a test, so whatever GetInt gives replaces the default, 0
    // included. With RewardForTrophyWord at 0, for example, AwardTrophy still records the trophy
    // but flies no coins.
    for (const ConfiguredValue& value : configuredValues) *value.field = ConfigHandler::GetInt(value.key);
    Coins = InitialCoins;
    Tokens = InitialTokens;
    // Year x 365 + day of the year: 1 February 2023 gives 738395 + 32 = 738427.
    DateFirstPlayed = TodaysPlayDate();
}

}  // namespace PlayerProgress

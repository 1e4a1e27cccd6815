/*
 * Builds and logs one analytics event per call. setUpFlurryAnalyticsEvent finds the event's name,
 * wraps the event in a Report and passes that through the groups of Add functions, which test the
 * event themselves and add what belongs to it. An event can therefore collect parameters from
 * several groups, or from none beyond the two A/B values. The figures are read from the player's
 * state during the call, so whatever an event reports must be updated before it is sent. The
 * family table serves both the completion events and the pack type names.
 */
#include "game/analytics_events.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "data/config_handler.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "game/faa.h"
#include "game/main.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/event_progress.h"
#include "progress/locks.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_status.h"
#include "progress/remote_config.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace Example {
namespace {

using namespace PlayerProgress;
using enum flurryEvent;

// What analytics needs to know of a pack family. firstComplete is the event of the pack in slot 0,
// from which those of the later slots are counted on; firstIsNumbered says whether the name of
// that first pack also ends in a number.
struct FamilyAnalytics {
    std::string_view name;
    bool firstIsNumbered = false;
    flurryEvent firstComplete = FE_NORMAL_COMPLETE;
};

// In the order of PackFamily.
constexpr FamilyAnalytics kFamilies[] = {
    {"raruriz", false, FE_NORMAL_COMPLETE},
    {"NEW daily diamond", false, FE_NEWDAILYDIAMOND_COMPLETE},
    {"tower", true, FE_TOWER_COMPLETE},
    {"codewords", false, FE_CODEWORDS_COMPLETE},
    {"wordslide", false, FE_WORDSLIDE_COMPLETE},
    {"quotefalls", false, FE_QUOTEFALLS_COMPLETE},
    {"cryptic", false, FE_CRYPTIC_COMPLETE},
    {"sevenwords", false, FE_SEVENWORDS_COMPLETE},
    {"cryptograms", true, FE_CRYPTOGRAMS1_COMPLETE},
};

// The answer for packs that have no completion event.
constexpr auto kUnassigned = static_cast<flurryEvent>(-1);

// The included list expands to one case per event and is the same list that builds the enum, so
// the two cannot drift apart. A code outside it falls through to an empty name. The names are
// string literals, so the returned view stays valid.
std::string_view NameOf(flurryEvent event) {
    switch (event) {
#define EVENT(code, name) \
    case name: return #name;
#include "game/analytics_event_codes.inc"
#undef EVENT
    }
    return {};
}

int Band(int value, std::initializer_list<int> thresholds) {
    // Finds the first threshold greater than the value and steps back one, so the thresholds must
    // ascend. With 1, 200 and 400, a value of 250 gives 200, 200 itself gives 200, 0 gives 0 and
    // 900 gives 400.
    const int* above = std::upper_bound(thresholds.begin(), thresholds.end(), value);
    return above == thresholds.begin() ? 0 : above[-1];
}

// Adds each group of parameters when the event is one of those that carry it.
class Report {
public:
    explicit Report(flurryEvent event) : event_(event) {}

    template <typename... Events>
    bool Is(Events... events) const {
        return ((event_ == events) || ...);
    }
    // Both ends are included and the comparison is by numeric code, so an event given a code
    // inside a range used below takes on that range's parameters.
    bool IsBetween(flurryEvent first, flurryEvent last) const { return event_ >= first && event_ <= last; }

    // Returns the report itself so that calls can be chained; the helpers below rely on this too.
    template <typename Value>
    Report& Add(const char* key, Value value) {
        parameters.Add(key, value);
        return *this;
    }
    Report& CoinsOwned() { return Add("Coins owned", Coins); }
    Report& TokensOwned() { return Add("Tokens owned", Tokens); }
    Report& TokensOwnedNow() { return Add("Tokens owned now", Tokens); }
    Report& WordsAndTime() {
        return Add("Words found", NumberOfWordsFound).Add("total time in game", PuzzleTime);
    }
    Report& AdvertSource() {
        return Add("Status", popup.AdClickedStatus)
            .Add("Flurry priority", FlurryRewardedAdsPriority)
            .Add("Vungle priority", VungleRewardedAdsPriority);
    }

    FAA::EventParameters parameters;

private:
    flurryEvent event_;
};

void AddSectionFacts(Report& report) {
    if (report.Is(FE_PUZZLE_SECTION_UNLOCKED)) {
        report.Add("Section number", LastSectionUnlocked)
            .Add("Total number unlocked", HowManyPuzzlesUnlocked());
    }
    if (report.Is(FE_SECTION_COMPLETE)) {
        report.Add("Section number", LastThemedPuzzleCompleted)
            .Add("Number completed", GetNumberOfSectionsCompleted())
            .WordsAndTime()
            .Add("hour of day", engine::Now().hour());
    }
    if (report.Is(FE_NORMAL_COMPLETE)) report.Add("Number completed", GetNumberOfSectionsCompleted());
    if (report.Is(FE_DAILYDIAMOND_COMPLETE)) report.Add("Number completed", DDscompleted);
    // Walks the packs by enum value, so RARURIZ2 to DTC must stay in one run. The loop starts
    // after the first pack because FE_NORMAL_COMPLETE is dealt with above. Packs without a
    // completion event in between do no harm: an unassigned event has no name and never gets this
    // far.
    for (Packs pack = Packs::RARURIZ2; pack <= Packs::DTC; ++pack) {
        if (report.Is(SectionCompleteEventOf(pack)))
            report.Add("Number completed", SectionsCompletedIn(pack));
    }
    if (report.Is(FE_REPLAY_PUZZLE_START, FE_REPLAY_PUZZLE_WON))
        report.Add("Section number", playState.validGrids[0]);
    if (report.Is(FE_REPLAY_PUZZLE_START)) report.TokensOwned();
}

void AddCollectionFacts(Report& report) {
    if (report.Is(FE_TROPHY_FOUND, FE_BOUGHT_TROPHY)) {
        // The same count goes out under a different key for a found trophy than for a bought one.
        report.Add("Trophy number", LastTrophyFound)
            .Add(report.Is(FE_TROPHY_FOUND) ? "Total number found" : "Total number owned",
                 GetNumberOfTrophiesOwned());
    }
    if (report.Is(FE_QUEST_BOUGHT)) report.Add("Which one bought", LastQuestBeaten);
    // A bought quest carries both its own number and this count; a beaten one carries only the
    // count.
    if (report.Is(FE_QUEST_BEATEN, FE_QUEST_BOUGHT)) report.Add("Number", GetNumberOfQuestsBeaten());
    if (report.Is(FE_ACHIEVEMENT_COMPLETED)) {
        report.Add("Achievement just won", LastAchievementWon).Add("Number", getNumberOfAchievements());
    }
    if (report.Is(FE_QUESTS_PAGE_SELECTED)) report.Add("total quests beaten", GetNumberOfQuestsBeaten());
    if (report.Is(FE_TROPHIES_PAGE_SELECTED)) report.Add("Total trophies owned", GetNumberOfTrophiesOwned());
    if (report.Is(FE_ACHIEVEMENTS_PAGE_SELECTED))
        report.Add("Total achievements gained", getNumberOfAchievements());
    if (report.Is(FE_STATS_PAGE_SELECTED))
        report.Add("Number of sections completed", GetNumberOfSectionsCompleted());
    if (report.Is(FE_STATS_PAGE_SELECTED, FE_PROGRESS_PAGE_SHOWN)) report.WordsAndTime();
}

void AddDailyFacts(Report& report) {
    if (report.Is(FE_DAILY_MEDAL_STATUS))
        report.Add("Diary Status today", GetDiaryDailyStatus(engine::Now()));
    for (int day = 1; day <= 5; ++day) {
        // The five reward events must have consecutive codes: day 3 is FE_DAILY_REWARD1 + 2.
        if (!report.Is(static_cast<flurryEvent>(static_cast<int>(FE_DAILY_REWARD1) + day - 1))) continue;
        // The keys are spelt unevenly, as in day3coinsrewards and day3tokenrewards, and must match
        // the configuration as they are.
        report.Add("Coins reward", ConfigHandler::GetInt(fmt::format("day{}coinsrewards", day)))
            .Add("Tokens reward", ConfigHandler::GetInt(fmt::format("day{}tokenrewards", day)))
            .CoinsOwned()
            .TokensOwned();
    }
    if (report.Is(FE_NEW_DAY_MONEY)) {
        // Money figures go out as the lower bound of a band rather than as exact amounts, each
        // with the scale suited to its size.
        report.Add("LifetimeIAPBands", converttobands1(lifetimeIAPvalue))
            .Add("LifetimeTokensBoughtBands", converttobands2(TotalTokensPurchased))
            .Add("LifetimeCoinsBoughtBands", converttobands3(TotalCoinsPurchased))
            .Add("LifetimeCoinsSpentBands", converttobands4(TotalCoinsSpent));
    }
    if (report.Is(FE_NEW_DAY_PROGRESS)) {
        report.Add("currentstreak", currentstreak)
            .Add("longeststreak", longeststreak)
            .Add("DaysSinceFirstPlayedBands", converttobands1(TodaysPlayDate() - DateFirstPlayed))
            .Add("LifetimePuzzlesCompleteBands", converttobands1(GetNumberOfSectionsCompleted()));
    }
}

void AddStoreFacts(Report& report) {
    if (report.Is(FE_POSTED_TO_FACEBOOK, FE_TWEETED_TO_TWITTER)) {
        // Only two events reach this line, so whatever is not the Facebook post is the tweet.
        const char* key = report.Is(FE_POSTED_TO_FACEBOOK) ? "NumTokensForFacebookPost" : "NumTokensForTweet";
        report.Add("Tokens reward", ConfigHandler::GetInt(key)).TokensOwned();
    }
    if (report.Is(FE_TOKEN_HUD_ICON_CLICKED, FE_TOKENS_MENU_CLICKED, FE_GET_MORE_TOKENS_POPUP_SHOWN,
                  FE_GET_MORE_TOKENS_OK_CLICKED)) {
        report.TokensOwned();
    }
    if (report.Is(FE_COIN_HUD_ICON_CLICKED, FE_COINS_MENU_CLICKED, FE_GET_MORE_COINS_POPUP_SHOWN,
                  FE_GET_MORE_COINS_OK_CLICKED, FE_USED_REMOVE_LETTERS, FE_USED_SHOW_A_LETTER,
                  FE_BOUGHT_SIMPLE_CLUE)) {
        report.CoinsOwned();
    }
    if (report.Is(FE_STORE_MENU_CLICKED) ||
        report.IsBetween(FE_SALE_POPUP_SHOWN, FE_SPECIALOFFER4_POPUP_CLICKED)) {
        report.CoinsOwned().TokensOwned();
    }
    if (report.Is(FE_SHOWN_NOADS_PLUS_TOKENS, FE_SHOWN_NOADS_PLUS_COINS)) report.TokensOwned().CoinsOwned();
}

void AddAdvertAndEventFacts(Report& report) {
    if (report.Is(FE_NEW_REWARDED_AD_WATCHED))
        report.TokensOwnedNow().Add("Tokens rewarded", LastTokenReward);
    // A watched advert gets these on top of the token figures above; a clicked one gets only
    // these.
    if (report.Is(FE_NEW_REWARDED_AD_CLICKED, FE_NEW_REWARDED_AD_WATCHED)) report.AdvertSource();
    if (report.Is(FE_NEW_REWARDSCREENREWARDED_AD_WATCHED)) {
        report.TokensOwnedNow().Add("Tokens rewarded", advertIntent.rewardscreenrewardedadTokensToGive);
    }
    if (report.IsBetween(FE_OPEN_PUZZLE_FOR_AD, FE_JIGSAW_SESSION_STARTED)) report.TokensOwnedNow();
    // This range ends at the same event as the one above, so an event that lies in both reports
    // tokens and coins.
    if (report.IsBetween(FE_QUICKPLAY_FOR_COINS, FE_JIGSAW_SESSION_STARTED)) report.CoinsOwned();
    if (report.Is(FE_QUICKPLAY_FOR_AD, FE_QUICKPLAY_FOR_COINS))
        report.Add("Puzzle type", GetAnalyticsPackTypeString());

    // The clue number counts down as the player climbs. With 200 clues and clue 140 reached, 60
    // have been climbed: a session start sends 60 and a small prize sends 60 / 20 = 3.
    const int climbed = TextDataCreator::GetCrosswordClimberNumberOfClues() - CrosswordClimberClueOn;
    if (report.Is(FE_CROSSWORD_CLIMBER_SESSION_STARTED)) report.Add("Progress", climbed);
    if (report.Is(FE_CROSSWORD_CLIMBER_SMALL_PRIZE_WON)) report.Add("Progress", climbed / 20);
    if (report.Is(FE_JIGSAW_SESSION_STARTED)) report.Add("Progress", "123");
}

}  // namespace

void setUpFlurryAnalyticsEvent(flurryEvent event) {
    const std::string_view name = NameOf(event);
    // An event without a name stops here, before any parameter is gathered.
    if (name.empty()) return;
    Report report(event);
    report.Add("AorB", AorB).Add("ABTestNumber", ABTestNumber);
    // A new group of facts has to be listed here, or it is never called; the order of the list is
    // the order in which parameters are added.
    for (const auto add :
         {AddSectionFacts, AddCollectionFacts, AddDailyFacts, AddStoreFacts, AddAdvertAndEventFacts}) {
        add(report);
    }
    FAAManager::system.LogEvent(name, report.parameters, false);
}

flurryEvent SectionCompleteEventOf(Packs pack) {
    if (pack == Packs::DTC) return FE_DTC_COMPLETE;
    if (pack == Packs::OLDDAILYDIAMOND) return FE_DAILYDIAMOND_COMPLETE;
    // Packs of no family must leave before the table lookup, which uses the family as its index.
    if (FamilyOf(pack) == PackFamily::None) return kUnassigned;
    const flurryEvent first = kFamilies[static_cast<int>(FamilyOf(pack))].firstComplete;
    // Counts on from the family's first event, so the pack in slot 2 of codewords gives
    // FE_CODEWORDS_COMPLETE + 2. The codes of a family must therefore be consecutive and in slot
    // order.
    return static_cast<flurryEvent>(static_cast<int>(first) + PackSlot(pack));
}

std::string GetAnalyticsPackTypeString() {
    const Packs pack = packState.puzzleplaying;
    if (pack == Packs::DTC) return "DTC";
    if (pack == Packs::OLDDAILYDIAMOND) return "daily diamond";
    // The first pack shares this name with every mode that has no family.
    if (pack == Packs::RARURIZ1 || FamilyOf(pack) == PackFamily::None) return "brimvast";
    const FamilyAnalytics& family = kFamilies[static_cast<int>(FamilyOf(pack))];
    // Later packs always carry their number, counted from 1: codewords is followed by codewords2,
    // whereas the first tower is already tower1.
    const bool numbered = PackSlot(pack) > 0 || family.firstIsNumbered;
    return std::string(family.name) + (numbered ? std::to_string(PackSlot(pack) + 1) : "");
}

// clang-format off
int converttobands1(int value) {
    // Single steps up to 11, then wider ones: 12 gives 11, and anything from 3001 up gives 3001.
    return Band(value, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 31, 51, 76, 101, 126, 151, 176, 201, 251, 301,
                        351, 401, 451, 501, 601, 701, 801, 901, 1001, 1251, 1501, 1751, 2001, 2501, 3001});
}

int converttobands2(int value) {
    // The lowest band runs from 1 to 199, so a player who has bought none stays apart at 0.
    return Band(value, {1, 200, 400, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12500, 15000,
                        20000, 25000, 30000, 35000, 40000, 45000, 50000, 60000, 70000, 80000, 90000, 100000,
                        125000, 150000, 175000, 200000, 250000, 300000});
}

int converttobands3(int value) {
    return Band(value, {1, 1000, 8000, 20000, 30000, 40000, 50000, 60000, 80000, 100000, 120000, 140000,
                        160000, 200000, 300000, 500000, 750000, 1000000});
}

int converttobands4(int value) {
    // There is no threshold at 1 here, so amounts from 1 to 249 are reported as 0, just like none
    // at all.
    return Band(value, {250, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 40000, 50000, 60000, 80000, 100000,
                        120000, 140000, 160000, 200000, 300000, 500000, 750000, 1000000});
}
// clang-format on

}  // namespace Example

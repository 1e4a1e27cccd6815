/*
 * A popup id is turned here into the constant set of handlers that serves it. The lookup keeps no
 * state and returns references to objects with static lifetime, so a caller may hold on to the
 * result. Several ids can share one page; such a page either treats them alike or tells them apart
 * itself, as the special offers do through popup.popupID. An unlisted id falls through to a page
 * whose handlers are null, so a caller has to test a handler before it calls it.
 */
#include "popups/machine/pages.h"

namespace Popup {

const Page& PageOf(popupid id) {
    // Static, because a reference to it is returned and must outlive the call. It can be constexpr
    // since the members of Page default to null.
    static constexpr Page noPage;
    using enum popupid;
    // The default at the end accepts whatever the cases leave out. A new popupid without a case
    // here still compiles, and then comes up as the empty page.
    switch (id) {
        // The pause menu.
        case MAIN_GAME_PAUSE: return pausePage;
        case MAIN_MENU_RETURN: return mainMenuReturnPage;

        // Puzzles and their rewards.
        case USE_REMOVE_LETTERS:
        case USE_SHOW_A_LETTER:
        case USE_CRYPTIC_SIMPLIFY: return hintPage;
        case SECTION_LOCKED: return sectionLockedPage;
        case PUZZLE_REPLAY_SECTION: return replayOfferPage;
        case PUZZLE_REPLAY_SECTION_WON: return replayWonPage;
        case EVERYTHING_FOUND: return everythingFoundPage;
        case QUICKSTART: return quickStartPage;
        case THEMED_SECTION_BEATEN:
        case THEMED_SECTION_BEATEN_SMALL_PANEL: return sectionBeatenPage;
        case SHOW_SECTION_REWARD:
        case SHOW_SECTION_REWARD_SMALL_PANEL:
        case SHOW_JIGSAW_REWARD:
        case SHOW_QUEST_REWARD: return rewardPage;

        // Profile, quests, trophies and settings.
        case QUESTS_MENU: return questsPage;
        case QUEST_BEATEN: return questBeatenPage;
        case PROFILE_MENU: return profileMenuPage;
        case PROFILE_STATS: return statisticsPage;
        case PROFILE_ACHIEVEMENTS: return achievementsPage;
        // These six ids behave alike: the announcement looks up popup.currentAchievement and not
        // the id, so whoever asks for the popup has to see that the index is right by the time it
        // starts.
        case ACHIEVEMENT_STARTWITHA:
        case ACHIEVEMENT_ENDWITHE:
        case ACHIEVEMENT_3LETTERS:
        case ACHIEVEMENT_11LETTERS:
        case ACHIEVEMENT_X_WORDS_FOUND:
        case ACHIEVEMENT_X_SECTIONS_FOUND: return achievementWonPage;
        case TROPHY_WORD_FOUND: return trophyFoundPage;
        case PROFILE_TROPHIES: return trophyListPage;
        case SHOW_TROPHY: return trophySetPage;
        case BUY_TROPHY: return buyTrophyPage;
        case SETTINGS_AUDIO: return settingsPage;
        case SETTINGS_MENU: return morePage;
        case SETTINGS_CREDITS: return creditsPage;
        case SETTINGS_NOTICES: return noticesPage;

        // The store, offers and adverts.
        case NOT_ENOUGH_COINS:
        case NOT_ENOUGH_TOKENS: return shortagePage;
        case STORE_MENU: return storeMenuPage;
        case STORE_COINS: return coinStorePage;
        case STORE_TOKENS: return tokenStorePage;
        case STORE_TOKENS_AND_NOADS:
        case STORE_COINS_AND_NOADS: return bundlePage;
        case STORE_SPECIALS: return specialsPage;
        case SPECIALS_ADVERT: return coinDoublerAdvertPage;
        case FREE_TOKEN: return freeTokenPage;
        case PROMOTE_THE_SALE: return salePage;
        // The offer page finds its data by the distance of the id from PROMOTE_SPECIALOFFER1. The
        // four ids must therefore stay consecutive and in this order in popupid.
        case PROMOTE_SPECIALOFFER1:
        case PROMOTE_SPECIALOFFER2:
        case PROMOTE_SPECIALOFFER3:
        case PROMOTE_SPECIALOFFER4: return specialOfferPage;
        case SHOWING_ADVERT: return sponsoredVideoPage;
        case SHOWING_CHARTBOOST: return interstitialPage;
        case MORE_GAMES: return moreGamesPage;
        case USED_UP_FLURRY_ADS:
        case FLURRY_ADS_NOT_AVAILABLE:
        case FLURRY_ADS_ERROR:
        case USED_UP_FREECOIN_ADS: return noVideoPage;
        case WENDRAKE_INVITE_TO_JOIN: return invitationPage;
        case RATE_THIS_APP: return ratePromptPage;
        case PRIZE_CROSSWORD_AD: return prizeCrosswordPage;

        // Daily rewards, gifts, the streak and the diary.
        case GIVE_DAILY_REWARDS: return dailyRewardPage;
        case DAILY_REWARDS: return rewardCalendarPage;
        case SHOWING_GIFT: return giftPage;
        case SHOW_STREAK_STATUS: return streakPage;
        case SHOW_DIARY: return diaryPage;
        case SHOW_MEDAL_AWARD: return medalAwardPage;

        // Events.
        case CROSSWORD_CLIMBER_SECTION_BEATEN: return climberPrizePage;
        case CROSSWORD_CLIMBER_FINAL_SECTION_BEATEN: return climberSummitPage;
        case EVENT_COMING_SOON:
        case THREEJIGSAWEVENT_COMING_SOON: return eventComingPage;
        case EVENT_RECENTLY_EXPIRED:
        case EVENT_COMPLETED:
        case THREEJIGSAWEVENT_RECENTLY_EXPIRED:
        case THREEJIGSAWEVENT_COMPLETED: return eventOverPage;
        case THREEJIGSAWEVENT_EXPLAIN: return jigsawExplanationPage;

        // Reserved numbers.
        default: return noPage;
    }
}

}  // namespace Popup

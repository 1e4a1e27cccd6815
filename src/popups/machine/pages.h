// Every page, in the groups of page_table.cpp.
#pragma once

#include "popups/machine/page.h"

namespace Popup {

// The pause menu.
extern const Page pausePage;
// The extern matters beyond this header: a const at namespace scope is private to its source file
// by default. A file that defines a page must include this header first, or the table will not
// link to it.
extern const Page mainMenuReturnPage;

// Puzzles and their rewards.
extern const Page hintPage;
extern const Page sectionLockedPage;
extern const Page replayOfferPage;
extern const Page replayWonPage;
extern const Page everythingFoundPage;
extern const Page quickStartPage;
extern const Page sectionBeatenPage;
extern const Page rewardPage;

// Profile, quests, trophies and settings.
extern const Page questsPage;
extern const Page questBeatenPage;
extern const Page profileMenuPage;
// Has both a start and an open, so it works as a popup of its own and as a page pushed from the
// progress menu.
extern const Page statisticsPage;
extern const Page achievementsPage;
// Has a start but no open, so it cannot be rebuilt when a page above it is popped.
extern const Page achievementWonPage;
extern const Page trophyFoundPage;
extern const Page trophyListPage;
extern const Page trophySetPage;
extern const Page buyTrophyPage;
extern const Page settingsPage;
extern const Page morePage;
extern const Page creditsPage;
extern const Page noticesPage;

// The store, offers and adverts.
extern const Page shortagePage;
extern const Page storeMenuPage;
extern const Page coinStorePage;
extern const Page tokenStorePage;
extern const Page bundlePage;
extern const Page specialsPage;
extern const Page coinDoublerAdvertPage;
extern const Page freeTokenPage;
extern const Page salePage;
// One object for four ids. It holds nothing about the current offer, which is looked up from
// popup.popupID when a handler runs.
extern const Page specialOfferPage;
extern const Page sponsoredVideoPage;
extern const Page interstitialPage;
extern const Page moreGamesPage;
extern const Page noVideoPage;
extern const Page invitationPage;
extern const Page ratePromptPage;
extern const Page prizeCrosswordPage;

// Daily rewards, gifts, the streak and the diary.
extern const Page dailyRewardPage;
extern const Page rewardCalendarPage;
extern const Page giftPage;
extern const Page streakPage;
extern const Page diaryPage;
extern const Page medalAwardPage;

// Events.
extern const Page climberPrizePage;
extern const Page climberSummitPage;
extern const Page eventComingPage;
extern const Page eventOverPage;
extern const Page jigsawExplanationPage;

}  // namespace Popup

// Every page, in the groups of page_table.cpp.
#pragma once

#include "popups/machine/page.h"

namespace Popup {

// The pause menu.
extern const Page pausePage;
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

// The store, offers and adverts.

// Daily rewards, gifts, the streak and the diary.

// Events.

}  // namespace Popup

#include "popups/machine/pages.h"

namespace Popup {

const Page& PageOf(popupid id) {
    static constexpr Page noPage;
    using enum popupid;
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

        // The store, offers and adverts.

        // Daily rewards, gifts, the streak and the diary.

        // Events.

        // Reserved numbers.
        default: return noPage;
    }
}

}  // namespace Popup

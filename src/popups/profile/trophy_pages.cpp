// A trophy word's announcement, the list of sets, one set, and the offer to buy a missing trophy.
#include <utility>

#include "data/store/rewards.h"
#include "game/example.h"
#include "game/quests.h"
#include "game/sfx.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/hints.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using enum Example::flurryEvent;
using enum popupid;

// Subtracted from a trophy's height: the upper two at 112 have their names at 13, the lower one at
// -138 has its name at -237.
constexpr float kNameBelowTrophy = 99;

// The set's card stays hidden, and only carries the pictures.
void ShowTrophyAt(int k, Vec2 at) {
    const TrophySet& set = popup.trophySet[popup.whichTrophySet];
    // With the card at the origin, kTrophyPlaces can serve both its pictures and the circle
    // buttons, which are not on the card.
    set.button->SetLocalPosition(0, 0);
    Show(set.trophies[k], {.x = at.x, .y = at.y});
}

void StartFound() {
    Example::setUpFlurryAnalyticsEvent(FE_TROPHY_FOUND);
    Sfx::Play("fanfare2");
    // A negative LastTrophyFound falls back to trophy 0, so the set and picture indexes stay
    // valid.
    const int trophy = std::max(progress::LastTrophyFound, 0);
    // Must be set before ShowTrophyAt and setTrophyColours, which both read it.
    popup.whichTrophySet = trophy / kTrophiesPerSet;
    ShowTitle("trophywordfoundMess", {.y = 330, .scale = 0.7f});
    ShowTrophyAt(trophy % kTrophiesPerSet, {0, -8});
    setTrophyColours();
    ShowText(popup.popuptext2, TextDataCreator::getTrophyWord(trophy), {.y = -118, .scale = 0.8f});
    ShowContinue(-318);
}

// The list is pushed first so that it lies beneath the set page.
void GoOnToSet(int) {
    PushPage(PROFILE_TROPHIES);
    PushPage(SHOW_TROPHY);
    seeIfSetSpecialBackgroundFlag();
}

void OpenList() {
    Example::setUpFlurryAnalyticsEvent(FE_TROPHIES_PAGE_SELECTED);
    TurnOffEverything();
    ShowBackButtonUnlessAtBottom();
    ShowTitle("trophiesMess");
    // A set page may have left its card at the origin and its pictures spread out, so the places
    // are restored before anything is shown.
    setTrophyStartPosAndScale();
    setTrophySmall();
    for (const TrophySet& set : popup.trophySet) {
        Nui::SetHidden({set.button, set.trophysetTitle}, false);
        for (NuiMultiPicture* trophy : set.trophies) Show(trophy);
    }
}

void OpenSet() {
    ShowBackButton();
    TurnOffEverything();
    // Reads and clears the flag in one step, so that one completed set is celebrated on one
    // opening of the page.
    if (std::exchange(popup.setSpecialBackgroundFlag, false)) Show(popup.specialbackground);
    const int first = popup.whichTrophySet * kTrophiesPerSet;
    ShowTitleText(TextDataCreator::GetTrophyCollectionName(first));
    for (int k = 0; k < kTrophiesPerSet; ++k) {
        const bool owned = progress::GetDoesPlayerOwnTrophy(first + k) == 1;
        const Vec2 at = kTrophyPlaces[k];
        if (owned)
            ShowTrophyAt(k, at);
        else
            Show(popup.circleButton[k]);
        // The three body texts go with the trophies by index, and a missing trophy's word stays
        // secret.
        ShowText(BodyTexts()[k], owned ? TextDataCreator::getTrophyWord(first + k) : "???",
                 {.x = at.x, .y = at.y - kNameBelowTrophy, .scale = 0.5f, .colour = engine::kWhite});
    }
    // Comes after the loop, because the glows follow the pictures that it has shown and placed.
    setTrophyColours();
}

void OpenPurchase() {
    TurnOffEverything();
    ShowTitle("findtrophyMess");
    ShowText(popup.popuptext1, CoinCost(progress::costpertrophy), {.y = 152, .scale = 0.65f});
    ShowButton(1, "okMess");
}

void Buy(int) {
    // Leaves before anything is changed; a balance equal to the price is enough.
    if (progress::Coins < progress::costpertrophy) return PushPage(NOT_ENOUGH_COINS);
    progress::SetPlayerOwnsTrophy(popup.trophytobuy);
    PopPage();
    progress::SpendCoins(progress::costpertrophy);
    Example::setUpFlurryAnalyticsEvent(FE_BOUGHT_TROPHY);
    Quests::EventHappened(questType::FINDATROPHY);
    // Has to follow SetPlayerOwnsTrophy, since the bought trophy may be the one that completes its
    // set.
    seeIfSetSpecialBackgroundFlag();
}

}  // namespace

const Page trophyFoundPage{.start = StartFound, .button = GoOnToSet, .close = CloseAndRunClock};
const Page trophyListPage{.open = OpenList};
const Page trophySetPage{.open = OpenSet};
const Page buyTrophyPage{.open = OpenPurchase, .button = Buy};

}  // namespace Popup

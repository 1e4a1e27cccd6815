/*
 * Builds the trophy controls, then hides, moves and re-skins them for the pages that share them.
 * One trophy number runs straight through the sets and links ownership, picture names and places
 * on the cards. A tap on a card or circle stores the choice in popup before it pushes the page
 * that reads it. An open set moves its card and pictures, so the list has to put them back with
 * setTrophyStartPosAndScale.
 */
#include <fmt/format.h>

#include "data/store/rewards.h"
#include "game/example.h"
#include "game/sfx.h"
#include "popups/popup.h"
#include "progress/awards.h"

namespace Popup {
namespace {

// The values index the frames list in BuildSet, so both must keep the same order.
enum TrophyFrame { Missing, Large, Small };

Nui::Builder TrophyUi() {
    return Ui().On(example.popupTrophyRenderer, example.trophyFontRenderer);
}

bool Owns(int trophy) {
    return PlayerProgress::GetDoesPlayerOwnTrophy(trophy) == 1;
}

// Cards run three to a row, then down: set 4 is column 1 of row 1 and stands at (0, 52).
Vec2 CardPosition(int set) {
    return {-200 + 200 * (set % 3), 172 - 120 * (set / 3)};
}

void gotoThisTrophySet(int set) {
    Sfx::Play("select");
    popup.whichTrophySet = set;
    PushPage(popupid::SHOW_TROPHY);
}

void CircleAction(int circle) {
    Sfx::Play("select");
    // A tap at any other time still makes its sound but changes nothing.
    if (popup.popupID != popupid::SHOW_TROPHY || popup.popupStatus != popupstatus::WAITING_FOR_INPUT) return;
    // Circle 2 of set 4 gives trophy 14.
    popup.trophytobuy = popup.whichTrophySet * kTrophiesPerSet + circle;
    PushPage(popupid::BUY_TROPHY);
}

void BuildSet(int number) {
    TrophySet& set = popup.trophySet[number];
    const int first = number * kTrophiesPerSet;
    const Vec2 at = CardPosition(number);
    set.button = TrophyUi()
                     .Under(popup.trophyContainer)
                     .Button({.id = "trophybutton",
                              .at = at,
                              .frame = "Button_TrophyCollection.png",
                              .downColour = Nui::kFadedWhite,
                              .onTap = [number] { gotoThisTrophySet(number); }});
    set.trophysetTitle = TrophyUi().Text({.id = "trophysettitle",
                                          .at = at + Vec2(0, 46),
                                          .text = TextDataCreator::GetTrophyCollectionName(first),
                                          .scale = 0.33f,
                                          .colour = textblue});

    const Nui::Builder onCard = TrophyUi().Under(set.button);
    for (int k = 0; k < kTrophiesPerSet; ++k)
        set.backgrounds[k] =
            onCard.Picture({.id = fmt::format("trophy{}background", k + 1), .frame = "TrophyUnlocked.png"});
    for (int k = 0; k < kTrophiesPerSet; ++k) {
        // Picture names count from 1 and trophies from 0: the first trophy of set 2 is number 6
        // and uses Trophy_07.
        const std::string name = fmt::format("Trophy_{:02}", first + k + 1);
        set.trophies[k] =
            onCard.MultiPicture({.id = "trophypicture",
                                 .frames = {"TrophyCollectionLocked.png", name + "n.png", name + "ns.png"}});
    }
}

void ShowOwnedTrophiesAs(TrophyFrame frame) {
    // Counts on from set to set, which gives the same number as set * kTrophiesPerSet + k.
    int trophy = 0;
    for (const TrophySet& set : popup.trophySet)
        for (NuiMultiPicture* picture : set.trophies)
            picture->SetTextureIndex(Owns(trophy++) ? frame : Missing);
}

}  // namespace

void BuildTrophyCircles() {
    for (int k = 0; k < kTrophiesPerSet; ++k)
        popup.circleButton[k] = TrophyUi().Button({.id = fmt::format("circleButton{}", k),
                                                   .at = kTrophyPlaces[k],
                                                   .frame = "TrophyLocked.png",
                                                   .onTap = [k] { CircleAction(k); }});
}

void BuildTrophySets() {
    popup.trophyContainer = Ui().Container({.id = "trophyContainer"});
    for (int set = 0; set < std::ssize(popup.trophySet); ++set) BuildSet(set);
}

// The circles and titles are built outside trophyContainer, so they have to be hidden separately.
void ResetTrophies() {
    Hide({popup.trophyContainer});
    for (NuiButton* circle : popup.circleButton) Hide({circle});
    for (const TrophySet& set : popup.trophySet) Hide({set.trophysetTitle});
}

void setTrophyStartPosAndScale() {
    for (int number = 0; number < std::ssize(popup.trophySet); ++number) {
        const TrophySet& set = popup.trophySet[number];
        set.button->SetLocalPosition(CardPosition(number));
        for (int k = 0; k < kTrophiesPerSet; ++k) set.trophies[k]->SetLocalPosition(60 * (k - 1), -12);
    }
}

void setTrophySmall() {
    ShowOwnedTrophiesAs(Small);
}

// Call this after the open set's pictures have been shown and placed: a hidden picture gets no
// glow, and a glow copies its picture's position.
void setTrophyColours() {
    ShowOwnedTrophiesAs(Large);
    const TrophySet& set = popup.trophySet[popup.whichTrophySet];
    for (int k = 0; k < kTrophiesPerSet; ++k) {
        const bool glows = Owns(popup.whichTrophySet * kTrophiesPerSet + k) && !set.trophies[k]->hidden();
        set.backgrounds[k]->SetHidden(!glows);
        set.backgrounds[k]->SetLocalPosition(set.trophies[k]->localPosition());
    }
}

bool IsLastTrophysSetComplete() {
    // Integer division finds the first trophy of the set: 7 / 3 * 3 is 6, so 6, 7 and 8 are
    // checked.
    const int first = PlayerProgress::LastTrophyFound / kTrophiesPerSet * kTrophiesPerSet;
    return Owns(first) && Owns(first + 1) && Owns(first + 2);
}

// Raises the flag but never lowers it; the set page does that when it opens.
void seeIfSetSpecialBackgroundFlag() {
    if (IsLastTrophysSetComplete()) popup.setSpecialBackgroundFlag = true;
}

}  // namespace Popup

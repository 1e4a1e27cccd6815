// Entering and opening sections, and going back to the map.
#include "play/map/sections.h"

#include "ads/ads.h"
#include "ads/chart_boost_assistant.h"
#include "ads/mediation/alm.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/android_quit.h"
#include "game/example.h"
#include "game/local_notifications.h"
#include "game/main.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/exchange.h"
#include "progress/locks.h"
#include "progress/notifications.h"
#include "progress/offers.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/words.h"
#include "services/privacy/privacy_flow.h"

namespace Grid {
namespace {

using namespace PlayerProgress;
using Popup::popupid;

void ShowPauseButton(bool sale) {
    info.pauseButton->SetLockedRecursive(false);
    info.salepauseButton->SetLockedRecursive(false);
    info.pauseButton->SetHiddenRecursive(sale);
    info.salepauseButton->SetHiddenRecursive(!sale);
}

// The marks are wiped for every kind of pack, but the letters are rebuilt from the solved status
// only for cryptograms. It reads validGrids[0], so the section must be chosen before this runs.
void ResetCryptogramMarks() {
    grid.cryptogramnumberfadevals.fill(1);
    grid.cryptogramnumberclash.fill(false);
    playState.cryptogramletteriswrong.fill(false);
    if (AnyCryptograms())
        Titles::UpDateCryptogramsGeneralLettersOnGridFromSolvedStatus(playState.validGrids[0],
                                                                      packState.puzzleplaying);
}

// Shared by sections that were open already and those just paid for. It asks for the change of
// view through viewModeAim and starts the clock, so a caller that wants the clock stopped must
// clear updateTimeFlag afterwards.
void EnterSection() {
    AndroidQuit::mapMode = false;
    ResetCryptogramMarks();
    Sfx::Play("zoom");
    grid.viewModeAim = kPuzzleView;
    titles.quotefallauthor.SetHidden(!AnyQuotefalls() && !AnyCryptograms());
    example.gameStatus = Screen::PLAYING_GAME;
    info.topTouchButtonsContainer->SetLockedRecursive(false);
    ShowPauseButton(false);
    example.updateTimeFlag = true;
}

// The section opens whether or not the video is watched.
void PlaySponsorsVideo() {
    if (!Ads::instance->IsAVideoAdAvailable()) return;
    example.advertTime = 2;
    example.showingFAAFullscreenCompletedFlag = false;
    suppressbanners = 1;
    advertIntent.rewardthisad = advertIntent.dailyrewardedad = advertIntent.quickplayad = false;
    ALM::Instance->SetFirebaseParameterForRewardedImpression("InGameSpot", "Sponsored Puzzle");
    // Counted when the video is asked for, not when it ends. FindAffordablePuzzle compares this
    // number with its limit.
    ++numpuzzlesforadthissession;
    ShowARewardedAdWithConsentFlow();
}

// Answers the page that says what the player lacks, or NONE once the section is paid for.
popupid PayForSection(int section) {
    int cost = TextDataCreator::getTokenCost(section);
    // The sponsored section is sent down the token path at a cost of 0, so neither coins nor
    // tokens are taken and no refusal is possible.
    if (section == grid.highlightaffordablepuzzle && grid.flashvideopuzzle) {
        PlaySponsorsVideo();
        grid.payingwithtokens = true;
        cost = 0;
    }
    if (!grid.payingwithtokens) {
        // A cost of 5 tokens is 300 coins: 299 are refused, and 300 leave 0. The test stands
        // before the deduction, so a refusal leaves the balance as it was.
        if (Coins < cost * kCoinsPerToken) return popupid::NOT_ENOUGH_COINS;
        SetCoins(Coins - cost * kCoinsPerToken);
    } else if (AnyNewDailyDiamond() && FreeNEWDailyDiamondAvailable == 1) {
        // The free diamond is used up in place of the tokens, whatever the section costs. A player
        // paying with coins does not reach this branch and keeps it.
        SetFreeNEWDailyDiamondAvailable(0);
    } else if (cost != 0) {
        if (Tokens < cost) return popupid::NOT_ENOUGH_TOKENS;
        SetTokens(Tokens - cost);
    }
    return popupid::NONE;
}

// Expects the price to be settled already, since nothing is checked here. The section is unlocked
// before its letters and titles are fetched and before the view is sent to it.
void OpenSection(int section) {
    OpenMiniPuzzle(section);
    ++numpuzzlesopenthissession;
    tutorials.lessonStatus[Tutorials::ONLY_LOCKED_SECTIONS1] = 1;
    getGridLetters();
    Titles::updateGridTitles();
    grid.lookatanswers = false;
    EnterSection();

    // With a popup up, the clock that EnterSection has just started is stopped again, and
    // restartTimerFlag is left for the popup's dismissal. This must therefore follow EnterSection.
    if (!popup.doingPopup) return;
    popup.restartTimerFlag = true;
    popup.popupStatus = Popup::popupstatus::DISMISS_POPUP;
    example.updateTimeFlag = false;
}

// A tower section is also complete once all its words have been found.
void UpdateTowerStatuses() {
    const Geometry& shape = ActiveGeometry();
    // The table holds the sections of all towers end to end: with 25 sections to a pack, slot 2
    // starts at entry 50.
    const int first = PackSlot(packState.puzzleplaying) * shape.sections;
    for (int section = 0; section < shape.sections; ++section) {
        // Turns the index into column and row: on a map 5 columns wide, section 7 is column 2, row
        // 1.
        UpdateStatusOfThisPuzzle(section % shape.mapColumns, section / shape.mapColumns);
        int& status = TowerPuzzleStatus[first + section];
        // A locked section is left alone, so its word count cannot mark it complete.
        if (status == StatusComplete || IsThisPuzzleLocked(section)) continue;
        if (CalculateNumWordsFoundFromPnum(section) == TextDataCreator::getNumWords(section))
            status = StatusComplete;
    }
}

// Goes over every tower pack, not just the active one, so it is also run when the player is
// outside the towers.
void UpdateTowerHeights() {
    const PackFamilyInfo& towers = FamilyInfo(PackFamily::Tower);
    for (int slot = 0; slot < towers.packCount; ++slot) {
        TowerMaxHeightForThisChapter[slot] =
            WorkOutMaxHeightInThisChapter(GetTowerChapterOn(towers.first + slot));
    }
}

// Input stays off until the consent flow calls back, and is on again before the action runs. The
// action is a plain function pointer, so a lambda passed here cannot capture anything; state has
// to travel through grid or other globals.
void AfterConsent(void (*action)()) {
    CustomInput::instance()->SetEnabled(false);
    Example::StartRoutine(PrivacyFlow::Instance->OnView([action] {
        CustomInput::instance()->SetEnabled(true);
        action();
    }));
}

}  // namespace

bool SetPuzzleMode() {
    if (!AskedAboutNotifications && HasPlayerBeatenFirstPuzzle()) {
        LocalNotifications::RegisterForNotifications();
        SetAskedAboutNotifications();
    }

    const int section = playState.validGrids[0];
    // The tests run from left to right, so the lock is looked up only for an index that is not
    // negative and not outside the sections. Whatever fails those tests is entered without
    // payment.
    if (section < 0 || IsOutsideSections() || !IsThisPuzzleLocked(section)) {
        EnterSection();
        return true;
    }
    // On a refusal nothing has been paid or opened and the aim of the view is unchanged. The icons
    // are drawn again, the current one is switched on, and the clock stops.
    if (const popupid refusal = PayForSection(section); refusal != popupid::NONE) {
        Popup::ShowAtOnce(refusal);
        SetMapModeIconTextures();
        ShowCurrentMapIcon();
        example.updateTimeFlag = false;
        return false;
    }
    OpenSection(section);
    return true;
}

void SetMapMode() {
    AndroidQuit::mapMode = true;
    Sfx::Play("zoom");
    // Has to come before ChoosePrizePuzzle further down, which gives no prize while a video is on
    // offer.
    FindAffordablePuzzle();
    titles.quotefallauthor.SetHidden(true);
    Titles::HideQuestion();
    playState.TTStatus = ReplayStatus::Off;
    grid.firsttimeonmap = false;

    if (AnyTower()) UpdateTowerStatuses();
    UpdateTowerHeights();
    setWordsForTT();
    Info::UpDateProgressText();

    grid.viewModeAim = kMapView;
    example.updateTimeFlag = false;
    info.topTouchButtonsContainer->SetLockedRecursive(true);
    ShowPauseButton(CoinsOnSale || TokensOnSale || Exchange::AreCoinsOnSpecialOffer() ||
                    Exchange::AreTokensOnSpecialOffer());

    // Rounds the position towards zero to a whole number of tiles, before the grids and letters
    // are refreshed below. If a tile measured 10, then 27.5 would become 20 and -27.5 would become
    // -20.
    for (float* position : {&playState.gridX, &playState.gridY})
        *position = std::trunc(*position / GRIDTILESIZE) * GRIDTILESIZE;
    updateValidGrids();
    getGridLetters();
    Titles::updateGridTitles();
    // Drops the word selection along with the last dragged square, so no highlight is carried over
    // to the map.
    SelectOneSquare(kNoSquare);
    grid.lastinitialhighlightedLetter = kNoSquare;

    ChoosePrizePuzzle();
    SetupNextPuzzleBox(0, false);
    playState.deliberatepuzzleselection = false;
    if (AnySevenWords()) grid.gridtouch->SetDisabledRecursive(false);
}

void setWordsForTT() {
    playState.tempSolvedStatus.fill(0);
}

void ShowARewardedAdWithConsentFlow() {
    // Set before the consent flow starts, so the countdown to the streak and medal popups also
    // stands still while the consent page is up.
    grid.holdstreakandmedalforad = true;
    grid.adcompleted = false;
    AfterConsent([] {
        grid.adcompleted = Ads::instance->ShowAVideoAd();
        // A video that never started has no end to release the hold.
        if (!grid.adcompleted) grid.holdstreakandmedalforad = false;
    });
}

void ShowAnInterstitialAdWithConsentFlow() {
    AfterConsent([] {
        // Asked only after consent, so the answer is the one that holds when the advert is about
        // to show. Without one, nothing happens and input is already back on.
        if (!Ads::instance->IsAnInterstitialAdAvailable()) return;
        ALM::Instance->SetFirebaseParameterForInterstitialImpression("InGameSpot", "Hint For Ad");
        ChartBoostAssistant::instance->NewShowInterstitial();
    });
}

}  // namespace Grid

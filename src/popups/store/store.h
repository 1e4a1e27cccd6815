// The store's controls. Its packs are on show only: nothing can be bought, and only free videos and the
// offerwall pay.
#pragma once

#include <array>
#include <string>

#include "toolkit/build.h"

namespace Popup {

// The numbered buttons that the free offers of the coin and token pages stand for.
enum StoreButtonNumber { FreeVideoButton = 5, OfferwallButton = 6 };

struct StoreState {
    // Boxes 0 to 2 hold the coin packs, 3 to 6 the token packs.
    std::array<NuiButton*, 7> storeboxButton{};
    std::array<NuiFlowingText*, 7> storeboxtitleText{};
    // The base amount and the amount with its extra, each with the stroke that cancels it.
    std::array<NuiFlowingText*, 7> storeboxline1Text{};
    std::array<NuiFlowingText*, 7> storeboxline2Text{};
    std::array<NuiPicture*, 7> strikethrough{};
    std::array<NuiPicture*, 7> strikethrough2{};
    std::array<NuiFlowingText*, 7> storebuybuttonText{};

    NuiButton* CoinDoublerButton = nullptr;
    NuiFlowingText* coindoublertext1 = nullptr;
    NuiFlowingText* coindoublertext2 = nullptr;
    NuiFlowingText* coindoublerpricetext = nullptr;
    NuiButton* RemoveAdsButton = nullptr;
    NuiFlowingText* removeadstext1 = nullptr;
    NuiFlowingText* removeadstext2 = nullptr;
    NuiFlowingText* removeadspricetext = nullptr;

    NuiButton* freetokensButton = nullptr;
    NuiText* freetokensText = nullptr;
    NuiButton* watchadvertButton = nullptr;
    NuiFlowingText* watchadvertText = nullptr;
    NuiPicture* watchadvertPicture = nullptr;

    // The no-adverts bundle. Frame 0 shows tokens, frame 1 coins.
    NuiMultiPicture* specialofferbackground = nullptr;
    NuiButton* specialofferlowerpanel = nullptr;
    NuiButton* specialoffercloseButton = nullptr;

    // Keeps the specials off the store menu.
    bool removespecialitems = true;
    // Until the offerwall's button is on, the offerwall is asked once a second while the timer lasts.
    bool switchedontapjoybutton = false;
    float switchedontapjoybuttontimer = 0;
};

void BuildBundlePanel();
// Built after the box's heading, which it draws over.
void BuildBundleCloseButton();
void BuildStore();
void ResetStore();

// What stands where a price would.
const std::string& PriceLabel();

enum class Promotion { BestValue, Sale, SpecialOffer };
void ShowPromotionBadge(int badge, Promotion promotion, Vec2 at);

// The video button and the offerwall button of the coin and token pages.
void ShowFreeCoinsOffer();
void ShowFreeTokensOffers();
void StepFreeCoinsOffer();
void StepFreeTokensOffers();
void WatchFreeCoinsVideo();
void WatchFreeTokensVideo();

}  // namespace Popup

namespace Popup2 {

void ProcessTapjoyFreeTokensPressed();

}  // namespace Popup2

// The panel that follows every few interstitials: a pack of tokens or coins, bundled with an end to adverts.
#include <algorithm>

#include "game/example.h"
#include "play/info.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "popups/store/shelf.h"

namespace Popup {
namespace {

using enum Example::flurryEvent;

constexpr int kBundleTier = 5;

// Searches from the last pack down, so of two packs on the tier the later one wins. An empty shelf
// starts at -1, skips the loop and gives nullopt. packCount is read through a pointer, so it must
// be set.
std::optional<int> BundledPack(const Shelf& shelf) {
    for (int pack = *shelf.packCount - 1; pack >= 0; --pack)
        if (shelf.Tier(pack) == kBundleTier) return pack;
    return std::nullopt;
}

// Three digits fit beside the picture. A longer amount is made smaller and moved right, clear of the coins.
void ShowAmount(int amount, std::string_view pitchKey) {
    const std::string number = std::to_string(amount);
    // 500 has no extra digits and stays at x 138 and scale 0.7. 12000 has two, which gives x 158
    // and scale 0.62. The scale drops only once, while the shift grows by 10 for each digit.
    const int extraDigits = std::max(0, static_cast<int>(number.size()) - 3);
    const float scale = extraDigits ? 0.62f : 0.7f;
    const float x = 138.f + 10.f * static_cast<float>(extraDigits);
    ShowText(popup.popuptext1, Info::ReplaceFirst(Text(pitchKey), "[X]", number),
             {.y = 140, .width = 400, .colour = engine::kWhite});
    // The number is written twice: this black copy lies 3 to the right of the white one and 3
    // below it, as a shadow.
    ShowText(popup.popuptext3, number, {.x = x, .y = -10, .scale = scale, .colour = engine::kBlack});
    ShowText(popup.popuptext5, number, {.x = x - 3, .y = -7, .scale = scale, .colour = engine::kWhite});
}

void Open() {
    // One page serves two popup ids, and any id but the coin one is treated as the token offer.
    const bool coins = popup.popupID == popupid::STORE_COINS_AND_NOADS;
    Example::setUpFlurryAnalyticsEvent(coins ? FE_SHOWN_NOADS_PLUS_COINS : FE_SHOWN_NOADS_PLUS_TOKENS);
    TurnOffEverything();
    // The offer has a panel of its own, so the common background is hidden until PressBuy brings
    // it back.
    popup.popupbackground->SetHidden(true);
    Show(popup.specialofferbackground);
    popup.specialofferbackground->SetTextureIndex(coins ? 1 : 0);
    // This page closes with the common xButton, moved onto the panel below, so the panel's own
    // close button is put away.
    Hide({popup.specialoffercloseButton});
    Place(popup.xButton, {.x = 190, .y = 230});
    ShowTitle("noadsMess", {.y = 240, .colour = engine::kWhite});
    ShowText(popup.popuptext2, PriceLabel(), {.y = -160, .scale = 0.8f, .colour = engine::kWhite});

    const Shelf shelf = coins ? CoinShelf() : TokenShelf();
    // Without a pack on the bundle tier, the title and price still show but the pitch and amount
    // are left out.
    if (const auto pack = BundledPack(shelf))
        ShowAmount(shelf.FullAmount(*pack), coins ? "noadsforevercoinsMess" : "noadsforeverMess");
}

// Passes the tap on as popup button 0, so a purchase takes the same path as on other pages.
void PressBuy() {
    processPopupButtonPress(0);
    popup.popupbackground->SetHidden(false);
}

}  // namespace

const Page bundlePage{.start = RootPage, .open = Open};

void BuildBundlePanel() {
    // The order of the frames is fixed by Open, which picks index 0 for tokens and 1 for coins.
    popup.specialofferbackground = Ui().MultiPicture(
        {.id = "specialofferbackground", .frames = {"Popup No Ads Tokens.png", "Popup No Ads Coins.png"}});
    const Nui::Builder ui = Ui().Under(popup.specialofferbackground);
    popup.specialofferlowerpanel = ui.Button({.id = "specialofferlowerpanel",
                                              .at = {0, -200},
                                              .frame = "Offer PopUp Button Store.png",
                                              .downColour = Nui::kMidGrey,
                                              .onTap = PressBuy});
}

// Call after BuildBundlePanel, whose background is the parent of this button.
void BuildBundleCloseButton() {
    const Nui::Builder ui = Ui().Under(popup.specialofferbackground);
    popup.specialoffercloseButton = ui.Button({.id = "piggybankcloseButton",
                                               .at = {172, 202},
                                               .frame = "Offer PopUp Close.png",
                                               .downColour = Nui::kMidGrey,
                                               .onTap = processXButtonPress});
}

}  // namespace Popup

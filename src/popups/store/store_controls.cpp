/*
 * Builds the store's buttons, texts and pictures and keeps pointers to them in popup, where the
 * store's pages find them. The pages write through those pointers unchecked, so BuildStore has to
 * run before any of them opens. Most amounts and prices are left blank here and filled in when a
 * page is drawn. A tap passes only a number to processPopupButtonPress, and the same number can
 * mean different things on different pages.
 */
#include <fmt/format.h>

#include "popups/popup.h"

namespace Popup {
namespace {

// Ties a box's picture to the number its tap sends. The box's own index is its place in kBoxes.
struct Box {
    std::string_view frame;
    // The numbered button that the box stands for.
    int button = 0;
};

// The order is fixed by the box numbering: coins in 0 to 2, tokens in 3 to 6. Button numbers start
// again at 0 for tokens, so box 4 sends 1, its place on its own shelf. The length must match the
// seven-element arrays in StoreState.
constexpr Box kBoxes[] = {{"CoinsMegaPack.png", 0},    {"CoinsSuperPack.png", 1},
                          {"CoinsStarterPack.png", 2}, {"TokensMegaPack.png", 0},
                          {"TokensSuperPack.png", 1},  {"TokensBoosterPack.png", 2},
                          {"TokensStarterPack.png", 3}};

NuiButton* StoreButton(std::string_view id, Vec2 at, std::string_view frame, int number,
                       Color downColour = Nui::kFadedWhite) {
    // The tap handler holds its own copy of the number, because it runs long after this call has
    // returned.
    return Ui().Button({.id = id,
                        .at = at,
                        .frame = frame,
                        .downColour = downColour,
                        .lockedColour = Nui::kPaleGrey,
                        .onTap = [number] { processPopupButtonPress(number); }});
}

// Returns a builder set up for text on the given button. Depth 3 and the blue are defaults that a
// single control can override, as the price texts do with white and depth 4.
Nui::Builder Lettering(NuiButton* button) {
    Nui::Builder ui = Ui().Under(button).AtDepth(3);
    ui.textColour = textblue;
    return ui;
}

// The three helpers keep both specials laid out alike, so a change to one of them moves that text
// in both boxes.
void BuildSpecials() {
    const auto title = [](NuiButton* box, std::string_view id, std::string_view key) {
        return Lettering(box).FlowingText(
            {.id = id, .at = {0, 114}, .text = Text(key), .width = 250, .scale = 0.45f});
    };
    const auto line = [](NuiButton* box, std::string_view id, std::string_view key) {
        return Lettering(box).FlowingText(
            {.id = id, .at = {0, 80}, .text = Text(key), .width = 250, .scale = 0.35f, .lineSpacing = 0.7f});
    };
    // Takes no text, because ShowSpecial writes either the price or the word for purchased each
    // time the page is drawn.
    const auto price = [](NuiButton* box, std::string_view id) {
        return Lettering(box).FlowingText(
            {.id = id, .at = {0, -60}, .width = 280, .scale = 0.45f, .colour = engine::kWhite, .depth = 4});
    };
    constexpr Color pressed{0.9f, 0.9f, 0.9f};

    NuiButton* doubler = popup.CoinDoublerButton =
        StoreButton("CoinDoublerButton", {-140, 82}, "CoinDoubler.png", 0, pressed);
    popup.coindoublertext1 = title(doubler, "coindoublertext1", "COINDOUBLERmess");
    popup.coindoublertext2 = line(doubler, "coindoublertext2", "COINDOUBLER2mess");
    popup.coindoublerpricetext = price(doubler, "coindoublerpricetext");

    NuiButton* noAds = popup.RemoveAdsButton =
        StoreButton("RemoveAdsButton", {140, 82}, "RemoveAdverts.png", 1, pressed);
    popup.removeadstext1 = title(noAds, "removeadstext1", "REMOVEADSMess");
    popup.removeadstext2 = line(noAds, "removeadstext2", "REMOVEADS2Mess");
    popup.removeadspricetext = price(noAds, "removeadspricetext");
}

// Fills slot k in each of the box arrays, so k has to be a valid index of kBoxes.
void BuildBox(int k) {
    const auto id = [k](std::string_view prefix) { return fmt::format("{}{}", prefix, k); };
    // The position is only a starting value. OpenShelf moves each box to the place that
    // BoxPosition gives it.
    popup.storeboxButton[k] =
        StoreButton(id("storeboxButton"), {-140, -240}, kBoxes[k].frame, kBoxes[k].button);
    const Nui::Builder ui = Lettering(popup.storeboxButton[k]);
    const auto stroke = [&](std::string_view prefix, float x) {
        return ui.Picture({.id = id(prefix),
                           .at = {x, 62},
                           .frame = "strikethrough.png",
                           .scale = {3.5f, 1},
                           .rotation = 6,
                           .colour = {1, 0, 0},
                           .depth = 2});
    };
    popup.storeboxtitleText[k] = ui.FlowingText(
        {.id = id("storeboxtitleText"), .at = {0, 112}, .width = 280, .scale = 0.4f, .lineSpacing = 0.8f});
    // The strokes share the x of the two amounts below, -66 and 66. FillAmounts moves the first
    // amount and the second stroke to 0 when a pack has no extra, so these numbers must change
    // together with the ones there.
    popup.strikethrough[k] = stroke("strikethrough", -66);
    popup.strikethrough2[k] = stroke("strikethrough2", 66);
    popup.storeboxline1Text[k] =
        ui.FlowingText({.id = id("storeboxline1Text"), .at = {-66, 80}, .width = 300, .scale = 0.325f});
    popup.storeboxline2Text[k] =
        ui.FlowingText({.id = id("storeboxline2Text"), .at = {66, 80}, .width = 300, .scale = 0.325f});
    popup.storebuybuttonText[k] = ui.FlowingText({.id = id("storebuybuttonText"),
                                                  .at = {0, -64},
                                                  .width = 300,
                                                  .scale = 0.375f,
                                                  .colour = engine::kWhite});
}

// The offers send 5 and 6, above the 0 to 3 of the pack boxes, so the token page can tell them
// apart by number alone.
void BuildFreeOffers() {
    // ShowFreeTokensOffers later changes only the x of this button, so the height set here stays.
    popup.freetokensButton = StoreButton("freetokensButton", {-150, -328}, "Button_B.png", OfferwallButton);
    popup.freetokensText = Lettering(popup.freetokensButton)
                               .Text({.id = "freetokensText",
                                      .at = {0, 28},
                                      .text = Text("freetokensTJMess"),
                                      .scale = 0.5f,
                                      .depth = 5});

    popup.watchadvertButton = StoreButton("watchadvertButton", {150, -328}, "Button_B.png", FreeVideoButton);
    const Nui::Builder ui = Lettering(popup.watchadvertButton).AtDepth(5);
    // Left empty, as the caption depends on how many videos are still to watch and is set by the
    // page.
    popup.watchadvertText = ui.FlowingText(
        {.id = "watchadvertText", .at = {-42, 42}, .width = 180, .scale = 0.34f, .lineSpacing = 0.8f});
    popup.watchadvertPicture =
        ui.Picture({.id = "watchadvertPicture", .at = {84, 0}, .frame = "Icon_WatchAd.png"});
}

}  // namespace

void BuildStore() {
    BuildSpecials();
    // std::ssize gives a signed length, which compares cleanly with the int index.
    for (int k = 0; k < std::ssize(kBoxes); ++k) BuildBox(k);
    BuildFreeOffers();
}

// Hides the bundle's background too, although BuildStore doesn't make it.
void ResetStore() {
    Hide({popup.specialofferbackground, popup.CoinDoublerButton, popup.RemoveAdsButton,
          popup.freetokensButton, popup.watchadvertButton});
    for (NuiButton* box : popup.storeboxButton) Hide({box});
}

// The pack boxes and the unowned specials all take their price from here, so a change of wording
// reaches each of them.
const std::string& PriceLabel() {
    return Text("notforsaleMess");
}

void ShowPromotionBadge(int badge, Promotion promotion, Vec2 at) {
    struct Caption {
        std::string_view key;
        float y = 0;
    };
    // Indexed by the value of Promotion, so the order must follow that enum: Sale is 1 and picks
    // saleMess at height 20. A new promotion needs an entry in the same place.
    constexpr Caption captions[] = {{"bestvalueMess", 38}, {"saleMess", 20}, {"specialofferMess", 30}};
    const Caption& caption = captions[static_cast<int>(promotion)];
    // The badge number is a pack on the store pages and a row on the menu.
    Show(popup.saleLabelPicture[badge], {.x = at.x, .y = at.y});
    ShowText(popup.saleLabelText[badge], Text(caption.key), {.y = caption.y});
}

}  // namespace Popup

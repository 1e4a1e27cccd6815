/*
 * Builds the buttons that sell hints, then places, prices, greys and hides them to suit the puzzle
 * on screen. CreateHintButtons has to run first, because the other functions reach the buttons
 * through the pointers it leaves in info. A SetupButtonsFor function then places them through
 * PlacePair or PlaceReveal, which also enable the reveal button and rewrite its label, so greying
 * or hiding has to come after placing. The label is more than display: WriteRevealLabel picks the
 * frame of RevealCoinorAd, and the code in Titles reads that frame back to decide whether a reveal
 * is paid for with coins or an advert.
 */
#include "play/hints/hint_buttons.h"

#include <algorithm>
#include <cmath>

#include "ads/ads.h"
#include "data/packs.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "game/example.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/hints.h"
#include "progress/letter_states.h"

namespace Info {
namespace {

using namespace PlayerProgress;

constexpr std::string_view kCoinFrame = "Hud_Coins_Button_A.png";
// The layouts multiply this by Size::factor: 0.9 at full size, and 0.9 * 0.75 = 0.675 beside the
// keyboard.
constexpr float hintbuttonsscale = 0.9f;
constexpr float kLabelRefreshSeconds = 4;

// The parts of a main button. Beside the keyboard they are a size smaller.
struct Size {
    // Scales the button, its icon, the coin and the coin's place. The price fields below are set
    // separately because they do not shrink in proportion: 0.45 * 0.75 would be 0.3375, but the
    // keyboard size uses 0.375.
    float factor = 1;
    float priceScale = 0.45f;
    Vec2 binPrice{-6, -18};
    Vec2 revealPrice{22, -18};

    float CoinScale() const { return 0.6f * factor; }
    // Gives (-30, -36) at full size and (-22.5, -27) beside the keyboard.
    Vec2 CoinPlace() const { return Vec2(-30, -36) * factor; }
};
const Size kFullSize;
const Size kKeyboardSize{
    .factor = 0.75f, .priceScale = 0.375f, .binPrice = {-6.5f, -9.5f}, .revealPrice = {14, -9.5f}};

// On a tall screen the pair stands in the middle, below everything else.
const Vec2 kTallPlace{65, -640};

bool IsTall() {
    return Example::GetScreenType() == Example::ScreenType::TALL;
}

// Codewords and cryptograms share the bottom of the screen with a keyboard, so they take the
// smaller size. A tall screen has room below and keeps the full size even for them.
const Size& ActiveSize() {
    return (AnyCodewords() || AnyCryptograms()) && !IsTall() ? kKeyboardSize : kFullSize;
}

// Greys by halving the alpha of the button and its coin as well as disabling it. The icon and the
// price text keep their colour.
void SetRevealEnabled(bool enabled) {
    const Color colour = engine::kWhite.WithAlpha(enabled ? 1 : 0.5f);
    info.RevealALetterButton->SetDisabled(!enabled);
    info.RevealALetterButton->SetUpColour(colour);
    info.RevealCoinorAd->SetColour(colour);
}

// Three states share one label: free, advert and price. HintForAd is false while a reveal is free,
// so free wins and the frame is then the coin, hidden. Hiding is not undone here;
// SwitchOnRevealAletterButton unhides the whole button before it calls this.
void WriteRevealLabel() {
    const bool advert = HintForAd();
    NuiMultiPicture* picture = info.RevealCoinorAd;
    picture->SetTextureIndex(advert ? kPayWithAdvert : kPayWithCoins);
    // The coin returns to its own place and size once the advert is no longer offered.
    picture->SetLocalPositionX(advert ? -22 : ActiveSize().CoinPlace().x);
    // Works from the stored base scale, so repeated calls do not shrink the picture further. At
    // full size the coin is 0.6 and the advert 0.6 * 0.8 = 0.48.
    picture->SetScale(info.revealcoinoradscale * (advert ? 0.8f : 1));
    if (revealletterisfree) picture->SetHidden(true);
    info.RevealCoinText->SetText(revealletterisfree ? TextHandler::GetString("freemess")
                                 : advert           ? TextHandler::GetString("AdMess")
                                                    : std::to_string(getcostperreveal()));
}

void PlaceReveal(Vec2 place) {
    const Size& size = ActiveSize();
    info.RevealALetterButton->SetLocalPosition(place);
    info.RevealALetterButton->SetScale(hintbuttonsscale * size.factor);
    info.RevealIcon->SetScale(size.factor);
    // Must be set before WriteRevealLabel below, which multiplies it to scale the picture.
    info.revealcoinoradscale = size.CoinScale();
    info.RevealCoinorAd->SetLocalPosition(size.CoinPlace());
    info.RevealCoinText->SetScale(size.priceScale);
    // Clears any grey left by an earlier layout, so a caller that wants the button grey must call
    // GreyRevealButton after this.
    SetRevealEnabled(true);
    WriteRevealLabel();
}

// The place is the reveal button's; the other mirrors it.
void PlacePair(Vec2 place) {
    // Overrides whatever place the caller asked for, which puts the bin button at (-65, -640) and
    // the reveal button at (65, -640).
    if (IsTall()) place = kTallPlace;
    const Size& size = ActiveSize();
    info.BinLettersButton->SetLocalPosition(-place.x, place.y);
    info.BinLettersButton->SetScale(hintbuttonsscale * size.factor);
    info.BinIcon->SetScale(size.factor);
    info.BinCoin->SetScale(size.CoinScale());
    info.BinCoin->SetLocalPosition(size.CoinPlace());
    info.BinCoinText->SetScale(size.priceScale);
    info.BinCoinText->SetLocalPosition(size.binPrice);
    PlaceReveal(place);
    UpdateHintPrices();
}

void PlaceBesidePool(float x) {
    PlacePair({x, ByScreen(-446, -476, -476)});
}

void PlaceBesideKeyboard() {
    PlacePair({292, -430});
}

// Whether an advert can be offered depends on coins and on one being available, and both may
// change without the label being rewritten. The hidden check matters because
// SwitchOnRevealAletterButton would otherwise bring back a button that was hidden during the wait.
engine::Routine RefreshLabelLater() {
    co_await engine::WaitSeconds(kLabelRefreshSeconds);
    if (!info.RevealALetterButton->hidden()) SwitchOnRevealAletterButton();
}

void CreateMainButtons(const Nui::Builder& ui) {
    const auto button = [&](std::string_view id, float x, void (*onTap)()) {
        return ui.Button({.id = id,
                          .at = {x, -446},
                          .frame = "Button Pulse.png",
                          .scale = hintbuttonsscale,
                          .downColour = Nui::kFadedWhite,
                          .upTouchOffset = -16,
                          .onTap = onTap});
    };
    const Size& size = kFullSize;

    // The positions given here are provisional, since the layouts move both buttons. The bin price
    // has no text until UpdateHintPrices writes it.
    info.BinLettersButton = button("BinLettersButton", -278, Titles::BinButtonPressed);
    const Nui::Builder bin = ui.Under(info.BinLettersButton);
    info.BinIcon = bin.Picture(
        {.id = "BinIcon", .at = {0, 16}, .frame = "Icon_RemoveLetter.png", .colour = grid.iconscol});
    info.BinCoin = bin.Picture(
        {.id = "BinCoin", .at = size.CoinPlace(), .frame = kCoinFrame, .scale = size.CoinScale()});
    info.BinCoinText = bin.Text({.id = "BinCoinText",
                                 .at = size.binPrice,
                                 .scale = size.priceScale,
                                 .colour = grid.hudtextcol,
                                 .anchor = Nui::HorizontalAnchor::Left});

    info.RevealALetterButton = button("RevealALetterButton", 278, Titles::RevealButtonPressed);
    const Nui::Builder reveal = ui.Under(info.RevealALetterButton);
    info.RevealIcon = reveal.Picture(
        {.id = "RevealIcon", .at = {0, 16}, .frame = "Icon_AddLetters.png", .colour = grid.iconscol});
    info.revealcoinoradscale = size.CoinScale();
    info.RevealCoinorAd = reveal.MultiPicture({.id = "RevealCoinorAd",
                                               .at = size.CoinPlace(),
                                               .frames = {kCoinFrame, "Icon_WatchAd.png"},
                                               .scale = size.CoinScale()});
    info.RevealCoinText = reveal.Text({.id = "RevealCoinText",
                                       .at = size.revealPrice,
                                       .text = std::to_string(getcostperreveal()),
                                       .scale = size.priceScale,
                                       .colour = grid.hudtextcol});
}

void CreateCrypticButtons(const Nui::Builder& ui) {
    // Returns the button, icon, coin and price in that order, and each std::tie below must list
    // its targets in the same order. Icon and coin are both NuiPicture pointers, so swapping them
    // would still compile.
    const auto create = [&](std::string_view id, float x, std::string_view icon, float margin,
                            void (*onTap)()) {
        NuiButton* button = ui.Button({.id = id,
                                       .at = {x, -446},
                                       .frame = "Button Cyptic PowerUp.png",
                                       .scale = {1, 0.945f},
                                       .downColour = Nui::kFadedWhite,
                                       .upTouchOffset = margin,
                                       .onTap = onTap});
        const Nui::Builder face = ui.Under(button);
        return std::tuple{
            button, face.Picture({.at = {0, 28}, .frame = icon, .scale = 0.8f, .colour = grid.iconscol}),
            face.Picture({.at = {0, -14}, .frame = kCoinFrame, .scale = 0.475f}),
            face.Text({.at = {0, -28}, .scale = 0.35f, .colour = grid.hudtextcol})};
    };
    std::tie(info.CrypticBinLettersButton, info.CrypticBinIcon, info.CrypticBinCoin,
             info.CrypticBinCoinText) =
        create("CrypticBinLettersButton", 220, "Icon_RemoveLetter.png", -16, Titles::BinButtonPressed);
    std::tie(info.CrypticRevealALetterButton, info.CrypticRevealIcon, info.CrypticRevealCoin,
             info.CrypticRevealCoinText) = create("CrypticRevealALetterButton", 298, "Icon_AddLetters.png", 0,
                                                  Titles::CrypticRevealButtonPressed);
    std::tie(info.CrypticAlternateClueButton, info.CrypticAlternateClueIcon, info.CrypticAlternateClueCoin,
             info.CrypticAlternateClueCoinText) =
        create("CrypticAlternateClueButton", -298, "Icon Simplify.png", 0, Titles::SimplifyButtonPressed);
    // Sits exactly where the price text is, at (0, -28), so ShowSimplifyPaid shows only one of the
    // two.
    info.CrypticAlternateClueCycle = ui.Picture({.id = "CrypticAlternateClueCycle",
                                                 .parent = info.CrypticAlternateClueButton,
                                                 .at = {0, -28},
                                                 .frame = "Icon Cycle.png",
                                                 .scale = 0.8f,
                                                 .colour = grid.iconscol});
}

}  // namespace

void CreateHintButtons() {
    const Nui::Builder ui = Grid::ScreenBuilder(10);
    CreateMainButtons(ui);
    CreateCrypticButtons(ui);
    // Comes last because it writes to texts of both the main and the cryptic buttons.
    UpdateHintPrices();
}

// Leaves RevealCoinText alone, as that label may read free or advert instead of a price;
// WriteRevealLabel owns it.
void UpdateHintPrices() {
    const std::string bin = std::to_string(getcostperbin());
    info.BinCoinText->SetText(bin);
    info.CrypticBinCoinText->SetText(bin);
    info.CrypticRevealCoinText->SetText(std::to_string(getcostperreveal()));
    info.CrypticAlternateClueCoinText->SetText(std::to_string(getcostpersimplify()));
}

// Meant to run once a frame, since the bounce fades by DeltaTime. Without a free reveal it puts
// the label back in its place, which also clears any tilt left from bouncing.
void BounceRevealLabel() {
    NuiText* label = info.RevealCoinText;
    if (!revealletterisfree) {
        label->SetLocalPosition(ActiveSize().revealPrice);
        label->SetLocalRotation(0);
        return;
    }
    const float time = engine::GameTime();
    float& bounce = revealletterisfreebouncetime;
    // Centred at x = 0, because the coin is hidden while the reveal is free. The max cuts off the
    // downward half of the wave, so at a bounce of 1 the label hops between -18 and -13.
    label->SetLocalPosition(0, std::max(0.f, 5 * std::sin(10 * time)) * bounce - 18);
    label->SetLocalRotation(4 * std::sin(8 * time) * bounce);
    // Drops by a third each second, so a bounce of 1 dies out in three seconds.
    bounce = std::max(0.f, bounce - engine::DeltaTime() / 3);
}

void SwitchOnRevealAletterButton() {
    info.RevealALetterButton->SetHiddenRecursive(false);
    WriteRevealLabel();
}

bool HintForAd() {
    return !revealletterisfree && popup.showncoinstorefromhint && Coins < getcostperreveal() &&
           Ads::instance->IsAnInterstitialAdAvailable();
}

void DealWithFreeRevealHintAfterUsingIt() {
    // The exchange clears the flag before the label is rewritten, so the label no longer reads as
    // free.
    if (std::exchange(revealletterisfree, false)) SwitchOnRevealAletterButton();
    Example::StartRoutine(RefreshLabelLater());
}

void GreyRevealButton() {
    SetRevealEnabled(false);
}

void ShowSimplifyPaid(bool paid) {
    // Does nothing on a hidden button, so it has to be called after the button is shown; otherwise
    // unhiding a child could reveal part of it.
    if (!info.CrypticAlternateClueButton || info.CrypticAlternateClueButton->hidden()) return;
    Nui::SetHidden({info.CrypticAlternateClueCoin, info.CrypticAlternateClueCoinText}, paid);
    info.CrypticAlternateClueCycle->SetHidden(!paid);
}

void SetupButtonsForCrosswords() {
    PlaceBesidePool(278);
}

void SetupButtonsForWordSlide() {
    PlaceBesidePool(214);
    // A reveal acts on the highlighted cell, so the button is greyed when that cell is not open to
    // one.
    if (!Grid::IsOpenWordSlideCell(grid.starthighlightedLetter, packState.puzzleplaying)) GreyRevealButton();
}

void SetupButtonsForQuotefalls() {
    PlaceBesidePool(214);
    // Answer squares are numbered from kQuotefallCells on, so that square is cell 0 and the next
    // is cell 1.
    const int cell = grid.starthighlightedLetter - Grid::kQuotefallCells;
    if (GetQuotefallsGeneralSolvedLettersLockedStatus(playState.validGrids[0], cell, packState.puzzleplaying))
        GreyRevealButton();
}

void SetupButtonsForCodewords() {
    PlaceBesideKeyboard();
    const Packs pack = packState.puzzleplaying;
    // With wrong codes already marked there is nothing more for the check to tell, so its button
    // goes.
    if (Titles::AnyCodeMarkedWrong(pack)) info.BinLettersButton->SetHiddenRecursive(true);
    const int square = grid.starthighlightedLetter;
    // The kNoSquare test must come first, as there is no code to look up without a highlighted
    // square.
    if (square != Grid::kNoSquare && Titles::IsCodeSolved(Grid::CodeOfSquare(square), pack))
        GreyRevealButton();
}

void SetupButtonsForCryptograms() {
    PlaceBesideKeyboard();
    const int cell = Grid::CryptogramCellOfSquare(grid.starthighlightedLetter);
    if (GetCryptogramsGeneralSolvedLettersLockedStatus(playState.validGrids[0], cell,
                                                       packState.puzzleplaying))
        GreyRevealButton();
}

// This kind has no letters to bin, so only the reveal button is placed and toggleButton takes the
// other spot.
void SetupButtonsForSevenWords() {
    PlaceReveal(ByScreen(Vec2(140, -430), Vec2(110, -460), Vec2(0, -470)));
    grid.toggleButton->SetLocalPosition(ByScreen(Vec2(-140, -430), Vec2(-110, -460), Vec2(0, -600)));
    // With no word left to hint, the reveal button goes and the toggle moves to the middle,
    // keeping its height.
    if (Grid::FirstSevenWordToHint() != -1) return;
    info.RevealALetterButton->SetHiddenRecursive(true);
    grid.toggleButton->SetLocalPositionX(0);
}

}  // namespace Info

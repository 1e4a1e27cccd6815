// The coin page and the token page. Packs for which a page has no box are not shown.
#include <fmt/format.h>

#include <algorithm>

#include "game/example.h"
#include "play/info.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "popups/store/shelf.h"
#include "progress/adverts.h"
#include "progress/remote_config.h"

namespace Popup {
namespace {

using enum Example::flurryEvent;

// The cheapest packs take no part in sales and offers.
constexpr int kUnpromotedTier = 1;

// An odd number of packs puts the first alone on top.
Vec2 BoxPosition(int pack, int packCount) {
    // Three packs fill the pyramid and four the square. One pack stands alone at the top, and two
    // take the square's upper row. The pack must be below packCount, and packCount at most 4,
    // which OpenShelf ensures by capping it at the shelf's boxes.
    constexpr Vec2 pyramid[] = {{0, 112}, {-150, -138}, {150, -138}};
    constexpr Vec2 square[] = {{-150, 112}, {150, 112}, {-150, -138}, {150, -138}};
    return packCount % 2 == 1 ? pyramid[pack] : square[pack];
}

void FillAmounts(const Shelf& shelf, int pack) {
    const Exchange::exchangeData& data = Exchange::m_component->Pack(shelf.type, pack);
    // Packs count from 0 on each shelf, while boxes are numbered across both. Token pack 1 is
    // therefore box 3 + 1 = 4.
    const int box = shelf.firstBox + pack;
    const auto amountText = [&](int amount) { return fmt::format("{} {}", amount, Text(shelf.unit)); };
    const int total = data.baseamount + data.extrafree;
    const bool hasExtra = data.extrafree > 0;
    const bool promoted = shelf.RunningPromotion().has_value();
    // A running promotion changes the button's wording for all packs, but the cheapest tier gets
    // no bonus amount and no second stroke.
    const bool hasBonus = promoted && shelf.Tier(pack) != kUnpromotedTier;

    popup.storeboxtitleText[box]->SetText(Text(data.name));
    // A lone base amount is centred. With an extra it moves to -66, beside the total at 66.
    ShowText(popup.storeboxline1Text[box], amountText(data.baseamount), {.x = hasExtra ? -66 : 0});
    popup.storeboxline2Text[box]->SetText(hasExtra ? amountText(total) : "");
    popup.strikethrough[box]->SetHidden(!hasExtra);
    popup.strikethrough2[box]->SetHidden(!hasBonus);
    // This stroke cancels the amount that the bonus replaces: the total at 66, or the centred base
    // amount when there is no extra. With base 100, extra 20 and a bonus, both 100 and 120 are
    // struck out and the button shows the full amount.
    popup.strikethrough2[box]->SetLocalPositionX(hasExtra ? 66 : 0);
    const int amountNow = hasBonus ? shelf.FullAmount(pack) : total;
    popup.storebuybuttonText[box]->SetText(promoted ? amountText(amountNow) + " " + PriceLabel()
                                                    : PriceLabel());
}

// Badges are indexed by pack and not by box, so both pages share the same ones.
void ShowBadge(const Shelf& shelf, int pack, Vec2 boxAt) {
    const int tier = shelf.Tier(pack);
    const bool coins = shelf.type == Exchange::Buy_Coins;
    const Vec2 beside = boxAt - Vec2(240, 0);
    const Vec2 onBox = boxAt - Vec2(90, 0);
    // A promotion outranks the best-value badge. The cheapest tier drops through to the next test,
    // which it fails too, so it has no badge. For a box at x 0 the badge stands at -240 or -90.
    if (const auto promotion = shelf.RunningPromotion(); promotion && tier != kUnpromotedTier)
        ShowPromotionBadge(pack, *promotion, coins && tier == 10 ? beside : onBox);
    else if (tier == (PlayerProgress::UltraStore ? 20 : 10))
        ShowPromotionBadge(pack, Promotion::BestValue, coins ? beside : onBox);
}

void OpenShelf(const Shelf& shelf, Example::flurryEvent event) {
    Example::setUpFlurryAnalyticsEvent(event);
    TurnOffEverything();
    ShowBackButtonUnlessAtBottom();
    ShowTitle(shelf.unit);
    if (!PlayerProgress::NoAdverts) {
        Place(popup.popupTitle, {.y = 354});
        Show(popup.popupsubTitle);
    }
    // Capping at the shelf's boxes keeps a long coin list from running into the token boxes: 5
    // coin packs would still fill only boxes 0 to 2.
    const int packCount = std::min(*shelf.packCount, shelf.boxCount);
    for (int pack = 0; pack < packCount; ++pack) {
        const Vec2 at = BoxPosition(pack, packCount);
        Show(popup.storeboxButton[shelf.firstBox + pack], {.x = at.x, .y = at.y});
        FillAmounts(shelf, pack);
        ShowBadge(shelf, pack, at);
    }
}

void OpenCoins() {
    OpenShelf(CoinShelf(), FE_COINS_MENU_CLICKED);
    // Comes after OpenShelf, which calls TurnOffEverything before it draws.
    ShowFreeCoinsOffer();
}

void PressOnCoins(int number) {
    // The pack boxes send 0 to 2 here and are ignored, as packs are only on show.
    if (number == FreeVideoButton) WatchFreeCoinsVideo();
}

void CloseCoins() {
    if (!info.RevealALetterButton->hidden()) Info::SwitchOnRevealAletterButton();
    DefaultClose();
}

void OpenTokens() {
    OpenShelf(TokenShelf(), FE_TOKENS_MENU_CLICKED);
    ShowFreeTokensOffers();
}

void PressOnTokens(int number) {
    if (number == FreeVideoButton) WatchFreeTokensVideo();
    if (number == OfferwallButton) Popup2::ProcessTapjoyFreeTokensPressed();
}

}  // namespace

// The coin page has its own close because it may have to switch the reveal-a-letter button on
// again. The token page leaves that member at its default.
const Page coinStorePage{.start = RootPage,
                         .open = OpenCoins,
                         .step = StepFreeCoinsOffer,
                         .button = PressOnCoins,
                         .close = CloseCoins};
const Page tokenStorePage{
    .start = RootPage, .open = OpenTokens, .step = StepFreeTokensOffers, .button = PressOnTokens};

}  // namespace Popup

/*
 * Builds the whole page in the constructor, sized to the number of offers, and shows it. Each row
 * switches itself from a read button to the tip's text when clicked, then reports its index
 * through `take`. The page keeps no balance and saves nothing; that is left to the callbacks.
 */
#include "platform/local/offerwall_page.h"

#include <fmt/core.h>

#include "engine/ui/look.h"

namespace platform {
namespace {

using namespace engine::ui;

constexpr int PageOrder = 200;
constexpr float HeadHeight = 170;
constexpr float FootHeight = 80;
constexpr engine::Vec2 OfferSize{590, 210};
constexpr float OfferGap = 14;

}  // namespace

OfferwallPage::OfferwallPage(const std::vector<Offer>& offers, std::function<void(int)> onTake,
                             std::function<void()> onClose)
    : canvas({.order = PageOrder}), take(std::move(onTake)) {
    // Counts a gap after every offer, the last included: three offers need 3 * (210 + 14) = 672,
    // which makes a dialog 170 + 672 + 80 = 922 high.
    const float listHeight = static_cast<float>(offers.size()) * (OfferSize.y + OfferGap);
    Image& panel = AddDialog(canvas, {660, HeadHeight + listHeight + FootHeight});
    panel.Add<Text>(TopStrip(34, 64, 100), "Free tokens", kTitleStyle);
    panel.Add<Text>(TopStrip(104, 44, 40), "Read today's tips to earn tokens.", kBodyStyle);
    panel.Add<Text>(BottomStrip(32, 36, 40), "Stand-in offers. There are more tomorrow.", kNoteStyle);
    // The close button gets a copy, because the original is moved into onBack further down.
    AddCloseButton(panel, onClose);

    auto& list = panel.Add<GridLayout>(TopStrip(HeadHeight, listHeight));
    list.cellSize = OfferSize;
    list.spacing = {0, OfferGap};
    for (std::size_t index = 0; index < offers.size(); ++index)
        AddOffer(list, offers[index], static_cast<int>(index));

    canvas.onBack.Subscribe(std::move(onClose));
    canvas.SetActive(true);
}

void OfferwallPage::AddOffer(Element& list, const Offer& offer, int index) {
    Image& row = AddPanel(list, {}, kTile);
    row.cornerSize = 28;
    row.Add<Text>(TopStrip(16, 46, 26), offer.tip.title, TextStyle{32, kInk, Align::Start});
    auto& tip =
        row.Add<Text>(Inset(26, 64, 26, 16), offer.tip.text, TextStyle{28, kInk, Align::Start, Align::Start});
    auto& earned = row.Add<Text>(TopStrip(16, 46, 26), fmt::format("+{} earned", offer.tokens),
                                 TextStyle{26, kAccent, Align::End});
    Button& read = AddButton(
        row, BottomStrip(34, 88, 110), fmt::format("offer{}", index + 1),
        fmt::format("Read for {} {}", offer.tokens, offer.tokens == 1 ? "token" : "tokens"), {}, kGo);

    // The tip and the button share the lower part of the row, so just one of them is active at a
    // time. The references are to elements in the canvas, not to locals, and so hold after this
    // method returns.
    const auto setTaken = [&tip, &earned, &read](bool taken) {
        tip.active = earned.active = taken;
        read.active = !taken;
    };
    setTaken(offer.taken);
    read.onClick.Subscribe([this, setTaken, index] {
        // Hides the button before the callback runs, so that an offer is reported once.
        setTaken(true);
        take(index);
    });
}

}  // namespace platform

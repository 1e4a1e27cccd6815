#include "platform/local/advert_cards.h"

#include <fmt/core.h>

#include "engine/ui/look.h"

namespace platform {
namespace {

using namespace engine::ui;

constexpr int FullScreenOrder = 300;
constexpr const char* StandInLabel = "Stand-in advert";

// Spells a short word in letter tiles.
void AddTiles(Element& parent, const Layout& where, std::string_view word, float tileSize) {
    auto& row = parent.Add<GridLayout>(where);
    row.cellSize = engine::Vec2(tileSize);
    row.spacing = {tileSize / 10, 0};
    // One column per letter keeps the word on a single row. "TIP" at size 104 is 3 x 104 plus two
    // gaps of 10.4, or 332.8 wide.
    row.columns = static_cast<int>(word.size());
    for (const char letter : word) {
        Image& tile = AddPanel(row, {}, kAccent);
        tile.cornerSize = tileSize / 3;
        tile.Add<Text>(Fill(), std::string(1, letter),
                       TextStyle{.fontSize = tileSize * 0.62f, .colour = engine::kWhite});
    }
}

}  // namespace

FullScreenCard::FullScreenCard(const Tip& tip, std::function<void()> onClose)
    : canvas({.order = FullScreenOrder}) {
    Image& panel = AddDialog(canvas, {620, 760});
    panel.Add<Text>(TopStrip(34, 36, 100), StandInLabel, kNoteStyle);
    AddTiles(panel, TopStrip(110, 104), "TIP", 104);
    panel.Add<Text>(TopStrip(244, 70, 40), tip.title, kTitleStyle);
    panel.Add<Text>(Inset(56, 326, 56, 180), tip.text, kBodyStyle);
    leave = &AddButton(panel, BottomStrip(52, 96, 130), "continue", "Continue", onClose, kGo);
    cross = &AddCloseButton(panel, onClose);
    // The back action obeys the same rule as the cross, tested at the moment it is used. The
    // handler keeps `this`, so the card must not be moved in memory while the canvas can call it.
    canvas.onBack.Subscribe([this, onClose] {
        if (cross->active) onClose();
    });
    canvas.SetActive(true);
}

// Locks or frees every way out together: 5 shows "Reward in 5" with the cross gone and the button
// dead, and 0 or less shows "Collect reward" with both usable.
void FullScreenCard::SetCountdown(int secondsLeft) {
    const bool earned = secondsLeft <= 0;
    cross->active = earned;
    leave->interactable = earned;
    leave->label->text = earned ? "Collect reward" : fmt::format("Reward in {}", secondsLeft);
}

void BuildBannerCard(Element& frame, const Tip& tip) {
    Image& card = AddPanel(frame, Fill(2));
    card.cornerSize = 14;
    card.Add<Text>(TopStrip(4, 15, 12), fmt::format("{} - {}", StandInLabel, tip.title),
                   TextStyle{.fontSize = 11, .colour = kFaintInk});
    // Uses the tip's brief wording, where the larger cards show its full text.
    card.Add<Text>(Inset(12, 18, 12, 5), tip.brief, TextStyle{.fontSize = 16, .colour = kInk});
}

void BuildRectangleCard(Element& frame, const Tip& tip) {
    Image& card = AddPanel(frame, Fill());
    card.cornerSize = 22;
    card.Add<Text>(TopStrip(10, 18), StandInLabel, TextStyle{.fontSize = 12, .colour = kFaintInk});
    AddTiles(card, TopStrip(36, 40), "TIP", 40);
    card.Add<Text>(TopStrip(84, 34, 16), tip.title, TextStyle{.fontSize = 24, .colour = kInk});
    card.Add<Text>(Inset(20, 120, 20, 18), tip.text, TextStyle{.fontSize = 16, .colour = kInk});
}

}  // namespace platform

/*
 * Creates the streak page's controls, stores them in popup and lays out the big count.
 * BuildStreakPanel makes daysbox first, because the flames, digits, week strip and prize box hang
 * on it; the corner save button and its explanation do not, so ResetStreakPanel hides them by
 * name. The page later ticks, moves and hides the controls through the same pointers.
 * SortBigStreakNumber needs the digit pictures to exist already.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/clock.h"
#include "frontend/panels/streak_promo.h"
#include "game/example.h"
#include "popups/popup.h"

namespace Popup {
namespace {

constexpr float kSlotY = 112;

// Slots are 72 apart and centred on 0: slot 0 is at -216, slot 3 at 0 and slot 6 at 216.
float SlotX(int slot) {
    return 72.f * slot - 216;
}

void BuildCount(const Nui::Builder& ui) {
    std::vector<std::string> flames, digits;
    for (int i = 1; i <= 8; ++i) flames.push_back(fmt::format("Fire {:02}.png", i));
    // Frame i must be the picture of digit i, because SortBigStreakNumber passes the digit itself
    // as the texture index.
    for (int i = 0; i <= 9; ++i) digits.push_back(fmt::format("Streak Number {}.png", i));

    popup.streakflame2 = ui.MultiPicture(
        {.id = "streakflame2", .at = {0, 430}, .frames = flames, .scale = {-0.9f, 0.9f}, .depth = 4});
    popup.streakflame = ui.MultiPicture({.id = "streakflame", .at = {0, 430}, .frames = flames, .depth = 4});
    // The three digits start on the same spot; SortBigStreakNumber spreads them out.
    const auto digit = [&](std::string_view id) {
        return ui.MultiPicture({.id = id, .at = {0, 370}, .frames = digits});
    };
    popup.StreakBigNumberHundreds = digit("StreakBigNumberHundreds");
    popup.StreakBigNumberTens = digit("StreakBigNumberTens");
    popup.StreakBigNumberUnits = digit("StreakBigNumberUnits");
}

void BuildWeek(const Nui::Builder& ui) {
    for (int slot = 0; slot < 7; ++slot) {
        const std::string number = std::to_string(slot);
        const Vec2 at{SlotX(slot), kSlotY};
        popup.daystext[slot] = ui.Text({.id = "daystext" + number,
                                        .at = {at.x, 60},
                                        .scale = 0.5f,
                                        .colour = Color::FromBytes(250, 203, 73)});
        // Circle and tick share one spot, and the page shows at most one of them. The circle's 0.4
        // is also kEmptyScale in the page, so change both together.
        popup.daysempty[slot] =
            ui.Picture({.id = "daysempty" + number, .at = at, .frame = "Slider_Button.png", .scale = 0.4f});
        popup.daysticks[slot] =
            ui.Picture({.id = "daysticks" + number, .at = at, .frame = "Streak Icon Tick.png"});
    }
    // The page later changes only its x, to the slot where a save was used, so the height set here
    // stays.
    popup.daysstreaksave =
        ui.Picture({.id = "daysstreaksave", .at = {SlotX(0), kSlotY}, .frame = "Streak Icon.png"});
    popup.daysrewardgraphic =
        ui.Picture({.id = "daysrewardgraphic", .at = {SlotX(6), kSlotY}, .frame = "Streak Icon Prize.png"});
}

// On the top layers, so that it covers the page's texts too.
void BuildSaveExplanation() {
    const Nui::Builder ui = Ui().On(example.popupTrophyRenderer, example.trophyFontRenderer).AtDepth(2);
    NuiMultiPicture* box =
        ui.MultiPicture({.id = "StreakSaveExplainPopup", .at = {0, -50}, .frames = {"Mode Popup Info.png"}});
    popup.StreakSaveExplainPopup = box;
    popup.StreakSaveExplainPopupText = ui.FlowingText({.id = "StreakSaveExplainPopupText",
                                                       .parent = box,
                                                       .at = {0, 50},
                                                       .text = Text("streaksaveexplainmess"),
                                                       .width = 270,
                                                       .scale = 0.375f,
                                                       .lineSpacing = 0.8f});
    popup.StreakSaveExplainPopupXButton = ui.Button({.id = "StreakSaveExplainPopupXButton",
                                                     .parent = box,
                                                     .at = {166, 8},
                                                     .frame = "Mode Popup Locked Close.png",
                                                     .downColour = Nui::kPaleGrey,
                                                     .onTap = [box] { Hide({box}); }});
}

}  // namespace

void BuildStreakPanel() {
    popup.daysbox = Ui().Container({.id = "daysbox", .at = {0, -260}});
    popup.ownstreaksavepicture = Ui().Button({.id = "ownstreaksavepicture",
                                              .at = {-186, 104},
                                              .frame = "Streak Icon.png",
                                              .downColour = Nui::kPaleGrey,
                                              .depth = 3,
                                              .onTap = [] { Show(popup.StreakSaveExplainPopup); }});

    const Nui::Builder ui = Ui().Under(popup.daysbox).AtDepth(3);
    BuildCount(ui);
    BuildWeek(ui);
    BuildSaveExplanation();
    popup.streaksaveusedbox = ui.Picture(
        {.id = "streaksaveusedbox", .at = {0, 58}, .frame = "Button_PuzzleSection.png", .scale = 0.8f});
    popup.streaksaveusedtext = ui.Text({.id = "streaksaveusedtext",
                                        .parent = popup.streaksaveusedbox,
                                        .at = {0, 20},
                                        .text = Text("streaksaveusedMess"),
                                        .scale = 0.4f,
                                        .colour = textblue});
    BuildPrizeBox();
}

void ResetStreakPanel() {
    Hide({popup.StreakSaveExplainPopup, popup.daysbox, popup.ownstreaksavepicture});
}

// Counts outside 0 to 999 are clamped, and leading zeros are hidden, though 0 itself still shows
// one digit. The shown digits are centred on 0 by their own widths: for 57, if both pictures were
// 250 wide, each would take 94, x would start at -94, and the tens and units would land at -47 and
// 47.
void SortBigStreakNumber(int ssk) {
    struct Size {
        float scale;
        // Of a digit whose picture is 250 wide.
        float spacing;
    };
    // By the number of digits.
    constexpr Size kSizes[] = {{1, 0}, {0.8f, 94}, {0.6f, 74}};

    const int count = std::clamp(ssk, 0, 999);
    const std::array digits{count / 100, count / 10 % 10, count % 10};
    const std::array pictures{popup.StreakBigNumberHundreds, popup.StreakBigNumberTens,
                              popup.StreakBigNumberUnits};
    const int first = count > 99 ? 0 : count > 9 ? 1 : 2;
    // first is 0, 1 or 2 for three, two or one digits, so 2 - first picks the matching entry. A
    // single digit has spacing 0 and stays at x 0.
    const Size size = kSizes[2 - first];
    const auto width = [&](int place) {
        return FrontEnd::streaknumberwidth[digits[place]] * size.spacing / 250;
    };

    float x = 0;
    // x starts at the number's left edge, half the total width left of 0, and then moves on by a
    // full width per digit.
    for (int place = first; place < 3; ++place) x -= width(place) / 2;
    for (int place = 0; place < 3; ++place) {
        pictures[place]->SetTextureIndex(digits[place]);
        pictures[place]->SetHidden(place < first);
        // A hidden place is not moved, so its start field below takes whatever x it had before.
        if (place < first) continue;
        Place(pictures[place], {.x = x + width(place) / 2, .scale = size.scale});
        x += width(place);
    }
    popup.hundredsstartX = pictures[0]->localPositionX();
    popup.tensstartX = pictures[1]->localPositionX();
    popup.unitsstartX = pictures[2]->localPositionX();
}

int GetDayOfWeek() {
    return engine::Now().weekdayFromMonday();
}

}  // namespace Popup

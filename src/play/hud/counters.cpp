/*
 * Builds the coin, token and progress texts and keeps them up to date. The UpDate methods write a
 * text when its value changes hands, while UpdateCounters and AnimateVCText do their work a frame
 * at a time. The coin text shows coinsshowing, which climbs towards Coins, and the reward beside
 * it lasts until lastCoinsRewardshowtime runs out.
 */
#include "play/hud/counters.h"

#include <fmt/core.h>

#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace Info {
namespace {

using namespace PlayerProgress;

// A larger gap is not counted through.
constexpr int kLongestCount = 100;
constexpr int kFewCoins = 99;

// One second in every four.
bool IsWarningTime() {
    // The cycle is 128 steps at 32 a second, so 4 seconds, and the first 32 steps warn. The 16
    // added centres the warning on multiples of 4: it runs from about 3.5 to 4.5 seconds.
    return (engine::ToInt(engine::GameTime() * 32) + 16) % 128 < 32;
}

}  // namespace

void CreateCounters() {
    const Nui::Builder ui = Grid::ScreenBuilder(10);
    info.vcText = ui.Text({.id = "vcText", .at = {-252, 449}, .text = "4321", .scale = 0.39f});
    info.vcText2 = ui.Text({.id = "vcText2",
                            .at = {-224, 466},
                            .text = "+123",
                            .scale = 0.3f,
                            .anchor = Nui::HorizontalAnchor::Left});
    info.tokensText = ui.Text({.id = "tokensText", .at = {-84, 415}, .text = "0", .scale = 0.39f});
    info.progressText = ui.Text({.id = "progressText",
                                 .at = {84, 514},
                                 .text = "1234/5000",
                                 .scale = 0.39f,
                                 .colour = grid.hudtextcol});
}

void UpdateCounters() {
    const auto colour = [](bool low) { return low && IsWarningTime() ? Grid::FlashGrey() : grid.hudtextcol; };
    info.tokensText->SetColour(colour(Tokens <= 0));
    info.vcText->SetColour(colour(Coins <= kFewCoins));
    info.vcText2->SetColour(grid.hudtextcol);
    // Repeated on each call, so anything that hid part of the bar is overruled as long as this
    // runs.
    Nui::SetHidden({grid.HudBar, grid.Coinsbackground, grid.Tokensbackground, info.vcText, info.tokensText,
                    info.progressText},
                   false);
}

void UpDateVCText() {
    // The texts are made together in CreateCounters, so testing one is enough.
    if (!info.vcText) return;
    info.vcText->SetText(std::to_string(coinsshowing));
    // Only a reward still being shown has its amount beside the coins: a payment made while a popup holds
    // the bar still would otherwise bring back the last reward, or "+0".
    if (lastCoinsRewardshowtime <= 0) {
        info.vcText2->SetText("");
    } else {
        // The stored reward is halved for the label while the doubler is on: 50 reads "+25x2".
        info.vcText2->SetText(CoinDoubler == 1 ? fmt::format("+{}x2", lastCoinsReward / 2)
                                               : fmt::format("+{}", lastCoinsReward));
    }
    info.tokensText->SetText(std::to_string(Tokens));
}

void UpDateTokenText() {
    if (!info.tokensText) return;
    std::string text = std::to_string(Tokens);
    // At the cap or above no countdown is added. Below it, TokenTime is compared with the second
    // of the day, so both are on the same scale.
    if (Tokens < MaxRegenTokens)
        text += fmt::format(" ({})", makeasmalltimestring(TokenTime - SecondOfToday()));
    info.tokensText->SetText(text);
}

void UpDateProgressText() {
    if (!info.progressText) return;
    const int section = playState.validGrids[0];
    const bool replay = playState.TTStatus == ReplayStatus::Playing;
    // A replay counts the words of its own section in both figures; otherwise both figures are for
    // the whole pack.
    const int found = replay ? CalculateNumWordsFoundFromPnum(section) : NumberOfWordsFound;
    const int total =
        replay ? TextDataCreator::getNumWords(section) : TextDataCreator::getWholeNumberOfWords();
    info.progressText->SetText(fmt::format("{}/{}", found, total));
}

void AnimateVCText() {
    if (!popup.doingPopup && !popup.doingQuestPopup && !tutorials.doingTutorial) {
        if (coinsshowing < Coins) ++coinsshowing;
        // Tested after the step of one: a gap of 101 has become 100 and jumps to the end, while a
        // gap of 100 has become 99 and is counted through, one coin a frame. A coinsshowing above
        // Coins is left as it is.
        if (Coins - coinsshowing >= kLongestCount) coinsshowing = Coins;
        info.vcText->SetText(std::to_string(coinsshowing));
        // Runs down inside the condition, so a reward is not used up behind a popup or a tip.
        lastCoinsRewardshowtime -= engine::DeltaTime();
    }
    if (lastCoinsRewardshowtime >= 0) return;
    info.vcText2->SetText("");
    // Zero is what UpDateVCText takes for a reward that is over, and resetting to it keeps the
    // time from sinking further below.
    lastCoinsRewardshowtime = 0;
}

}  // namespace Info

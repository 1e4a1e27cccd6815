#include "engine/ui/save_notice.h"

#include "engine/ui/look.h"

namespace engine::ui {
namespace {

// Above the pages of the game, below the engine's own notices, which are modal.
constexpr int kAboveThePages = 9'000;
// In the band above the bar of buttons at the top of the game's screens, so that it hides little of the game.
constexpr float kTopGap = 4;
constexpr float kHeight = 64;
constexpr float kSideMargin = 16;
constexpr float kTextMargin = 6;
constexpr TextStyle kMessageStyle{.fontSize = 24, .colour = kWhite};
constexpr Color kWarning = Color::FromBytes(176, 48, 40);

SavingProblemWording& Wording() {
    static SavingProblemWording wording;
    return wording;
}

}  // namespace

void SetSavingProblemWording(SavingProblemWording wording) {
    Wording() = std::move(wording);
}

SaveNotice::SaveNotice() : canvas_({.order = kAboveThePages, .modal = false}) {
    Button& strip =
        AddButton(canvas_, TopStrip(kTopGap, kHeight, kSideMargin), "SaveNotice", "", {}, kWarning);
    message_ = strip.label;
    message_->layout = Fill(kTextMargin);
    message_->style = kMessageStyle;
}

void SaveNotice::Follow(prefs::SavingProblem problem) {
    if (problem == shown_) return;
    if (problem == prefs::SavingProblem::None) {
        canvas_.SetActive(false);
        shown_ = problem;
        return;
    }
    const auto words = Wording() ? Wording()(problem) : std::nullopt;
    if (!words) return;
    message_->text = *words;
    canvas_.SetActive(true);
    shown_ = problem;
}

}  // namespace engine::ui

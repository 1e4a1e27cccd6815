/*
 * Plays the game with random input drawn from a seed. Monkey repeats Mischief::Act until the given
 * number of frames has passed, and checks the player's balances after each action. Logged errors
 * need no check here, as the driver throws them out of the frame in which they occur. The choices
 * depend on the seed and on what the game shows, so a run repeats only if the game starts from the
 * same state.
 */
#include <fmt/core.h>

#include <random>

#include "drive/actions.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "game/android_quit.h"
#include "game/example.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "toolkit/live_controls.h"

namespace {

// It has its own generator, since the game reseeds the shared one.
class Mischief {
public:
    // The controls are listed once, so this must be built after the screens and the controls must
    // outlive it. Those without a touch box are dropped, since a tap cannot reach them.
    Mischief(Driver& game, int seed) : game_(game), random_(seed), controls_(Nui::LiveControls()) {
        std::erase_if(controls_, [](const NuiBaseControl* control) { return control->touchBoxes().empty(); });
    }

    void Act() {
        // The limits add up: rolls 750 to 829 make drags 8% of the actions, and the 133 rolls from
        // 867 on wait for 1 to 40 frames.
        const int roll = Below(1000);
        if (roll < 450) return game_.Tap(SomeButton());
        if (roll < 750) return game_.Tap(Anywhere());
        if (roll < 830) return DragSomewhere();
        if (roll < 850) return GoBack();
        if (roll < 855) return LoseFocusMidPress();
        // One frame of 0 to 4.999 seconds, as after a stall.
        if (roll < 865) return game_.Step(1, static_cast<float>(Below(5000)) / 1000);
        if (roll < 867) return JumpClock();
        game_.Step(1 + Below(40));
    }

private:
    // The limit must not be 0. The plain remainder keeps a seed's sequence the same everywhere,
    // which the standard library's distributions do not promise.
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    Vec2 Anywhere() {
        // Drawn in a statement of its own, because the language does not fix the order in which
        // arguments are evaluated, and a seed must give the same point each time.
        const int x = Below(engine::screen::Width());
        return Vec2(x, Below(engine::screen::Height()));
    }

    Vec2 SomeButton() {
        std::vector<Vec2> places;
        for (const auto& button : engine::ui::ShownButtons()) places.push_back(button.pixels.centre());
        for (const NuiBaseControl* control : controls_) {
            // While a modal page is shown, only its canvas buttons are candidates.
            if (control->touchable() && !engine::ui::IsModalShown() && Nui::IsOnScreen(*control)) {
                places.push_back(Nui::ScreenPosition(*control));
            }
        }
        // Falls back to a random point when nothing can be pressed, which also keeps Below from
        // getting a limit of 0.
        return places.empty() ? Anywhere() : places[Below(places.size())];
    }

    void DragSomewhere() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        game_.Drag(from, to, static_cast<float>(Below(30)) / 60);
    }

    // On the start menu the key would quit. The pause lets a pending screen switch or dismissal happen first.
    void GoBack() {
        game_.Step(3);
        const bool wouldQuit = example.newGameStatus == Screen::START_MENU ||
                               AndroidQuit::backStatus == AndroidQuit::BackAction::Quit;
        const bool popupTakesIt =
            popup.doingPopup && popup.popupStatus == Popup::popupstatus::WAITING_FOR_INPUT;
        // A key that would quit is still sent when a waiting popup or a modal page is there to
        // take it.
        if (!wouldQuit || popupTakesIt || engine::ui::IsModalShown()) game_.Back();
    }

    void LoseFocusMidPress() {
        // No release is queued: the focus goes while the finger is down, and stays away for 1 to
        // 10 frames.
        engine::input::QueuePress(0, SomeButton());
        game_.Step();
        game_.runtime().SetFocus(false);
        game_.Step(1 + Below(10));
        game_.runtime().SetFocus(true);
    }

    // Mostly forward, by up to three days.
    void JumpClock() { engine::SimulateWallClock(engine::Now().AddSeconds(Below(80 * 3600) - 8 * 3600)); }

    Driver& game_;
    std::mt19937 random_;
    std::vector<NuiBaseControl*> controls_;
};

}  // namespace

void Monkey(Driver& driver, int seed, int frames) {
    Mischief mischief(driver, seed);
    // The end is tested between actions, so the last one may run past it: a wait of 40 frames
    // begun with one frame left ends 39 late.
    for (const int end = engine::FrameCount() + frames; engine::FrameCount() < end;) {
        mischief.Act();
        // Checked after whole actions, so the frame in the message is the one in which the action
        // ended, not necessarily the one that spent too much.
        if (PlayerProgress::Coins < 0 || PlayerProgress::Tokens < 0) {
            throw DriveError(fmt::format("a balance went negative in frame {}", engine::FrameCount()));
        }
    }
}

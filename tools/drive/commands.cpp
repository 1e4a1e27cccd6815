// The script language: one command a line, '#' starts a comment. Positions are screenshot pixels, from the
// top-left corner. `restart` is handled by the program itself.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "data/event_state.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "drive/actions.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "engine/text.h"
#include "engine/ui/canvas.h"
#include "game/example.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/event_progress.h"
#include "progress/puzzle_status.h"
#include "progress/words.h"
#include "support/devpanel/open_page.h"
#include "toolkit/live_controls.h"

namespace {

// The words are views into the line given to Driver::Run and must not outlive it. `rest` is a copy
// of its own that keeps the blanks as written, for commands that take free text.
struct Arguments {
    std::vector<std::string_view> words;
    std::string rest;

    // The index is not checked here. Driver::Run has already compared the number of words for
    // commands with a fixed count, and the others must look for themselves.
    float Number(int index) const {
        const auto value = engine::ParseDouble(words[index]);
        if (!value) throw DriveError(fmt::format("\"{}\" is not a number", words[index]));
        return static_cast<float>(*value);
    }
    int Integer(int index) const {
        const auto value = engine::ParseInt(words[index]);
        if (!value) throw DriveError(fmt::format("\"{}\" is not a whole number", words[index]));
        return *value;
    }
    Vec2 Pixel(int index) const {
        // Scripts measure y from the top and the game from the bottom: on a screen 800 high, y 100
        // becomes 700.
        return {Number(index), static_cast<float>(engine::screen::Height()) - Number(index + 1)};
    }
};

using Args = const Arguments&;

// Over the single jigsaw and the three jigsaws together.
int CountPieces(bool (*counts)(piecestatus)) {
    const auto single = std::ranges::count_if(eventState.PieceStatus, counts);
    return static_cast<int>(single + std::ranges::count_if(eventState.ThreeJigsawPieceStatus, counts));
}

// With a number, stops after that many taps, so that a puzzle can be shown half done.
void SolveWithin(Driver& game, Args args) {
    if (args.words.empty()) return Solve(game);
    // The destructor sets tapsAllowed back to -1 however the function is left, so a DriveError
    // from Solve does not leave the limit on for later commands.
    struct Limit {
        Driver& game;
        ~Limit() { game.tapsAllowed = -1; }
    } limit{game};
    game.tapsAllowed = std::max(0, args.Integer(0));
    try {
        // Running out of taps is the expected end here, so just that exception is swallowed and
        // others reach the caller.
        Solve(game);
    } catch (const OutOfTaps&) {
    }
}

// Both `state` and `expect` read this list, so a key added here can be printed and tested alike.
// The keys are literals, which keeps the views valid after the return.
std::vector<std::pair<std::string_view, int>> GameState() {
    return {
        {"screen", static_cast<int>(example.gameStatus)},
        {"pack", ToInt(packState.puzzleplaying)},
        {"section", playState.validGrids[0]},
        {"popup", popup.doingPopup ? static_cast<int>(popup.popupID) : 0},
        {"coins", PlayerProgress::Coins},
        {"tokens", PlayerProgress::Tokens},
        {"wordsFound", PlayerProgress::NumberOfWordsFound},
        {"sectionsCompleted", PlayerProgress::GetNumberOfSectionsCompleted()},
        {"climberClue", PlayerProgress::CrosswordClimberClueOn},
        {"piecesWon", CountPieces([](piecestatus each) { return each != piecestatus::SWITCHED_OFF; })},
        {"piecesPlaced", CountPieces([](piecestatus each) { return each == piecestatus::LOCKED_ON_BOARD; })},
        {"jigsawRewardOwed", PlayerProgress::UnpaidJigsawReward},
    };
}

void PrintState(Driver&, Args) {
    std::string members;
    // Every member starts with a comma, and substr(1) below drops the first one. The doubled
    // braces in the format print as single ones.
    for (const auto& [key, value] : GameState()) members += fmt::format(",\"{}\":{}", key, value);
    fmt::print("{{{}}}\n", members.substr(1));
}

void Expect(Driver&, Args args) {
    for (const auto& [key, value] : GameState()) {
        if (key != args.words[0]) continue;
        // The expected number is parsed only once the key has matched, so an unknown key is
        // reported before a bad number.
        if (value != args.Integer(1))
            throw DriveError(fmt::format("{} is {}, not {}", key, value, args.words[1]));
        return;
    }
    throw DriveError(fmt::format("the state has no key \"{}\"", args.words[0]));
}

void PrintControls(Driver&, Args) {
    const auto print = [](std::string_view id, Vec2 pixel) {
        // Turns y back to counting from the top, so that the printed numbers can be passed to
        // `tap` as they are.
        fmt::print("{} {:.0f} {:.0f}\n", id, pixel.x, static_cast<float>(engine::screen::Height()) - pixel.y);
    };
    for (const auto& button : engine::ui::ShownButtons()) print(button.name, button.pixels.centre());
    for (const NuiBaseControl* control : Nui::LiveControls()) {
        if (control->touchable() && Nui::IsOnScreen(*control))
            print(control->id(), Nui::ScreenPosition(*control));
    }
}

void SetClock(Driver&, Args args) {
    // The date and the time count as two words, but they are parsed together from the unsplit
    // text.
    const auto time = engine::DateTime::Parse(args.rest);
    if (!time) throw DriveError("expected a time such as 2027-01-31 23:59:30");
    engine::SimulateWallClock(*time);
}

void OpenPanel(Driver& game, Args args) {
    OpenControlPanelPage(args.rest);
    game.Step(3);
}

constexpr int kAnyCount = -1;

struct Command {
    std::string_view name;
    // Must cover the highest index that `run` reads, as this count is what keeps the word accesses
    // within bounds.
    int argumentCount = 0;
    void (*run)(Driver&, Args) = nullptr;
    // Such a command first waits for start-up to finish.
    bool needsGame = true;
};

// A position takes up two words: in "drag 10 20 30 40 0.5", Pixel(0) reads 10 and 20, Pixel(2)
// reads 30 and 40, and Number(4) reads 0.5.
constexpr Command kCommands[] = {
    {"wait", 1, [](Driver& game, Args args) { game.Wait(args.Number(0)); }, false},
    {"clock", 2, SetClock, false},
    {"shot", kAnyCount, [](Driver& game, Args args) { game.Shot(args.rest); }, false},
    {"tap", 2, [](Driver& game, Args args) { game.Tap(args.Pixel(0)); }},
    {"drag", 5, [](Driver& game, Args args) { game.Drag(args.Pixel(0), args.Pixel(2), args.Number(4)); }},
    {"back", 0, [](Driver& game, Args) { game.Back(); }},
    {"press", kAnyCount, [](Driver& game, Args args) { game.Press(args.rest); }},
    {"state", 0, PrintState},
    {"controls", 0, PrintControls},
    {"expect", 2, Expect},
    {"monkey", 2, [](Driver& game, Args args) { Monkey(game, args.Integer(0), args.Integer(1)); }},
    {"open", 2, [](Driver& game, Args args) { OpenPuzzle(game, ToPack(args.Integer(0)), args.Integer(1)); }},
    {"popup", 1, [](Driver& game, Args args) { OpenPopup(game, args.Integer(0)); }},
    {"panel", kAnyCount, OpenPanel},
    {"solve", kAnyCount, SolveWithin},
    {"dismiss", 0, [](Driver& game, Args) { Dismiss(game); }},
};

}  // namespace

void Driver::Run(std::string_view line) {
    // Cuts at the first '#' wherever it stands, so no argument can contain one. "tap 10 20 #
    // start" leaves the name "tap" and the rest "10 20".
    line = engine::Trim(line.substr(0, line.find('#')));
    if (line.empty()) return;
    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view rest = engine::Trim(line.substr(name.size()));
    const Arguments arguments{engine::Split(rest, ' ', engine::Empties::Drop), std::string(rest)};

    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // Comes before the wait for the main scene, so a line with the wrong number of arguments
        // fails at once.
        if (command.argumentCount != kAnyCount && command.argumentCount != std::ssize(arguments.words)) {
            throw DriveError(fmt::format("{} takes {} arguments", name, command.argumentCount));
        }
        if (command.needsGame) AwaitMainScene();
        return command.run(*this, arguments);
    }
    throw DriveError(fmt::format("unknown command \"{}\"", name));
}

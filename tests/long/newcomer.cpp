// A new player who never pays, watches no video and takes no short cut. Each day at ten o'clock they start
// the game and take what is offered; then, family by family in turn, they go to its tile on the start menu,
// tap a section that is open or that the map points out, accept the box and solve the puzzle, until the
// tokens run out. The day on which each family's first pack opens is printed.
#include <fmt/core.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/pack_state.h"
#include "data/pack_unlocks.h"
#include "data/packs.h"
#include "drive/actions.h"
#include "drive/launch.h"
#include "engine/application.h"
#include "engine/date_time.h"
#include "engine/temp_folder.h"
#include "engine/ui/canvas.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "long/plays.h"
#include "long/start_menu.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "toolkit/live_controls.h"

namespace {

constexpr int kFamilies = static_cast<int>(PackFamily::None);

// Kept in memory shared with each day's process.
struct Diary {
    std::array<int, kFamilies> openedOn{};  // 0 while shut
    int puzzles = 0;
};
using OpeningDays = std::array<int, kFamilies>;

constexpr std::string_view kFamilyNames[kFamilies] = {
    "giant crosswords", "daily diamonds", "towers",      "codewords",   "word slides",
    "quotefalls",       "cryptics",       "seven words", "cryptograms",
};

bool IsSettled() {
    return frontEnd.fadeDir == 0 && !popup.doingPopup && popup.popupQueue[0] == Popup::popupid::NONE;
}

void AwaitSettled(Driver& game) {
    game.Wait(0.5f);
    Dismiss(game);
    game.WaitUntil(IsSettled, "the screen to settle");
    game.Wait(0.5f);
}

// Drags the strip until the pack's tile is in the middle, and taps it.
void TapTile(Driver& game, Packs pack) {
    const NuiMultiPicture* tile = frontEnd.PackButtons[FindPackNum(pack)];
    const float middle = static_cast<float>(engine::screen::Width()) / 2;
    for (int drag = 0; drag < 20; ++drag) {
        const Vec2 place = Nui::ScreenPosition(*tile);
        if (std::abs(place.x - middle) < 40) break;
        const float by = std::clamp(middle - place.x, -300.f, 300.f);
        game.Drag({middle - by / 2, place.y}, {middle + by / 2, place.y}, 0.4f);
        game.Wait(1);
    }
    game.Tap(tile);
    AwaitSettled(game);
}

bool InPuzzle() {
    return example.gameStatus == Screen::PLAYING_GAME && grid.viewMode != Grid::kMapView;
}

bool IsAskedForTokens() {
    using Popup::popupid;
    return (popup.doingPopup && popup.popupID == popupid::NOT_ENOUGH_TOKENS) ||
           popup.popupQueue[0] == popupid::NOT_ENOUGH_TOKENS;
}

// An open section not yet solved, or else the one that the map points out as affordable.
int ChooseSection() {
    for (int section = 0; section < Grid::ActiveGeometry().sections; ++section) {
        if (!PlayerProgress::IsThisPuzzleLocked(section) &&
            PlayerProgress::GetStatusOfThisPuzzle(section) != PlayerProgress::StatusComplete)
            return section;
    }
    return grid.highlightaffordablepuzzle;
}

// Drags the map until the section's icon is well inside the screen, and taps it.
void TapSection(Driver& game, int section) {
    const VkSprite* icon = frontEnd.puzzleMapIconSprites[section];
    const Vec2 middle(engine::screen::Width() / 2.f, engine::screen::Height() / 2.f);
    for (int drag = 0; drag < 30; ++drag) {
        const Vec2 place = Driver::PixelOf(icon);
        if (std::abs(place.y - middle.y) < middle.y * 0.6f && std::abs(place.x - middle.x) < middle.x * 0.8f)
            break;
        const Vec2 by(std::clamp(middle.x - place.x, -250.f, 250.f),
                      std::clamp(middle.y - place.y, -250.f, 250.f));
        game.Drag(middle - by / 2.f, middle + by / 2.f, 0.4f);
        game.Wait(1);
    }
    game.Tap(icon);
    game.Wait(1);
}

// Plays one puzzle of the pack on screen. False when there is none that the player can pay for.
bool PlayOnePuzzle(Driver& game) {
    if (!InPuzzle() && titles.titleboxContainer->hidden()) {
        const int section = ChooseSection();
        if (section == Grid::kNoSection) return false;
        TapSection(game, section);
        if (titles.titleboxContainer->hidden()) throw DriveError("a tap on a section's icon brought no box");
    }
    if (!InPuzzle()) {
        // A section that tokens cannot open.
        if (titles.titleboxtickButton->hidden()) {
            game.Tap(titles.titleboxxButton);
            AwaitSettled(game);
            return false;
        }
        game.Tap(titles.titleboxtickButton);
        game.Wait(1);
        if (IsAskedForTokens()) {
            Dismiss(game);
            if (!titles.titleboxContainer->hidden()) game.Tap(titles.titleboxxButton);
            AwaitSettled(game);
            return false;
        }
        AwaitSettled(game);
    }
    if (!InPuzzle() || PlayerProgress::IsCurrentPuzzleComplete()) return false;
    Solve(game);
    AwaitSettled(game);
    return true;
}

void NoteOpenings(OpeningDays& days, int day) {
    for (int family = 0; family < kFamilies; ++family) {
        if (days[family] == 0 && !IsFirstPackLocked(static_cast<PackFamily>(family))) days[family] = day;
    }
}

int OpenCount(const OpeningDays& days) {
    return static_cast<int>(std::ranges::count_if(days, [](int day) { return day > 0; }));
}

// Plays one puzzle of each open family in turn, in strip order, until none can go on or each has had its
// share.
void PlayADay(Driver& game, OpeningDays& days, int day, int& puzzles, const Newcomer& newcomer) {
    game.Wait(4);
    AwaitSettled(game);
    NoteOpenings(days, day);
    std::array<bool, kFamilies> stuck{};
    for (int round = 0; round < newcomer.mostADay; ++round) {
        bool played = false;
        for (const PackFamilyInfo& family : packFamilies) {
            const int index = static_cast<int>(family.family);
            if (stuck[index] || IsFirstPackLocked(family.family)) continue;
            ReturnToStartMenu(game);
            TapTile(game, family.first);
            stuck[index] = !PlayOnePuzzle(game);
            if (stuck[index]) continue;
            played = true;
            ++puzzles;
            NoteOpenings(days, day);
            if (OpenCount(days) >= newcomer.families) return;
        }
        if (!played) return;
    }
}

}  // namespace

bool PlayAsNewcomer(const Newcomer& newcomer) {
    const engine::TempFolder folder;
    DriveOptions options{.dataFolder = folder.path()};
    const engine::DateTime first = options.clock;
    auto& diary =
        *new (mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Diary;
    OpeningDays& opened = diary.openedOn;
    int& puzzles = diary.puzzles;
    for (int day = 1; day <= newcomer.days && OpenCount(opened) < newcomer.families; ++day) {
        options.clock = first.AddSeconds((day - 1) * 24 * 3600);
        if (!Launch(options, [&](Driver& game) {
                PlayADay(game, opened, day, puzzles, newcomer);
                const auto open = std::ranges::count_if(opened, [](int on) { return on > 0; });
                fmt::print("day {}: {} puzzles solved in all, {} of {} families open, {} tokens, {} coins\n",
                           day, puzzles, open, kFamilies, PlayerProgress::Tokens, PlayerProgress::Coins);
            })) {
            return false;
        }
    }
    for (int family = 0; family < kFamilies; ++family) {
        if (opened[family] > 0) {
            fmt::print("{} opened on day {}\n", kFamilyNames[family], opened[family]);
        } else {
            fmt::print("{} were still shut\n", kFamilyNames[family]);
        }
    }
    return OpenCount(opened) >= newcomer.families;
}

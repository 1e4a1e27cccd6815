/*
 * Draws two developer pages for the cross-promotion module and runs a small test scene for it. The
 * trial page and the scene's buttons take their enabled state from the same two checks, CanLoad
 * and CanShow, so neither offers a load while one is running or already done. A trial load starts
 * from a fresh Config, which MoreGamesDev fills in and MoreGamesTest may then give another
 * language.
 */
#include "services/dev/more_games_dev.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/look.h"
#include "services/dev/page_helpers.h"
#include "services/language.h"

namespace gui = engine::gui;
using namespace services::dev;

namespace {

using enum engine::SystemLanguage;
constexpr engine::SystemLanguage kTestLanguages[] = {English, French,  Italian,   German,
                                                     Spanish, Russian, Portuguese};

bool CanLoad() {
    return !MoreGames::IsLoading() && !MoreGames::IsLoaded();
}

bool CanShow() {
    return MoreGames::IsLoaded() && !MoreGames::IsVisible();
}

// The enabled flag is worked out when the command is built, so both pages build a new one on each
// draw.
Command ShowCommand() {
    return {"Show",
            [] {
                HidePanel();
                MoreGames::Show();
            },
            CanShow()};
}

void DrawLoadState() {
    gui::Label(fmt::format("Is loading: {}", engine::BoolText(MoreGames::IsLoading())));
    gui::Label(fmt::format("Is loaded: {}", engine::BoolText(MoreGames::IsLoaded())));
    gui::Label(fmt::format("Is visible: {}", engine::BoolText(MoreGames::IsVisible())));
}

}  // namespace

void MoreGames::Draw(const engine::Rect&) {
    DrawLoadState();
    gui::Label("Notification count: " + (isLoaded ? std::to_string(GetNotificationCount()) : "N/A"));
    const auto deletePersistentData = [this] {
        persistentData = {};
        engine::prefs::DeleteKey(PlayerPrefsKey);
    };
    Buttons(3, {{"Delete persistent data", deletePersistentData, engine::prefs::HasKey(PlayerPrefsKey)},
                ShowCommand(),
                {"Reset notification count", ResetNotificationCount, GetNotificationCount() > 0}});
}

void MoreGamesDev::InitConfig(MoreGames::Config& config) const {
    config.live = live;
    config.gameId = gameId;
    config.language = language;
    // Without the flag, the config keeps the background it already has.
    if (setBackgroundColor) config.backgroundColor = backgroundColor;
}

void MoreGamesDev::Draw(const engine::Rect&) {
    const auto load = [this] {
        MoreGames::Config config;
        InitConfig(config);
        MoreGames::Load(config);
    };
    DrawLoadState();
    Buttons(2, {{"Load", load, CanLoad()}, ShowCommand()});
}

void MoreGamesTest::Start() {
    subscriptions.Add(MoreGames::onLoadSucceeded, [] { engine::LogInfo("[MoreGamesTest] Load succeeded"); });
    subscriptions.Add(MoreGames::onLoadFailed, [] { engine::LogInfo("[MoreGamesTest] Load failed"); });
    // These two events keep panelShown current, and Update reads it to block the scene's buttons
    // while the panel is open.
    subscriptions.Add(ControlPanel::onShow, [this] { panelShown = true; });
    subscriptions.Add(ControlPanel::onHide, [this] { panelShown = false; });
    ControlPanel::Create();

    // The offset comes from the number of load buttons made so far: 100 for the first, 210 for the
    // second, and 870 for the show button after all seven languages.
    const auto nextRow = [this] { return engine::ui::TopStrip(100 + 110.f * loadButtons.size(), 90, 160); };
    for (const engine::SystemLanguage language : kTestLanguages) {
        const std::string name = services::LanguageKey(language);
        loadButtons.push_back(
            &AddButton(canvas, nextRow(), name, "Load " + name, [this, name] { Load(name); }));
    }
    showButton = &AddButton(canvas, nextRow(), "show", "Show", MoreGames::Show, engine::ui::kGo);
    canvas.SetActive(true);
}

void MoreGamesTest::Update() {
    // Worked out again on every update, since a load can finish or the page can close without a
    // press here.
    for (engine::ui::Button* button : loadButtons) button->interactable = !panelShown && CanLoad();
    showButton->interactable = !panelShown && CanShow();
}

void MoreGamesTest::Load(const std::string& languageName) {
    MoreGames::Config config;
    // The settings component is optional; when this node has none, the config's own defaults
    // stand.
    if (const auto* settings = node().Get<MoreGamesDev>()) settings->InitConfig(config);
    // Turns the key back into a language by comparing it with the key of each test language.
    for (const engine::SystemLanguage language : kTestLanguages) {
        if (services::LanguageKey(language) == languageName) config.language = language;
    }
    MoreGames::Load(config);
}

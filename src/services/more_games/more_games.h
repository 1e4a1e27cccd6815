// Cross-promotion: a page of the maker's other games, in a scene of its own. Load fetches the catalogue and
// the icons and builds the page, which then stays for the rest of the run. After a failure Load may be tried
// again.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "services/more_games/catalogue.h"
#include "support/devpanel/control_panel_drawer.h"

class MoreGamesPage;
class MoreGamesSubGameElement;

class MoreGames : public engine::Component, public IControlPanelDrawer {
public:
    using Game = more_games::Game;

    struct Config {
        // The engine's controls need no event system, so this has no effect here.
        bool createEventSystemIfRequired = true;
        bool live = false;
        // This game's id in the catalogue.
        std::string gameId;
        engine::SystemLanguage language = engine::SystemLanguage::English;
        std::optional<engine::Color> backgroundColor;
        bool showsStatusBar = false;
    };

    static constexpr const char* SceneName = "MoreGames";
    // The page draws an icon at most 360 pixels wide at its reference size, and at 228 on a 768x1024 screen;
    // the shipped icons are 384. A larger picture is no icon.
    static constexpr int LargestIconSide = 512;
    // Each shown game keeps its icon decoded for the rest of the run. The first screen of the page shows
    // seven games and the shipped list four; a list that names more shows only its first ones.
    static constexpr std::size_t MostShownGames = 32;
    // Where older versions kept the state file's text.
    static constexpr const char* PlayerPrefsKey = "MoreGames.PersistentData";

    static inline MoreGames* instance = nullptr;
    static inline engine::Event<> onLoadSucceeded, onLoadFailed, onClose;
    // With the id of the game that was tapped.
    static inline engine::Event<const std::string&> onMainGameClick, onSubGameClick;

    static void RegisterScene();

    // False, doing nothing, while loading or once loaded.
    static bool Load(Config newConfig);
    static bool IsLoading() { return isLoading; }
    static bool IsLoaded() { return isLoaded; }

    static bool IsVisible();
    // False when not loaded or already visible; `onClose` will not follow then.
    static bool Show();
    static bool Close();

    static bool IsGameInstalled(const std::string& gameId);
    static int GetNotificationCount();
    static void ResetNotificationCount();

    Game* GetGame(const std::string& gameId);
    bool SavePersistentData();
    static bool IsInstalled(const Game& game);

    void OnCloseButton();
    void OnMainGameButton();
    void OnSubGameButton(const MoreGamesSubGameElement& element);
    static void Launch(const Game& game);
    void ViewInStore(const Game& game);

    void Draw(const engine::Rect& rect) override;

    std::vector<Game*> displayedGames;
    MoreGamesPage* page = nullptr;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine FailLoad();
    static engine::Routine OpenStore(std::string storeUrl, std::string trackingUrl);

    engine::Routine Initialise();
    // Reads the state file on the worker.
    engine::Routine LoadPersistentData();
    bool ChooseGames(more_games::JsonObject catalogue);
    engine::Routine LoadIcon(Game* game);
    void ForgetUnshownIcons();
    void Fail();
    void Open(const Game& game);

    static inline bool isLoading = false;
    static inline bool isLoaded = false;
    static std::optional<Config> config;

    more_games::JsonObject jsonObject;
    std::map<std::string, Game*> gameDic;
    Game* thisGame = nullptr;
    more_games::PersistentData persistentData;
    std::string language;
    std::string bucket;
    std::string jsonPath;
    // What the icons of this page keep in the data folder, which stays within the icon cache's bound.
    std::size_t iconCacheBytes = 0;
    // Icons that were kept before for a game that now has another, to be removed unless still shown.
    std::vector<std::string> retiredIcons;
    bool failed = false;
};

// Tools for trying the cross-promotion page outside the game. Add MoreGamesDev to any scene that has the
// developer panel, or both components to one node of an empty scene.
#pragma once

#include <string>
#include <vector>

#include "engine/subscriptions.h"
#include "engine/ui/canvas.h"
#include "services/more_games/more_games.h"

// The settings of a trial load, and a developer page that starts it.
class MoreGamesDev : public engine::Component, public IControlPanelDrawer {
public:
    void InitConfig(MoreGames::Config& config) const;
    void Draw(const engine::Rect& rect) override;

    bool live = false;
    std::string gameId = "qosh";
    engine::SystemLanguage language = engine::SystemLanguage::English;
    bool setBackgroundColor = false;
    engine::Color backgroundColor{0.5f, 0.5f, 0.5f};
};

// Buttons that load the page in one of several languages, and show it.
class MoreGamesTest : public engine::Component {
public:
    // A name that is not a test language keeps the language of the developer settings.
    void Load(const std::string& languageName);

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::Canvas canvas{{.order = 0, .modal = false}};
    std::vector<engine::ui::Button*> loadButtons;
    engine::ui::Button* showButton = nullptr;
    bool panelShown = false;
    engine::Subscriptions subscriptions;
};

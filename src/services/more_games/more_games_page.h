// The controls of the cross-promotion page: a title bar, one large tile for the first game, and a scrolling
// grid of small tiles for the others.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "services/more_games/more_games.h"
#include "support/rect_transform_extensions.h"

// A small tile.
class MoreGamesSubGameElement : public engine::ui::Element {
public:
    MoreGamesSubGameElement();
    void Init(const std::string& gameId, std::shared_ptr<engine::Texture> icon, const std::string& title,
              bool play, bool alert);

    std::string GameId;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* rawImage = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Element* playIcon = nullptr;
    engine::ui::Element* alertIcon = nullptr;
};

using MoreGamesSafeArea = EditorOverlaySafeArea;

class MoreGamesPage : public engine::Component {
public:
    explicit MoreGamesPage(MoreGames& owner);

    // Fills the page, once, with the owner's displayed games, of which there is at least one.
    void Build(const more_games::Localisations& pageTexts, const std::string& language,
               const MoreGames::Config& config);

    engine::ui::Canvas canvas;
    engine::ui::Image* background = nullptr;
    engine::ui::Text* titleBarText = nullptr;
    engine::ui::Element* hasNotch = nullptr;
    engine::ui::Image* mainRawImage = nullptr;
    engine::ui::Text* mainTitleText = nullptr;
    engine::ui::Text* mainInfoText = nullptr;
    engine::ui::Text* mainExtraText = nullptr;
    engine::ui::Element* mainPlayIcon = nullptr;
    engine::ui::ScrollArea* scrollRect = nullptr;
    engine::ui::GridLayout* subGamesGridLayoutGroup = nullptr;

private:
    void AddTitleBar(engine::ui::Element& panel);
    void AddMainTile(engine::ui::Element& panel);
    void FillMainTile(const MoreGames::Game& game, const std::string& language);
    void AddSmallTile(const MoreGames::Game& game, const std::string& language);
    void LayOutGrid(int smallTiles);

    MoreGames& owner;
};

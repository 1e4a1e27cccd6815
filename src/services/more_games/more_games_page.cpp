/*
 * Sets the page up in two stages. The constructor creates the title bar, the large tile and an
 * empty grid, and keeps pointers to the controls that depend on data. Build then fills those
 * controls, adds a small tile for each game after the first and arranges the grid for the screen's
 * shape. Sizes are in units of the reference canvas, with y growing upwards, and clicks go to the
 * owning MoreGames.
 */
#include "services/more_games/more_games_page.h"

#include "engine/node.h"
#include "engine/text.h"
#include "engine/ui/look.h"
#include "support/device_helper.h"

using namespace engine::ui;
using engine::Vec2;
using more_games::TextOf;
using more_games::TextSlot;

namespace {

constexpr Vec2 kPageSize{1080, 1620};
constexpr float kTitleBarHeight = 150;
constexpr float kMargin = 30;
constexpr float kMainTileHeight = 680;
// 150 + 30 + 680 + 30 = 890, which leaves 730 of the 1620 units for the grid: two rows of 360, as
// kRowsThatFit says.
constexpr float kGridTop = kTitleBarHeight + kMargin + kMainTileHeight + kMargin;
constexpr Vec2 kSmallTileSize{330, 360};
constexpr float kWideSpacing = 100;
constexpr float kTallScreenRatio = 1.8f;
constexpr int kRowsThatFit = 2;

constexpr std::size_t kLongTitleLength = 40;
constexpr float kShortTitleFontSize = 70;
constexpr float kIconShiftForExtraText = -200;

constexpr engine::Color kAlertRed = engine::Color::FromBytes(222, 68, 58);

// Subtracting 0.5 from the corner gives the direction away from the icon's centre: {1, 0} becomes
// {14, -14}, a push to the right and down. As a child of the icon, the badge moves with it.
Element& AddBadge(Element& icon, Vec2 corner, float width, const char* text, engine::Color colour) {
    const Vec2 outwards = (corner - Vec2(0.5f)) * 28.f;
    Image& badge = AddPanel(icon, Pinned(corner, {width, 64}, outwards), colour);
    badge.Add<Text>(Fill(), text, TextStyle{.fontSize = 40, .colour = engine::kWhite});
    return badge;
}

Element& AddPlayBadge(Element& icon) {
    return AddBadge(icon, {1, 0}, 130, "Play", kGo);
}

}  // namespace

MoreGamesSubGameElement::MoreGamesSubGameElement() {
    button = &AddButton(*this, Fill(12), "", "", {}, kPaper);
    rawImage = &button->Add<Image>(Centred({220, 220}, {0, 34}));
    text = &button->Add<Text>(BottomStrip(14, 72, 12), "", TextStyle{.fontSize = 42, .colour = kInk});
    playIcon = &AddPlayBadge(*rawImage);
    alertIcon = &AddBadge(*rawImage, {1, 1}, 64, "!", kAlertRed);
}

void MoreGamesSubGameElement::Init(const std::string& gameId, std::shared_ptr<engine::Texture> icon,
                                   const std::string& title, bool play, bool alert) {
    GameId = button->name = gameId;
    rawImage->texture = std::move(icon);
    text->text = title;
    playIcon->active = play;
    alertIcon->active = alert;
}

MoreGamesPage::MoreGamesPage(MoreGames& owner)
    : Component(engine::StepPhase::Never), canvas({.referenceSize = kPageSize}), owner(owner) {
    background = &canvas.Add<Image>(Fill(), kTile);
    Element& panel = canvas.Add(Fill());
    owner.node().Add<MoreGamesSafeArea>(panel);
    AddTitleBar(panel);
    AddMainTile(panel);
    scrollRect = &panel.Add<ScrollArea>(Inset(0, kGridTop, 0, 0));
    subGamesGridLayoutGroup = &scrollRect->content().Add<GridLayout>(Fill());
    // The parameter hides the member of the same name here. The capture refers to the MoreGames
    // object itself, which must outlive the canvas.
    canvas.onBack.Subscribe([&owner] { owner.OnCloseButton(); });
}

void MoreGamesPage::AddTitleBar(Element& panel) {
    Image& bar = panel.Add<Image>(TopStrip(0, kTitleBarHeight), kAccent);
    hasNotch = &bar.Add<Image>(TopStrip(0, 20), kInk);
    titleBarText =
        &bar.Add<Text>(Inset(160, 0, 160, 0), "", TextStyle{.fontSize = 70, .colour = engine::kWhite});
    AddCloseButton(bar, [this] { owner.OnCloseButton(); }).layout =
        Pinned({1, 0.5f}, {104, 104}, {-kMargin, 0});
}

void MoreGamesPage::AddMainTile(Element& panel) {
    // 3 * 330 - 24 = 966: three small tiles side by side, less the margin of 12 at either end, so
    // the edges line up with a three-column grid.
    const Layout place =
        Pinned({0.5f, 1}, {kSmallTileSize.x * 3 - 24, kMainTileHeight}, {0, -kTitleBarHeight - kMargin});
    Button& tile = AddButton(
        panel, place, "mainGame", "", [this] { owner.OnMainGameButton(); }, kPaper);
    mainRawImage = &tile.Add<Image>(Centred({360, 360}, {0, 120}));
    mainPlayIcon = &AddPlayBadge(*mainRawImage);
    mainExtraText =
        &tile.Add<Text>(Centred({420, 340}, {220, 120}), "", TextStyle{.fontSize = 48, .colour = kAccent});
    mainTitleText = &tile.Add<Text>(BottomStrip(170, 96, 40), "", TextStyle{.fontSize = 50, .colour = kInk});
    mainInfoText =
        &tile.Add<Text>(BottomStrip(30, 136, 50), "", TextStyle{.fontSize = 42, .colour = kFaintInk});
}

void MoreGamesPage::Build(const more_games::Localisations& pageTexts, const std::string& language,
                          const MoreGames::Config& config) {
    const std::vector<MoreGames::Game*>& games = owner.displayedGames;
    titleBarText->text = TextOf(pageTexts, language, TextSlot::Title);
    FillMainTile(*games.front(), language);
    for (std::size_t i = 1; i < games.size(); ++i) AddSmallTile(*games[i], language);
    LayOutGrid(static_cast<int>(games.size()) - 1);

    if (config.backgroundColor) background->colour = *config.backgroundColor;
    hasNotch->active = DeviceHelper::HasNotch() || DeviceHelper::HasDynamicIsland() ||
                       engine::screen::SafeArea().y > 0 || config.showsStatusBar;
}

void MoreGamesPage::FillMainTile(const MoreGames::Game& game, const std::string& language) {
    mainRawImage->texture = game.iconTexture;
    mainPlayIcon->active = game.isInstalled;
    mainTitleText->text = TextOf(game.localisations, language, TextSlot::Title);
    // A title of 39 units gets size 70, one of 40 keeps the 50 set in AddMainTile. Nothing here
    // sets it back, as the page is filled once.
    if (engine::Utf16Length(mainTitleText->text) < kLongTitleLength)
        mainTitleText->style.fontSize = kShortTitleFontSize;
    mainInfoText->text = TextOf(game.localisations, language, TextSlot::Info);
    mainExtraText->text = TextOf(game.localisations, language, TextSlot::Extra);
    mainExtraText->active = !mainExtraText->text.empty();
    // With extra text the 360-wide icon spans -380 to -20 from its anchor and the 420-wide text 10
    // to 430, so the two stay apart.
    RectTransformExtensions::SetAnchoredPositionX(mainRawImage->layout,
                                                  mainExtraText->active ? kIconShiftForExtraText : 0);
}

void MoreGamesPage::AddSmallTile(const MoreGames::Game& game, const std::string& language) {
    auto& tile = subGamesGridLayoutGroup->Add<MoreGamesSubGameElement>(Centred(kSmallTileSize));
    tile.Init(game.gameId, game.iconTexture, TextOf(game.localisations, language, TextSlot::Title),
              game.isInstalled, game.alert);
    // The handler holds a reference to the tile, not a copy, so the tile must stay at its address
    // while its button can be clicked.
    tile.button->onClick.Subscribe([this, &tile] { owner.OnSubGameButton(tile); });
}

void MoreGamesPage::LayOutGrid(int smallTiles) {
    const Vec2 pixels = canvas.pixelSize();
    const bool wide = pixels.x > pixels.y;
    const bool tall = pixels.y / pixels.x > kTallScreenRatio;

    GridLayout& grid = *subGamesGridLayoutGroup;
    grid.cellSize = kSmallTileSize;
    // A 1080 by 2400 screen has a ratio of 2.22 and gets two columns, 1080 by 1920 has 1.78 and
    // gets three.
    grid.columns = wide ? 4 : tall ? 2 : 3;
    grid.spacing = {wide || tall ? kWideSpacing : 0, 0};

    // Rounds up: in three columns, 6 tiles give 5 / 3 + 1 = 2 rows and 7 give 6 / 3 + 1 = 3.
    const int rows = (smallTiles - 1) / grid.columns + 1;
    scrollRect->SetContentHeight((grid.cellSize.y + grid.spacing.y) * rows);
    if (rows <= kRowsThatFit) scrollRect->vertical = false;
}

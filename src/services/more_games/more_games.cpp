// Showing the page, and what a tap on it does.
#include "services/more_games/more_games.h"

#include <algorithm>

#include "engine/http.h"
#include "platform/links.h"
#include "services/analytics/fa.h"
#include "services/endpoints.h"
#include "services/more_games/more_games_page.h"

bool MoreGames::IsVisible() {
    // `isLoaded` must be tested first: it becomes true only once the page is built and turns false
    // when `instance` is cleared.
    return isLoaded && instance->page->canvas.isActive();
}

bool MoreGames::Show() {
    if (!isLoaded || IsVisible()) return false;
    instance->page->canvas.SetActive(true);
    if (FA::Instance) FA::Instance->LogEvent("MoreGames.Show");
    return true;
}

bool MoreGames::Close() {
    if (!IsVisible()) return false;
    instance->OnCloseButton();
    return true;
}

bool MoreGames::IsGameInstalled(const std::string& gameId) {
    // Answers from what was found while loading, so a game installed since then still counts as
    // missing.
    const Game* game = isLoaded ? instance->GetGame(gameId) : nullptr;
    return game && game->isInstalled;
}

int MoreGames::GetNotificationCount() {
    // With catalogue revision 7 and stored revision 5 the count is 2. A catalogue that went back
    // to 4 gives 0, not -1.
    return isLoaded ? std::max(instance->thisGame->revision - instance->persistentData.revision, 0) : 0;
}

void MoreGames::ResetNotificationCount() {
    if (GetNotificationCount() == 0) return;
    instance->persistentData.revision = instance->thisGame->revision;
    instance->SavePersistentData();
}

MoreGames::Game* MoreGames::GetGame(const std::string& gameId) {
    const auto found = gameDic.find(gameId);
    return found == gameDic.end() ? nullptr : found->second;
}

bool MoreGames::IsInstalled(const Game& game) {
    if (game.googleBundleId.empty()) return false;
    bool installed = false;
    // A lookup that throws leaves `installed` false, so the game is offered through the store.
    services::Attempt([&] {
        installed = platform::Get<platform::Packages>().GetLaunchIntent(game.googleBundleId).has_value();
    });
    return installed;
}

void MoreGames::OnCloseButton() {
    page->canvas.SetActive(false);
    onClose.Raise();
}

void MoreGames::OnMainGameButton() {
    // There is a front game on a loaded page, because loading fails when no game is left to show.
    // It is the large one, chosen by the ordering in Initialise.
    Open(*displayedGames.front());
    onMainGameClick.Raise(displayedGames.front()->gameId);
}

void MoreGames::OnSubGameButton(const MoreGamesSubGameElement& element) {
    Open(*GetGame(element.GameId));
    onSubGameClick.Raise(element.GameId);
}

void MoreGames::Open(const Game& game) {
    game.isInstalled ? Launch(game) : ViewInStore(game);
}

void MoreGames::Launch(const Game& game) try {
    platform::Packages& packages = platform::Get<platform::Packages>();
    // Asked for again, since the game may have been removed after `isInstalled` was set.
    if (const auto intent = packages.GetLaunchIntent(game.googleBundleId)) {
        packages.Start(*intent);
        engine::LogInfo("App launched: {}", game.googleBundleId);
    } else {
        engine::LogWarning("No launch intent found for package: {}", game.googleBundleId);
    }
} catch (const std::exception& failure) {
    engine::LogWarning("Failed to launch app: {}", failure.what());
}

void MoreGames::ViewInStore(const Game& game) {
    StartRoutine(
        OpenStore(game.googleStoreUrl, services::StoreClickTrackingUrl(thisGame->gameId, game.gameId)));
    if (FA::Instance) FA::Instance->LogEvent("MoreGames.ViewInStore", {{"Game", game.gameId}});
}

// The strings are taken by value because the routine outlives the call that starts it; references
// to the caller's temporaries would dangle after the first wait.
engine::Routine MoreGames::OpenStore(std::string storeUrl, std::string trackingUrl) {
    co_await engine::NextFrame();
    // An address that is not a web address opens nothing, but the click is still reported. The
    // report's answer is not looked at.
    if (services::IsWebAddress(storeUrl)) engine::application::OpenUrl(storeUrl);
    const engine::WebRequest tracking(trackingUrl);
    co_await tracking;
}

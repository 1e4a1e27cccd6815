// Loading the page's scene, the catalogue and the icons.
#include "services/more_games/more_games.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/texture.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "services/endpoints.h"
#include "services/language.h"
#include "services/more_games/more_games_page.h"
#include "support/coroutines.h"
#include "support/download.h"
#include "support/file_helper.h"
#include "support/json_helper.h"

namespace {

constexpr const char* kCatalogueFile = "moregames.json";

using Body = std::optional<std::string>;

// The callback holds a reference, so `body` must outlive the download. Callers keep it in their
// own routine and wait there for the download to end.
DownloadHelper::Callback Into(Body& body) {
    return [&body](Body received) { body = std::move(received); };
}

// A PNG or JPEG whose header gives sides that an icon may have.
bool IsIcon(const std::string& bytes) {
    // Judged from the header, before any pixels are decoded. Each side counts by itself: 600x100
    // is refused although it has fewer pixels than 512x512.
    const auto sides = engine::PictureSize(bytes);
    return sides && sides->width <= MoreGames::LargestIconSide && sides->height <= MoreGames::LargestIconSide;
}

// Null for missing bytes, for a picture IsIcon refuses and for one that does not decode, so
// callers need a single test.
std::shared_ptr<engine::Texture> DecodeIcon(const std::string& name, const Body& bytes) {
    auto image = bytes && IsIcon(*bytes) ? engine::DecodeImage(*bytes) : std::nullopt;
    return image ? std::make_shared<engine::Texture>(name, std::move(*image)) : nullptr;
}

}  // namespace

std::optional<MoreGames::Config> MoreGames::config;

void MoreGames::RegisterScene() {
    engine::scenes::Register(SceneName, [] { engine::Node::Create(SceneName).Add<MoreGames>(); });
}

bool MoreGames::Load(Config newConfig) {
    if (isLoading || isLoaded) return false;
    isLoading = true;
    // Kept in a static because the component does not exist yet; its Start reads the settings from
    // here.
    config = std::move(newConfig);
    engine::scenes::LoadAdditive(SceneName);
    return true;
}

void MoreGames::OnCreate() {
    instance = this;
    page = &node().Add<MoreGamesPage>(*this);
}

void MoreGames::OnDestroy() {
    instance = nullptr;
    isLoaded = false;
    // A failed load is over only when FailLoad says so.
    if (!failed) isLoading = false;
}

void MoreGames::Start() {
    language = services::LanguageKey(config->language);
    bucket = services::CatalogueEndpoint(config->live);
    jsonPath = engine::PersistentFolder() + "/" + kCatalogueFile;
    StartRoutine(Initialise());
}

engine::Routine MoreGames::LoadPersistentData() {
    Body text;
    // Text under the old key takes precedence and overwrites the file. The key is then deleted, so
    // the next run reads the file.
    if (engine::prefs::HasKey(PlayerPrefsKey)) {
        text = engine::prefs::GetString(PlayerPrefsKey);
        FileHelper::SaveText(jsonPath, *text);
        engine::prefs::DeleteKey(PlayerPrefsKey);
    } else {
        text = FileHelper::LoadText(jsonPath, engine::Outside::MoreGamesState);
    }
    std::optional<more_games::PersistentData> stored;
    if (text) {
        engine::Routine reading =
            JsonHelper::DeserializeCacheAside(std::move(*text), kCatalogueFile, &stored);
        co_await std::move(reading);
    }
    if (stored) {
        persistentData = std::move(*stored);
    } else {
        // With no readable state, the defaults are written: no games and revision 0.
        SavePersistentData();
    }
}

bool MoreGames::SavePersistentData() {
    const auto text = JsonHelper::SerializeObject(persistentData);
    return text && FileHelper::SaveText(jsonPath, *text);
}

engine::Routine MoreGames::Initialise() {
    // The state comes first, because LoadIcon compares its icon versions with the catalogue's.
    engine::Routine loading = LoadPersistentData();
    co_await std::move(loading);
    Body text;
    const std::string address = bucket + kCatalogueFile + services::CacheBuster();
    engine::Routine download =
        DownloadHelper::DownloadText(address, engine::Outside::MoreGamesList, Into(text));
    co_await std::move(download);
    if (!text) co_return Fail();
    std::optional<more_games::JsonObject> catalogue;
    engine::Routine reading = JsonHelper::DeserializeAnswerAside(std::move(*text), address, &catalogue);
    co_await std::move(reading);
    // An unreadable catalogue is treated as an empty one, in which ChooseGames cannot find this
    // game, so both cases fail here.
    if (!ChooseGames(std::move(catalogue).value_or(more_games::JsonObject()))) co_return Fail();

    for (Game* game : displayedGames) {
        co_await LoadIcon(game);
        // A shown game without a language list fails the whole load, while one without an icon is
        // merely dropped below.
        if (!game->supportedLanguages) co_return Fail();
        game->isInstalled = IsInstalled(*game);
        game->isCurrentLanguageSupported = std::ranges::count(*game->supportedLanguages, language) > 0;
    }
    std::erase_if(displayedGames, [](const Game* game) { return !game->iconTexture; });
    if (displayedGames.empty()) co_return Fail();

    // Games in the player's language move to the front and the page order is otherwise kept: with
    // only B and D supported, A B C D becomes B D A C. The first one is what the main button
    // opens.
    std::ranges::stable_partition(displayedGames, &Game::isCurrentLanguageSupported);
    page->Build(jsonObject.localisations, language, *config);
    // Runs after the games without icons are dropped, so that their entries go too, and before the
    // state is saved, so that the file matches what is left in the cache.
    ForgetUnshownIcons();
    if (const auto state = JsonHelper::SerializeObject(persistentData)) {
        engine::Routine saving = FileHelper::SaveBytesAside(jsonPath, *state);
        co_await std::move(saving);
    }
    // Both flags are set before the event is raised, so a handler can call Show at once.
    isLoading = false;
    isLoaded = true;
    onLoadSucceeded.Raise();
}

bool MoreGames::ChooseGames(more_games::JsonObject catalogue) {
    // `gameDic`, `thisGame` and `displayedGames` point into this vector, so it must be in its
    // final place first and must not be changed afterwards.
    jsonObject = std::move(catalogue);
    // emplace keeps the first game when two share an id.
    for (Game& game : jsonObject.games) gameDic.emplace(game.gameId, &game);

    thisGame = GetGame(config->gameId);
    if (!thisGame) return false;
    for (const std::string& gameId : thisGame->displayedGameIds) {
        // Ids that the catalogue does not have, and games with `display` off, are passed over.
        if (Game* game = GetGame(gameId); game && game->display) displayedGames.push_back(game);
    }
    if (displayedGames.size() > MostShownGames) {
        engine::LogWarning("The list shows {} games, of which only the first {} are shown",
                           displayedGames.size(), MostShownGames);
        // Cut before any icon is fetched, so a game dropped later for want of an icon is not
        // replaced by one from beyond the limit.
        displayedGames.resize(MostShownGames);
    }
    return true;
}

engine::Routine MoreGames::LoadIcon(Game* game) {
    if (!more_games::IsIconFileName(game->icon)) {
        engine::LogWarning("The icon name of {} is refused", game->gameId);
        co_return;
    }
    const std::string cachePath = engine::PersistentFolder() + "/" + game->icon;
    more_games::GameData& kept = persistentData.games[game->gameId];
    // The cached file is used only if the version matches: kept 3 against 3 reads the file,
    // against 4 downloads. An empty kept name matches too, and is filled in once the file has
    // proved to be an icon.
    if (kept.iconVersion == game->iconVersion && (kept.icon.empty() || kept.icon == game->icon)) {
        const Body cached = FileHelper::LoadBytes(cachePath, engine::Outside::MoreGamesIcon);
        game->iconTexture = DecodeIcon(game->icon, cached);
        // A missing or damaged file leaves the texture null, and the download below replaces it.
        if (game->iconTexture) {
            iconCacheBytes += cached->size();
            kept.icon = game->icon;
        }
        co_await engine::NextFrame();
    }
    if (game->iconTexture) co_return;

    Body bytes;
    engine::Routine download =
        DownloadHelper::DownloadBytes(bucket + engine::PercentEncode(game->icon) + services::CacheBuster(),
                                      engine::Outside::MoreGamesIcon, Into(bytes));
    co_await std::move(download);
    if (!bytes) co_return;
    if (!IsIcon(*bytes)) {
        engine::LogWarning("The icon of {} is not a PNG or JPEG picture of at most {} pixels a side",
                           game->gameId, MoreGames::LargestIconSide);
        co_return;
    }

    // Past the cache's bound an icon is still shown, but fetched again next time.
    const bool fits = iconCacheBytes + bytes->size() <= engine::BoundOf(engine::Outside::IconCache).bytes;
    // The entry changes only after the file is written, so the state never records a version that
    // was not saved.
    if (fits && FileHelper::SaveBytes(cachePath, *bytes)) {
        iconCacheBytes += bytes->size();
        more_games::GameData& saved = persistentData.games[game->gameId];
        // Stores the new name and retires the old one in one step. On a first fetch the old name
        // is empty, which ForgetUnshownIcons skips.
        if (saved.icon != game->icon) retiredIcons.push_back(std::exchange(saved.icon, game->icon));
        saved.iconVersion = game->iconVersion;
    }
    co_await engine::NextFrame();
    // Decoded from the downloaded bytes, so the icon shows even if it was not saved.
    game->iconTexture = DecodeIcon(game->icon, bytes);
    co_await engine::NextFrame();
}

// Only the icons of the games on the page stay cached, so that the cache is no larger than one page's.
// An icon that some game still shows stays, whichever game kept it.
void MoreGames::ForgetUnshownIcons() {
    std::set<std::string> shownIds, shownIcons;
    for (const Game* game : displayedGames) {
        shownIds.insert(game->gameId);
        shownIcons.insert(game->icon);
    }
    // The loop advances in its body, because erase already returns the next entry.
    for (auto entry = persistentData.games.begin(); entry != persistentData.games.end();) {
        if (shownIds.contains(entry->first)) {
            ++entry;
            continue;
        }
        retiredIcons.push_back(entry->second.icon);
        entry = persistentData.games.erase(entry);
    }
    for (const std::string& icon : std::exchange(retiredIcons, {})) {
        // Names from the state file have not been checked before, and here they become paths to
        // delete, so the file name rule is applied again.
        if (icon.empty() || shownIcons.contains(icon) || !more_games::IsIconFileName(icon)) continue;
        std::error_code ignored;
        // With the error code a failed removal does not throw, and loading goes on.
        std::filesystem::remove(engine::PersistentFolder() + "/" + icon, ignored);
    }
}

void MoreGames::Fail() {
    // Set before the unloading starts, so that OnDestroy leaves `isLoading` on and Load stays
    // refused until FailLoad ends.
    failed = true;
    // Run on another object, and as a static routine, because unloading the scene destroys this
    // component while the routine still has work to do.
    Coroutines::surrogate().StartRoutine(FailLoad());
}

engine::Routine MoreGames::FailLoad() {
    const auto unloading = engine::scenes::Unload(SceneName);
    while (!unloading->isDone) co_await engine::NextFrame();
    engine::Routine release = Coroutines::UnloadUnusedAssets();
    co_await std::move(release);
    // Cleared before the event, whose handlers may call Load again at once; clearing afterwards
    // would wipe the settings of that new load.
    config.reset();
    isLoading = false;
    onLoadFailed.Raise();
}

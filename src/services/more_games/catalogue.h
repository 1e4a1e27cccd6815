// The cross-promotion catalogue, and the small state file that remembers which icons are cached.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_fwd.h"
#include "services/language.h"

namespace engine {
class Texture;
}

namespace more_games {

using Localisations = std::map<std::string, services::Localisation>;

enum class TextSlot { Title, Info, Extra };

// In the language, else in English. Empty when there is none.
std::string TextOf(const Localisations& localisations, const std::string& language, TextSlot slot);

// One game, with its "google" overrides applied.
struct Game {
    std::string gameId;
    std::string googleStoreUrl;
    std::string googleBundleId;
    bool display = true;
    bool alert = false;
    std::optional<std::vector<std::string>> supportedLanguages;
    std::string icon;
    int iconVersion = 0;
    // The games that this one promotes, in page order.
    std::vector<std::string> displayedGameIds;
    Localisations localisations;
    int revision = 0;

    std::shared_ptr<engine::Texture> iconTexture;
    bool isInstalled = false;
    bool isCurrentLanguageSupported = false;
};

struct JsonObject {
    // Many times the maker's catalogue, and few enough that a list of empty games costs little memory.
    static constexpr std::size_t MaxGames = 1000;

    Localisations localisations;
    // A list of more games is refused.
    std::vector<Game> games;
};

struct GameData {
    // Of the cached icon; 0 when it was never fetched.
    int iconVersion = 0;
    // The cached icon's file name; empty in a state written before names were kept.
    std::string icon;
};

struct PersistentData {
    std::map<std::string, GameData> games;
    // This game's revision when the notification count was last reset.
    int revision = 0;
};

// Icons are cached beside the saves, so a name must be a plain file name with a picture's extension.
bool IsIconFileName(std::string_view name);

void from_json(const engine::Json& json, JsonObject& catalogue);
void from_json(const engine::Json& json, PersistentData& data);
void to_json(engine::OrderedJson& json, const PersistentData& data);

}  // namespace more_games

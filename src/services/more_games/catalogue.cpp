/*
 * Converts the catalogue and the icon state file between JSON and their structs, and answers two
 * questions about their contents: which text to show and whether an icon name may be used as a
 * file name. A game is read in two passes through the same function, first its own members and
 * then its "google" section, so the later values win.
 */
#include "services/more_games/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/json.h"
#include "engine/text.h"
#include "services/language.h"

namespace more_games {

using engine::Json;
using engine::ReadMember;

namespace {

// The members that a store's section may override. Null leaves a value as it is.
void ReadPlatformSpecific(const Json& json, Game& game) {
    ReadMember(json, "display", game.display);
    ReadMember(json, "alert", game.alert);
    ReadMember(json, "icon", game.icon);
    ReadMember(json, "iconVersion", game.iconVersion);
    ReadMember(json, "displayedGameIds", game.displayedGameIds);
    ReadMember(json, "localisations", game.localisations);
    ReadMember(json, "revision", game.revision);

    // Read into a local first, so that a section that names no languages keeps the list read
    // before it. A game with no list at all stays without one, which the loader tells apart from
    // an empty list.
    decltype(game.supportedLanguages) languages;
    ReadMember(json, "supportedLanguages", languages);
    if (languages) game.supportedLanguages = std::move(languages);
}

}  // namespace

void from_json(const Json& json, Game& game) {
    ReadMember(json, "gameId", game.gameId);
    ReadMember(json, "googleStoreUrl", game.googleStoreUrl);
    ReadMember(json, "googleBundleId", game.googleBundleId);
    ReadPlatformSpecific(json, game);
    if (json.contains("google")) ReadPlatformSpecific(json["google"], game);
}

void from_json(const Json& json, JsonObject& catalogue) {
    // Counted on the parsed JSON, before a Game is built for each entry.
    if (const auto games = json.find("games"); games != json.end() && games->size() > JsonObject::MaxGames) {
        throw std::length_error(fmt::format("The list has more than {} games", JsonObject::MaxGames));
    }
    ReadMember(json, "localisations", catalogue.localisations);
    ReadMember(json, "games", catalogue.games);
}

void from_json(const Json& json, GameData& data) {
    ReadMember(json, "iconVersion", data.iconVersion);
    ReadMember(json, "icon", data.icon);
}

void from_json(const Json& json, PersistentData& data) {
    ReadMember(json, "games", data.games);
    ReadMember(json, "revision", data.revision);
}

void to_json(engine::OrderedJson& json, const PersistentData& data) {
    json = {{"games", engine::OrderedJson::object()}, {"revision", data.revision}};
    for (const auto& [gameId, game] : data.games) {
        json["games"][gameId]["iconVersion"] = game.iconVersion;
        // An empty name is left out, and reads back as empty by GameData's default.
        if (!game.icon.empty()) json["games"][gameId]["icon"] = game.icon;
    }
}

std::string TextOf(const Localisations& localisations, const std::string& language, TextSlot slot) {
    const services::Localisation* texts = services::FindLocalisation(localisations, language);
    const std::string* text = texts ? texts->GetString(static_cast<std::size_t>(slot)) : nullptr;
    return text ? *text : "";
}

bool IsIconFileName(std::string_view name) {
    // Takes unsigned char so that bytes above 127, as in UTF-8 names, are not negative and taken
    // for control characters. "icons/a.png" fails on the slash and "../a.png" on its leading dot,
    // while "A.PNG" passes.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    if (name.starts_with('.') || std::ranges::any_of(name, isForbidden)) return false;
    const std::string lower = engine::ToLower(name);
    return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

}  // namespace more_games

// The languages that the consent pages and the cross-promotion page may have texts for.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/json_fwd.h"

namespace services {

struct LanguageName {
    engine::SystemLanguage language;
    std::string_view name;
};

std::span<const LanguageName> Languages();

// The key of a language in a "localisations" map: its English name in lower case.
std::string LanguageKey(engine::SystemLanguage language);

// The texts of a page in one language, in the order that the page gives them.
struct Localisation {
    std::vector<std::string> strings;

    const std::string* GetString(std::size_t index) const {
        return index < strings.size() ? &strings[index] : nullptr;
    }
};
void from_json(const engine::Json& json, Localisation& localisation);

// The entry for a language, else the English one, else null.
template <typename Map>
const typename Map::mapped_type* FindLocalisation(const Map& localisations, const std::string& languageKey) {
    auto found = localisations.find(languageKey);
    if (found == localisations.end()) found = localisations.find("english");
    return found == localisations.end() ? nullptr : &found->second;
}

}  // namespace services

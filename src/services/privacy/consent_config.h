// The consent configuration, which says where consent is needed and how often and in which words each page
// asks for it, and the answer of the country lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_fwd.h"
#include "services/language.h"

enum class ConsentPage { PrivacyPolicy, PrivacyPolicyAndTargetedAds, View, Revoke };
inline constexpr std::size_t ConsentPageCount = 4;

namespace consent {

// The limits of one page. A frequency of n allows every n-th chance from the first; 0 allows the first only.
struct PlatformConfig {
    bool on = true;
    // 0 is no limit.
    std::uint32_t maxShowCount = 0;
    std::uint32_t interSessionFrequency = 1;
    std::uint32_t intraSessionFrequency = 1;
};

struct PopupConfig {
    // The page's key in the saved show counts.
    std::string id;
    // By package id; the empty key stands for every game.
    std::map<std::string, PlatformConfig> google;
    std::map<std::string, services::Localisation> localisations;
    // Chances so far with this configuration. Not part of the file.
    std::uint32_t intraSessionCounter = 0;

    // This game's entry, or null when the page has no limits.
    PlatformConfig* Limits();
};

struct ConfigObject {
    bool killSwitch = false;
    std::optional<std::string> version;
    std::string privacyPolicyUrl;
    std::string termsAndConditionsUrl;
    // All codes are in upper case.
    std::optional<std::vector<std::string>> optInCountries;
    std::optional<std::vector<std::string>> optOutStates;
    // Country to region, or to "" for the whole country.
    std::optional<std::map<std::string, std::string>> ignoredLocations;
    std::array<std::optional<PopupConfig>, ConsentPageCount> popups;

    std::optional<PopupConfig>& popup(ConsentPage page) { return popups[static_cast<std::size_t>(page)]; }
};

struct Country {
    std::string code;
    std::string region;
};

struct CordwainLocationObject {
    Country country;
};

// Versions have 2 to 4 numbers. True when both can be read, their first numbers agree and the candidate is
// the greater; 1.2.0 is greater than 1.2.
bool IsNewerVersion(std::string_view candidate, std::string_view current);

void from_json(const engine::Json& json, ConfigObject& config);
void from_json(const engine::Json& json, CordwainLocationObject& location);
void to_json(engine::OrderedJson& json, const CordwainLocationObject& location);

}  // namespace consent

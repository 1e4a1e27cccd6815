/*
 * Reads the consent configuration and the country answer from JSON, picks the limits that apply to
 * this game, and decides whether one configuration version supersedes another.
 */
#include "services/privacy/consent_config.h"

#include "engine/json.h"
#include "engine/text.h"
#include "platform/device.h"

namespace consent {

using engine::Json;
using engine::ReadMember;

namespace {

// In the order of ConsentPage.
constexpr const char* kPopupKeys[ConsentPageCount] = {"privacyPolicyPopupConfig",
                                                      "privacyPolicyAndTargetedAdsPopupConfig",
                                                      "viewPopupConfig", "revokePopupConfig"};

// A piece that can't be read becomes -1 and is refused like a negative number, so "1.x" gives
// none. So do "3" and "1.2.3.4.5", by their length.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : engine::Split(text, '.')) {
        numbers.push_back(engine::ParseInt(piece).value_or(-1));
        if (numbers.back() < 0) return std::nullopt;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

bool IsNewerVersion(std::string_view candidate, std::string_view current) {
    const auto newer = ParseVersion(candidate);
    const auto older = ParseVersion(current);
    // Vectors compare number by number, so 1.10 beats 1.9, as text would not. 2.0 doesn't replace
    // 1.9, because the first numbers differ.
    return newer && older && newer->front() == older->front() && *newer > *older;
}

// The pointer leads into the google map: writing through it changes this configuration, and it
// lasts only as long as the entry.
PlatformConfig* PopupConfig::Limits() {
    auto entry = google.find(platform::Get<platform::Device>().PackageId());
    if (entry == google.end()) entry = google.find("");
    return entry == google.end() ? nullptr : &entry->second;
}

void from_json(const Json& json, PlatformConfig& limits) {
    ReadMember(json, "on", limits.on);
    ReadMember(json, "maxShowCount", limits.maxShowCount);
    ReadMember(json, "interSessionFrequency", limits.interSessionFrequency);
    ReadMember(json, "intraSessionFrequency", limits.intraSessionFrequency);
}

void from_json(const Json& json, PopupConfig& popup) {
    ReadMember(json, "id", popup.id);
    ReadMember(json, "google", popup.google);
    ReadMember(json, "localisations", popup.localisations);
}

void from_json(const Json& json, ConfigObject& config) {
    ReadMember(json, "killSwitch", config.killSwitch);
    ReadMember(json, "version", config.version);
    ReadMember(json, "privacyPolicyUrl", config.privacyPolicyUrl);
    ReadMember(json, "termsAndConditionsUrl", config.termsAndConditionsUrl);
    ReadMember(json, "optInCountries", config.optInCountries);
    ReadMember(json, "optOutStates", config.optOutStates);
    ReadMember(json, "ignoredLocations", config.ignoredLocations);
    // The index is the ConsentPage value, as in ConfigObject::popup, so index 2 reads
    // "viewPopupConfig" for View. A new page needs its key at the same position.
    for (std::size_t page = 0; page < ConsentPageCount; ++page)
        ReadMember(json, kPopupKeys[page], config.popups[page]);
}

void from_json(const Json& json, Country& country) {
    ReadMember(json, "code", country.code);
    ReadMember(json, "region", country.region);
}

void from_json(const Json& json, CordwainLocationObject& location) {
    ReadMember(json, "country", location.country);
}

// Writes the same shape that from_json reads, so a stored location can be loaded again.
void to_json(engine::OrderedJson& json, const CordwainLocationObject& location) {
    json["country"] = {{"code", location.country.code}, {"region", location.country.region}};
}

}  // namespace consent

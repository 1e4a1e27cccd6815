/*
 * Draws the developer page of the remote configuration: its state, the settings and outcome of the
 * last fetch, a key picker with typed reads, and buttons that start the fetch and activate
 * routines. During initialisation, or when GetInfo gives nothing, only the state is shown. The
 * selected key and the value last read are members, so they last from one draw to the next.
 */
#include "engine/json.h"
#include "services/analytics/frbs_remote_config.h"
#include "services/dev/page_helpers.h"

namespace gui = engine::gui;
using platform::RemoteConfig;
using services::dev::Buttons;

void FrbsRemoteConfig::Draw(const engine::Rect&) {
    gui::Label(fmt::format("Initialisation state: {0}", NameOf(InitialisationState)));
    const auto info = GetInfo();
    if (InitialisationState == InitState::Initialising || !info) return;

    const RemoteConfig::Settings settings = remoteConfig->GetSettings();
    const engine::OrderedJson settingsJson = {
        {"FetchTimeoutInMilliseconds", settings.fetchTimeoutInMilliseconds},
        {"MinimumFetchIntervalInMilliseconds", settings.minimumFetchIntervalInMilliseconds}};
    const engine::OrderedJson infoJson = {{"FetchTime", info->fetchTime},
                                          {"LastFetchStatus", info->lastFetchStatus},
                                          {"LastFetchFailureReason", info->lastFetchFailureReason}};
    gui::Label("ConfigSettings: " + CP::ObjectToJson(settingsJson, false));
    gui::Label("Info: " + CP::ObjectToJson(infoJson, false));
    gui::Label(fmt::format("DefaultTimeoutInMilliseconds: {0}", RemoteConfig::DefaultTimeoutInMilliseconds));
    gui::Label(fmt::format("DefaultCacheExpiration: {0}", RemoteConfig::DefaultCacheExpirationInSeconds));

    DrawKeys();
    Buttons(4, {{"Fetch", [this] { StartRoutine(FetchAsync(std::nullopt)); }},
                {"Fetch\n[TimeSpan.Zero]", [this] { StartRoutine(FetchAsync(engine::TimeSpan())); }},
                {"Activate", [this] { StartRoutine(ActivateAsync()); }},
                {"Fetch & activate", [this] { StartRoutine(FetchAndActivateAsync()); }}});
}

void FrbsRemoteConfig::DrawKeys() {
    constexpr int columns = 3;
    const std::vector<std::string> keys = GetKeys().value_or(std::vector<std::string>());
    if (keys.empty()) return;
    // The list is not empty here, so last is at least 0. Limiting selectedKey to it keeps the
    // index valid when the list has become shorter since the previous draw.
    const int last = static_cast<int>(keys.size()) - 1;
    // The height allows 0.05 for each row: 6 keys give 5 / 3 + 1 = 2 rows, and 7 keys give 6 / 3 +
    // 1 = 3.
    selectedKey = gui::SelectionGrid(std::min(selectedKey, last), keys, columns,
                                     CP::LO(0.97f, 0.05f * (last / columns + 1)));

    const std::string& key = keys[selectedKey];
    // Capturing by reference works because Buttons runs a pressed command before it returns, while
    // keys still exists.
    Buttons(4, {{"Get bool", [&] { shownValue = engine::BoolText(GetBool(key, false)); }},
                {"Get long", [&] { shownValue = std::to_string(GetLong(key, 0)); }},
                {"Get double", [&] { shownValue = fmt::format("{}", GetDouble(key, 0)); }},
                {"Get string", [&] { shownValue = GetString(key, ""); }}});
    gui::Label(shownValue);
}

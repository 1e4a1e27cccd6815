// What lately happened in the game, by topic, for support staff to read. It is kept in the saved keys, and
// turned into a web page when the player writes in. Times are local, in the British general format.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_fwd.h"

struct SupportEventLog {
    static constexpr const char* PrefsKey = "HSX";
    static constexpr const char* LegacyPrefsKey = "HSAssistant";

    // Takes over a record under the legacy key, and begins a new one when none can be read.
    static SupportEventLog Load();
    void Store() const;

    void CountLaunch();
    // Drops the topic's oldest entries beyond the cap.
    void Append(const std::string& key, std::string_view text, int cap);

    std::string GenerateHTMLForS3(std::string_view user) const;

    int launch = 0;
    std::map<std::string, std::vector<std::string>> eventsDic;
    // For each version of the game, its latest start.
    std::map<std::string, std::string> versionsDic;
    std::string appFirstLaunched;
};

void to_json(engine::OrderedJson& json, const SupportEventLog& log);
void from_json(const engine::Json& json, SupportEventLog& log);

/*
 * Keeps a record of game events by topic and carries it between runs as one JSON text in the saved
 * keys. Load restores or begins the record, CountLaunch and Append change it in memory, and those
 * changes reach the saved keys when Store writes the whole record again. GenerateHTMLForS3 lays
 * the same record out as a page. Times are turned into text as they are noted, so a topic's
 * entries stand in order of arrival.
 */
#include "services/help/event_log.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "support/date_time_extensions.h"
#include "support/json_helper.h"

namespace {

std::string NowText() {
    return DateTimeExtensions::ToStringEnglishGB(engine::Now());
}

// Entries carry text from advert networks, and staff open the page in a browser.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

// These names are the stored format, and from_json looks for the same ones: renaming one would
// lose what earlier runs saved.
void to_json(engine::OrderedJson& json, const SupportEventLog& log) {
    json = {{"launch", log.launch},
            {"eventsDic", log.eventsDic},
            {"versionsDic", log.versionsDic},
            {"appFirstLaunched", log.appFirstLaunched}};
}

void from_json(const engine::Json& json, SupportEventLog& log) {
    engine::ReadMember(json, "launch", log.launch);
    engine::ReadMember(json, "versionsDic", log.versionsDic);
    engine::ReadMember(json, "appFirstLaunched", log.appFirstLaunched);

    // Read as raw JSON values first, because a null cannot be read as a string; it becomes an
    // empty entry.
    std::map<std::string, std::vector<engine::Json>> topics;
    engine::ReadMember(json, "eventsDic", topics);
    for (const auto& [key, entries] : topics) {
        std::vector<std::string>& lines = log.eventsDic[key];
        for (const engine::Json& entry : entries)
            lines.push_back(entry.is_null() ? "" : entry.get<std::string>());
    }
}

SupportEventLog SupportEventLog::Load() {
    const bool legacy = engine::prefs::HasKey(LegacyPrefsKey);
    // When both keys exist, the legacy text wins and replaces the newer one.
    const std::string text = engine::prefs::GetString(legacy ? LegacyPrefsKey : PrefsKey);
    if (legacy) {
        // Moved within one frame, so that a kill cannot fall between the deletion and the first write.
        engine::prefs::SetString(PrefsKey, text);
        engine::prefs::DeleteKey(LegacyPrefsKey);
    }
    const auto stored = text.empty() ? std::nullopt : JsonHelper::DeserializeJson<SupportEventLog>(text);
    return stored.value_or(SupportEventLog{.appFirstLaunched = NowText()});
}

void SupportEventLog::Store() const {
    // If the record cannot be turned into JSON, the text saved earlier stays.
    if (const auto text = JsonHelper::SerializeObject(*this)) engine::prefs::SetString(PrefsKey, *text);
    engine::prefs::Flush();
}

void SupportEventLog::CountLaunch() {
    ++launch;
    versionsDic[engine::application::Version()] = NowText();
}

void SupportEventLog::Append(const std::string& key, std::string_view text, int cap) {
    std::vector<std::string>& entries = eventsDic[key];
    entries.push_back(NowText() + " " + std::string(text));
    // With a cap of 100 and 101 entries the excess is 1, and the oldest goes. The signed size lets
    // a short list give a negative excess. A negative cap counts as 0, which drops the new entry
    // too.
    const auto excess = std::ssize(entries) - std::max(cap, 0);
    if (excess > 0) entries.erase(entries.begin(), entries.begin() + excess);
}

std::string SupportEventLog::GenerateHTMLForS3(std::string_view user) const {
    std::vector<std::string> keys;
    for (const auto& [key, entries] : eventsDic) keys.push_back(key);
    std::ranges::sort(keys, engine::DictionaryLess);

    std::string page = "<!doctype html>\n<html>\n<body>\n";
    page += "<H1>" + EscapeHtml(user) + "</H1>\n<H2>Generated at " + NowText() + "</H2>\n";
    for (const std::string& key : keys) {
        page += "<H3>" + EscapeHtml(key) + "</H3>\n<pre>\n";
        for (const std::string& entry : eventsDic.at(key)) page += EscapeHtml(entry) + "\n";
        page += "</pre>\n";
    }
    return page + "</body>\n</html>\n";
}

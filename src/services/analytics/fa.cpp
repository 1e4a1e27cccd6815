/*
 * Passes the game's named events to the analytics service once their names fit its rule. Creation
 * picks the settings that every later send depends on: while they are missing, disabled or without
 * an app id, events are dropped.
 */
#include "services/analytics/fa.h"

#include "engine/text.h"
#include "services/analytics/analytics_names.h"

const DevLogger FA::DL{"FA->Firebase", [](auto, auto) { return Instance && Instance->logging; }};

void FA::OnCreate() {
    Module::OnCreate();
    if (!google.disabled) settings = &google;
}

void FA::LogEvent(std::string_view eventName, const TextPairs& parameters) {
    if (DoNothing() || !settings->sendToFirebase) return;
    const std::string name = engine::ReplaceAll(eventName, ".", "_");
    if (!services::IsValidAnalyticsName(name)) return;

    // The list is a member reused between calls, so the previous event's parameters must go first.
    eventParameters.clear();
    for (const auto& [key, value] : parameters) {
        // A key such as "boss.time left" becomes "boss_time_left"; one that still breaks the rule
        // is skipped alone.
        std::string rewritten = engine::ReplaceAll(engine::ReplaceAll(key, ".", "_"), " ", "_");
        if (services::IsValidAnalyticsName(rewritten))
            eventParameters.push_back({std::move(rewritten), value});
    }
    if (eventParameters.empty() && !parameters.empty()) return;
    services::Attempt([&] { platform::Get<platform::Analytics>().LogEvent(name, eventParameters); });
}

std::optional<TextPairs> FAHelper::Parameters(const services::AlternatingList& args) {
    if (args.empty() || args.size() % 2 != 0) return std::nullopt;
    TextPairs pairs;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i]) services::AddDistinct(pairs, *args[i], args[i + 1].value_or("null"));
    }
    return pairs;
}

/*
 * Sends analytics events once a start-up routine has seen the service become usable and has
 * switched collection on. Every event ends in Send, which drops it while the module is not ready
 * or the event name is invalid. Events with several parameters pass through one pending list,
 * which callers fill by hand or the standard events overwrite. Nothing is queued, so what comes
 * too early is lost.
 */
#include "services/analytics/frbs_analytics.h"

#include "engine/text.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/frbs.h"

namespace {

constexpr int kSessionTimeoutSeconds = 30 * 60;

platform::Analytics& Service() {
    return platform::Get<platform::Analytics>();
}

}  // namespace

void FrbsAnalytics::Start() {
    StartRoutine(StartCollecting());
}

// Looks once a frame. If the dependency check fails, the flag stays false and this routine goes on
// waiting, with events dropped meanwhile.
engine::Routine FrbsAnalytics::StartCollecting() {
    while (!Frbs::App::IsInitialised) co_await engine::NextFrame();
    // Turns true only when both calls went through, so a failure here keeps the module closed to
    // events.
    IsInitialised = services::Attempt([] {
        Service().SetCollectionEnabled(true);
        Service().SetSessionTimeout(kSessionTimeoutSeconds);
    });
}

void FrbsAnalytics::OnFocus(bool hasFocus) {
    // Focus gained before the start has finished sends nothing, and no later "app_open" makes up
    // for it.
    if (hasFocus) LogEvent("app_open");
}

void FrbsAnalytics::Send(const std::string& eventName, const platform::AnalyticsParameters& parameters) {
    // Only the event name is checked here. Parameter names must have been checked by whoever built
    // the list.
    if (!IsInitialised || !services::IsValidAnalyticsName(eventName)) return;
    services::Attempt([&] { Service().LogEvent(eventName, parameters); });
}

void FrbsAnalytics::LogEvent(const std::string& eventName) {
    Send(eventName, {});
}

void FrbsAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                             Value parameterValue) {
    // A bad parameter name drops the whole event, not just the parameter.
    if (services::IsValidAnalyticsName(parameterName))
        Send(eventName, {{parameterName, std::move(parameterValue)}});
}

void FrbsAnalytics::AddParameter(std::string parameterName, Value parameterValue, bool validate) {
    // With validate false the name goes into the list as it is, and no later step checks it.
    if (validate && !services::IsValidAnalyticsName(parameterName)) return;
    eventParameters.push_back({std::move(parameterName), std::move(parameterValue)});
}

void FrbsAnalytics::LogEventWithParameters(const std::string& eventName) {
    if (!eventParameters.empty()) Send(eventName, eventParameters);
}

void FrbsAnalytics::Record_ABTest(const OptionalText& testName) {
    // Callable without a module, in which case nothing is recorded. An absent name still sends the
    // event, with a default value.
    if (Instance) Instance->LogEvent("ABTEST", "name", testName ? Value(*testName) : Value());
}

void FrbsAnalytics::SetUserId(const std::string& id) {
    // An id given before the module is ready is not remembered, so the caller has to give it again
    // afterwards.
    if (IsInitialised) services::Attempt([&] { Service().SetUserId(id); });
}

void FrbsAnalytics::SetUserProperty(const std::string& propertyName, const OptionalText& propertyValue) {
    // An absent value is handed on as absent; RemoveUserProperty relies on this.
    if (IsInitialised) services::Attempt([&] { Service().SetUserProperty(propertyName, propertyValue); });
}

std::string FrbsAnalytics::GetValidEventName(std::string_view name) {
    // For example "level-up 2" becomes "levelup2", while "2nd try" becomes "2ndtry", which Send
    // still refuses because it starts with a digit.
    return services::StripAnalyticsName(name);
}

void FrbsAnalytics::LogStandardEvent(const std::string& eventName, platform::AnalyticsParameters parameters) {
    // Overwrites whatever the caller had pending, even when Send then drops the event. The new
    // list stays pending afterwards.
    eventParameters = std::move(parameters);
    LogEventWithParameters(eventName);
}

void FrbsAnalytics::LogEventAdImpression(const std::string& adPlatform, const std::string& adFormat,
                                         const std::string& adSource, const std::string& adUnitName,
                                         const std::string& currency, double value) {
    platform::AnalyticsParameters parameters = {{"ad_platform", adPlatform},
                                                {"ad_format", adFormat},
                                                {"ad_source", adSource},
                                                {"ad_unit_name", adUnitName},
                                                {"currency", currency}};
    // Unknown texts are left out instead of being sent empty. With all five empty and a value of 0
    // the list ends up empty, and LogEventWithParameters then sends nothing.
    std::erase_if(parameters, [](const auto& parameter) { return parameter.value == Value(""); });
    // Zero and negative amounts are left out, so an impression without revenue carries no "value".
    if (value > 0) parameters.push_back({"value", value});
    LogStandardEvent("ad_impression", std::move(parameters));
}

void FrbsAnalytics::LogEventEarnVirtualCurrency(const std::string& virtualCurrencyName, int amount) {
    LogStandardEvent("earn_virtual_currency",
                     {{"virtual_currency_name", virtualCurrencyName}, {"value", amount}});
}

void FrbsAnalytics::LogEventSpendVirtualCurrency(const std::string& itemName,
                                                 const std::string& virtualCurrencyName, int amount) {
    LogStandardEvent(
        "spend_virtual_currency",
        {{"item_name", itemName}, {"virtual_currency_name", virtualCurrencyName}, {"value", amount}});
}

void FrbsAnalytics::LogEventAddToCart(const std::string& itemName) {
    LogStandardEvent("add_to_cart", {{"item_name", itemName}});
}

void FrbsAnalytics::LogEventLevelStart(const std::string& levelName) {
    LogStandardEvent("level_start", {{"level_name", levelName}});
}

void FrbsAnalytics::LogEventLevelEnd(const std::string& levelName, bool success) {
    // A Value holds text or a number but no switch, so the outcome travels as text.
    LogStandardEvent("level_end",
                     {{"level_name", levelName}, {"success", std::string(engine::BoolText(success))}});
}

void FrbsAnalytics::LogEventLevelUp(int level, const OptionalText& character) {
    platform::AnalyticsParameters parameters = {{"level", level}};
    if (character) parameters.push_back({"character", *character});
    LogStandardEvent("level_up", std::move(parameters));
}

void FrbsAnalytics::LogEventPostScore(int score, std::optional<int> level, const OptionalText& character) {
    // The score is always present, so the list is never empty and the event is not held back: a
    // score of 500 without level and character sends one parameter.
    platform::AnalyticsParameters parameters = {{"score", score}};
    if (level) parameters.push_back({"level", *level});
    if (character) parameters.push_back({"character", *character});
    LogStandardEvent("post_score", std::move(parameters));
}

void FrbsAnalytics::LogEventSelectContent(const std::string& contentType, const std::string& itemId) {
    LogStandardEvent("select_content", {{"content_type", contentType}, {"item_id", itemId}});
}

void FrbsAnalytics::LogEventShare(const std::string& contentType, const std::string& itemId) {
    LogStandardEvent("share", {{"content_type", contentType}, {"item_id", itemId}});
}

void FrbsAnalytics::LogEventUnlockAchievement(const std::string& achievementId) {
    LogStandardEvent("unlock_achievement", {{"achievement_id", achievementId}});
}

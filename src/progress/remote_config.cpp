/*
 * Draws the A/B cohort and lets remote values replace the built-in ones at start-up. Remote reads
 * go through Services(), whose default object holds no values, so with nothing attached the
 * fallbacks apply. The starting balances are checked against a range first, while the switches are
 * taken as read.
 */
#include "progress/remote_config.h"

#include "data/config_handler.h"
#include "data/config_ranges.h"
#include "data/number_range.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "progress/currency.h"
#include "progress/exchange.h"
#include "progress/services.h"
#include "progress/storage/plain_keys.h"

namespace PlayerProgress {

namespace {

// A remote value that is not a whole number within the key's range keeps the configured balance, as the value
// of a downloaded configuration would, and is logged as one.
int StartingBalance(const std::string& key) {
    const int configured = ConfigHandler::GetInt(key);
    const std::optional<std::string> remote =
        RemoteConfigContainsKey(key) ? Services().RemoteString(key) : std::nullopt;
    if (!remote) return configured;
    // The key must have a range, because the result is dereferenced at once.
    const ConfigHandler::Range& range = *ConfigRangeOf(key);
    const NumberRange bounds{range.least, range.most};
    if (const auto problem = RangeProblem(*remote, bounds)) {
        engine::LogError("The remote {}: {}: it keeps {}", key, *problem, configured);
        return configured;
    }
    // RangeProblem has accepted this text for the same bounds, so there is a number to take.
    return *NumberWithin(*remote, bounds);
}

}  // namespace

void ChooseAorB() {
    // Keeps the lowest bit of the second: 37 gives 1, 38 gives 0.
    AorB = engine::Now().second() & 1;
}

void DecideAorBConsideringSaveState() {
    ChooseAorB();
    // Read after the draw, so the drawn value stands only when no cohort was saved.
    if (engine::prefs::HasKey(CohortKey)) AorB = engine::prefs::GetInt(CohortKey);
}

void DealWithRemoteConfig() {
    InitialTokens = StartingBalance("InitialTokens");
    InitialCoins = StartingBalance("InitialCoins");
    EasyFTUE = RemoteConfigGetBool("EasyFTUE", false);
    UltraStore = RemoteConfigGetBool("UltraStore", false);
    // The remote key says Hour where the field says Day; they are the same switch.
    allowPuzzleOfTheDay = RemoteConfigGetBool("PuzzleofTheHour", false);
    Exchange::m_component->setupExchange();
}

bool RemoteConfigContainsKey(const std::string& key) {
    return Services().RemoteContainsKey(key);
}

std::int64_t RemoteConfigGetLong(const std::string& key, std::int64_t fallback) {
    return Services().RemoteLong(key).value_or(fallback);
}

bool RemoteConfigGetBool(const std::string& key, bool fallback) {
    return Services().RemoteBool(key).value_or(fallback);
}

double RemoteConfigGetDouble(const std::string& key, double fallback) {
    return Services().RemoteDouble(key).value_or(fallback);
}

std::string RemoteConfigGetString(const std::string& key, const std::string& fallback) {
    return Services().RemoteString(key).value_or(fallback);
}

}  // namespace PlayerProgress

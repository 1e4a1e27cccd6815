#include "progress/remote_config.h"

#include "data/config_handler.h"
#include "data/config_ranges.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "progress/currency.h"
#include "progress/exchange.h"
#include "progress/services.h"
#include "progress/storage/plain_keys.h"

namespace PlayerProgress {

namespace {

// Of a remote value, the low 32 bits count. One whose low bits make a negative or too large balance keeps the
// configured balance, as the value of a downloaded configuration would.
int StartingBalance(const std::string& key) {
    const int configured = ConfigHandler::GetInt(key);
    const std::int64_t fetched = RemoteConfigGetLong(key, configured);
    const int remote = static_cast<int>(fetched);
    const ConfigHandler::Range* range = ConfigRangeOf(key);
    if (!range || range->Holds(remote)) return remote;
    engine::LogError("The remote {} of {} gives {}, outside {} to {}: it keeps {}", key, fetched, remote,
                     range->least, range->most, configured);
    return configured;
}

}  // namespace

void ChooseAorB() {
    AorB = engine::Now().second() & 1;
}

void DecideAorBConsideringSaveState() {
    ChooseAorB();
    if (engine::prefs::HasKey(CohortKey)) AorB = engine::prefs::GetInt(CohortKey);
}

void DealWithRemoteConfig() {
    InitialTokens = StartingBalance("InitialTokens");
    InitialCoins = StartingBalance("InitialCoins");
    EasyFTUE = RemoteConfigGetBool("EasyFTUE", false);
    UltraStore = RemoteConfigGetBool("UltraStore", false);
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

// The A/B cohort, and the values that the remote configuration may override at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace PlayerProgress {

// 0 or 1. It chooses the configuration file.
inline int AorB = 0;
inline int ABTestNumber = 0;
inline bool EasyFTUE = false;
inline bool UltraStore = false;
inline bool allowPuzzleOfTheDay = false;

// Draws a cohort from the clock.
void ChooseAorB();
// A saved cohort wins over the clock.
void DecideAorBConsideringSaveState();
// Sets the starting balances and the three switches, then loads the shop catalogue.
void DealWithRemoteConfig();

bool RemoteConfigContainsKey(const std::string& key);
std::int64_t RemoteConfigGetLong(const std::string& key, std::int64_t fallback);
bool RemoteConfigGetBool(const std::string& key, bool fallback);
double RemoteConfigGetDouble(const std::string& key, double fallback);
std::string RemoteConfigGetString(const std::string& key, const std::string& fallback);

}  // namespace PlayerProgress

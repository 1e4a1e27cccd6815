/*
 * Keeps a list of source keys and amounts for each currency and stores both lists, with a history,
 * as one JSON text in the prefs. OnCreate loads that text once; afterwards all reads and changes
 * work on the lists in memory. A change only raises a flag through Save, and the next Update
 * writes the whole text, so several changes in one frame cost one write.
 */
#include "support/pending_vc.h"

#include "engine/clock.h"
#include "engine/prefs.h"
#include "support/date_time_extensions.h"
#include "support/json_helper.h"

// The pending amounts are paid in the order they were saved, so the record is read in order.
using Json = engine::OrderedJson;
using engine::ReadMember;
using Record = PendingVC::SaveData::History::Record;

namespace {

constexpr char kPrefsKey[] = "PendingVC";
constexpr PendingVC::CurrencyType kCurrencies[] = {PendingVC::CurrencyType::Coins,
                                                   PendingVC::CurrencyType::Tokens};

// Starts from an object so that an empty list is written as {} and not as null.
Json WriteAmounts(const PendingVC::SaveData::Amounts& amounts) {
    Json json = Json::object();
    for (const auto& [key, amount] : amounts) json[key] = amount;
    return json;
}

// A missing member gives a null value, which has no items, and so an empty list. The local copy is
// needed because items() only refers to the value it walks through.
PendingVC::SaveData::Amounts ReadAmounts(const Json& json, const char* name) {
    const Json members = json.value(name, Json());
    PendingVC::SaveData::Amounts amounts;
    for (const auto& member : members.items()) amounts.emplace_back(member.key(), member.value().get<int>());
    return amounts;
}

}  // namespace

// The JSON library finds these functions through the namespace of PendingVC, so they must stay
// outside the unnamed one. The currency is stored as its number: Coins is 0 and Tokens is 1.
static void to_json(Json& json, const Record& record) {
    json = {{"when", record.when},
            {"key", record.key},
            {"currencyType", record.currencyType},
            {"amount", record.amount}};
}

static void from_json(const Json& json, Record& record) {
    ReadMember(json, "when", record.when);
    ReadMember(json, "key", record.key);
    ReadMember(json, "currencyType", record.currencyType);
    ReadMember(json, "amount", record.amount);
}

static void from_json(const Json& json, PendingVC::SaveData& data) {
    data.pendingCoins = ReadAmounts(json, "pendingCoins");
    data.pendingTokens = ReadAmounts(json, "pendingTokens");
    ReadMember(json.value("history", Json()), "records", data.history.records);
}

// A newer component may have taken over Instance, which must then stay.
PendingVC::~PendingVC() {
    if (Instance == this) Instance = nullptr;
}

void PendingVC::OnCreate() {
    Instance = this;
    if (engine::prefs::HasKey(kPrefsKey)) {
        saveData = JsonHelper::DeserializeJson<SaveData, Json>(engine::prefs::GetString(kPrefsKey))
                       .value_or(SaveData());
    }
    const std::string now = DateTimeExtensions::ToStringEnglishGB(engine::Now());
    for (const CurrencyType type : kCurrencies) {
        for (const auto& [key, amount] : AmountsOf(type)) {
            // Cleared keys stay in the list with 0 and would otherwise add an empty record at each
            // start.
            if (amount > 0) saveData.history.records.push_back({now, key, type, amount});
        }
    }
    Save();
}

void PendingVC::Update() {
    if (!std::exchange(saveToPlayerPrefs, false)) return;
    engine::prefs::SetString(kPrefsKey, GetSaveDataJson());
    engine::prefs::Flush();
}

std::string PendingVC::GetSaveDataJson() const {
    // The doubled braces around "records" make an object with one member; a single pair would make
    // an array of two.
    return engine::WriteJson({{"pendingCoins", WriteAmounts(saveData.pendingCoins)},
                              {"pendingTokens", WriteAmounts(saveData.pendingTokens)},
                              {"history", {{"records", saveData.history.records}}}});
}

PendingVC::SaveData::Amounts& PendingVC::AmountsOf(CurrencyType type) {
    return type == CurrencyType::Coins ? saveData.pendingCoins : saveData.pendingTokens;
}

// The pointer leads into the list and is valid only until a key is added or the list is cleared.
int* PendingVC::Find(const std::string& key, CurrencyType type) {
    for (auto& [source, amount] : AmountsOf(type)) {
        if (source == key) return &amount;
    }
    return nullptr;
}

void PendingVC::AddPending(const std::string& key, CurrencyType type, int amount) {
    if (key.empty() || amount <= 0) return;
    if (int* pending = Find(key, type)) {
        *pending += amount;
    } else {
        // Only a new key goes to the end. One that is known, even if cleared, keeps its place: 50
        // and then 20 for the same key give 70 there.
        AmountsOf(type).emplace_back(key, amount);
    }
    Save();
}

void PendingVC::ClearPending(const std::string& key, CurrencyType type) {
    if (int* pending = key.empty() ? nullptr : Find(key, type)) {
        *pending = 0;
        Save();
    }
}

void PendingVC::ClearPending(const std::string& key) {
    for (const CurrencyType type : kCurrencies) ClearPending(key, type);
}

// Drops the keys themselves, so a key that is added again later goes to the end.
void PendingVC::ClearAllPending() {
    for (const CurrencyType type : kCurrencies) AmountsOf(type).clear();
    Save();
}

int PendingVC::GetPending(const std::string& key, CurrencyType type) {
    const int* pending = Find(key, type);
    return pending ? *pending : 0;
}

int PendingVC::GetPending(CurrencyType type) {
    int sum = 0;
    // A saved text may hold a negative amount, which counts as 0 here: 50, -20 and 30 give 80.
    for (const auto& [key, amount] : AmountsOf(type)) sum += std::max(amount, 0);
    return sum;
}

void PendingVC::_ClearHistory() {
    saveData.history.records.clear();
    Save();
}

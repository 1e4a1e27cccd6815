// Coins and tokens that are owed to the player, by source, until a game credits them. Every change is saved
// in the next frame. This game does not create the component.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

class PendingVC : public engine::Component {
public:
    enum class CurrencyType { Coins, Tokens };

    struct SaveData {
        // Source keys with their amounts, in order of arrival.
        using Amounts = std::vector<std::pair<std::string, int>>;

        struct History {
            struct Record {
                std::string when;
                std::string key;
                CurrencyType currencyType = CurrencyType::Coins;
                int amount = 0;
            };
            // Each start adds a record for everything that is still pending.
            std::vector<Record> records;
        };

        Amounts pendingCoins;
        Amounts pendingTokens;
        History history;
    };

    static inline PendingVC* Instance = nullptr;

    ~PendingVC() override;

    // Ignores an empty key and an amount of 0 or less.
    void AddPending(const std::string& key, CurrencyType type, int amount);
    // These leave the key in place with an amount of 0.
    void ClearPending(const std::string& key, CurrencyType type);
    void ClearPending(const std::string& key);
    void ClearAllPending();

    int GetPending(const std::string& key, CurrencyType type);
    int GetPending(CurrencyType type);

    void _ClearHistory();
    void Save() { saveToPlayerPrefs = true; }
    std::string GetSaveDataJson() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    SaveData::Amounts& AmountsOf(CurrencyType type);
    int* Find(const std::string& key, CurrencyType type);

    SaveData saveData;
    bool saveToPlayerPrefs = false;
};

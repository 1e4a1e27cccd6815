// What the service modules have in common: one instance, reached through `Instance` while it exists.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/log.h"

// Names with their values, in the order they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

namespace services {

// Keys and values in turn, any of which may be absent.
using AlternatingList = std::vector<std::optional<std::string>>;

// Throws std::invalid_argument when the key is already there.
inline void AddDistinct(TextPairs& pairs, std::string key, std::string value) {
    for (const auto& pair : pairs) {
        if (pair.first == key) throw std::invalid_argument("The parameter " + key + " is given twice");
    }
    pairs.emplace_back(std::move(key), std::move(value));
}

template <typename Self>
class Module : public engine::Component {
public:
    static inline Self* Instance = nullptr;

    ~Module() override {
        if (registered_ == this) Instance = nullptr;
    }

protected:
    // A module that overrides this calls it first.
    void OnCreate() override {
        Instance = static_cast<Self*>(this);
        registered_ = this;
    }

private:
    static inline const Module* registered_ = nullptr;
};

// Runs a call into an outside service, whose failures must never reach the game. False when it threw.
template <typename Call>
bool Attempt(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        engine::LogInfo("A service call failed: {}", failure.what());
        return false;
    }
}

}  // namespace services

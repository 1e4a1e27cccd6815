/*
 * Collects an event's parameters as text pairs in the order they were added, and hands them with
 * the event's name to FA.
 */
#include "game/faa.h"

#include <stdexcept>

#include "engine/log.h"
#include "services/analytics/fa.h"

void FAA::EventParameters::Add(std::string key, std::string value) {
    for (const auto& pair : pairs_) {
        if (pair.first == key) throw std::invalid_argument("repeated analytics parameter " + key);
    }
    pairs_.emplace_back(std::move(key), std::move(value));
}

void FAA::EventParameters::Add(std::string key, int value) {
    // The text overload throws on a repeated key. Guarded takes that throw here, so the caller
    // carries on with the pairs unchanged.
    engine::Guarded([&] { Add(std::move(key), std::to_string(value)); });
}

std::string FAA::EventParameters::ToString() const {
    std::string text = "[FAA.EventParameters";
    for (const auto& [key, value] : pairs_) text += fmt::format(" \"{}\"->\"{}\" ", key, value);
    return text + "]";
}

void FAAManager::System::LogEvent(std::string_view name, const FAA::EventParameters& parameters,
                                  bool /*isTimed*/) const {
    // Without an Instance the event is dropped.
    if (FA::Instance) FA::Instance->LogEvent(name, parameters.pairs());
}

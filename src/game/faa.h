// The game's side of the analytics facade: named events with text parameters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace FAA {

class EventParameters {
public:
    // Throws std::invalid_argument for a key that is already there.
    void Add(std::string key, std::string value);
    // A repeated key is logged and left out.
    void Add(std::string key, int value);

    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }
    std::string ToString() const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace FAA

namespace FAAManager {

struct System {
    static constexpr bool isDummy = false;
    void LogEvent(std::string_view name, const FAA::EventParameters& parameters, bool isTimed) const;
};

inline constexpr System system;

}  // namespace FAAManager

// The records that leaderboard queries answer with, and their text forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class LeaderboardTimeScope { Today, Week, AllTime };

namespace SocialGaming {

namespace Helper {

using Value = std::variant<std::int64_t, bool, std::string>;

// [label 12 "text" True]
std::string ToString(std::string_view label, const std::vector<Value>& values);

// Item needs a const ToString(). Each item has a space on both sides, so neighbours stand two
// spaces apart, and an empty list gives the label alone in brackets.
template <typename Item>
std::string ListToString(std::string_view label, const std::vector<Item>& list) {
    std::string text = "[" + std::string(label);
    for (const Item& item : list) text += " " + item.ToString() + " ";
    return text + "]";
}

}  // namespace Helper

struct Score {
    std::int64_t intValue = 0;
    // Stored separately: nothing here derives it from intValue or keeps the two in step.
    std::string formattedValue;
    std::string playerId;
    // Stays 0 unless the code that builds the record sets it.
    int rank = 0;

    std::string ToString() const;
};

struct Player {
    std::string id;
    std::string alias;
    std::string name;
    bool isFriend = false;

    std::string ToString() const;
};

// Inheriting from the vector lets callers fill and loop over it directly. std::vector has no
// virtual destructor, so never delete one through a pointer to the base.
struct ScoreList : std::vector<Score> {
    std::string ToString() const { return Helper::ListToString("SocialGaming.ScoreList", *this); }
};

struct PlayerList : std::vector<Player> {
    std::string ToString() const { return Helper::ListToString("SocialGaming.PlayerList", *this); }
};

}  // namespace SocialGaming

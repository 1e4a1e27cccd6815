/*
 * Writes a score or a player as bracketed text by passing its fields, in a fixed order, to one
 * helper that formats each value by the type it holds.
 */
#include "services/social/social_gaming.h"

#include "engine/text.h"

namespace SocialGaming {

std::string Helper::ToString(std::string_view label, const std::vector<Value>& values) {
    std::string text = "[" + std::string(label);
    for (const Value& value : values) {
        text += ' ';
        // A variant holds one type at a time, so just one of these three tests succeeds for a
        // value.
        if (const auto* words = std::get_if<std::string>(&value)) text += '"' + *words + '"';
        if (const auto* flag = std::get_if<bool>(&value)) text += engine::BoolText(*flag);
        if (const auto* number = std::get_if<std::int64_t>(&value)) text += std::to_string(*number);
    }
    return text + "]";
}

std::string Score::ToString() const {
    // The int rank is widened to std::int64_t. Value 50, text "50 pts", player "G:0" and rank 1
    // give [SocialGaming.Score 50 "50 pts" "G:0" 1].
    return Helper::ToString("SocialGaming.Score", {intValue, formattedValue, playerId, rank});
}

std::string Player::ToString() const {
    return Helper::ToString("SocialGaming.Player", {id, alias, name, isFriend});
}

}  // namespace SocialGaming

// Reading and writing JSON, safe against hostile text.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/json_fwd.h"

namespace engine {

// Throws a std::exception for malformed or absurdly deep text.
Json ParseJson(std::string_view text);

// Never throws: invalid UTF-8 is replaced.
std::string WriteJson(const Json& value, bool indented = false);

// Replaces `field` with the member when it is there and not null. Throws when it has the wrong type.
template <typename T>
void ReadMember(const Json& object, const char* name, T& field) {
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) {
        field = member->template get<T>();
    }
}

// An optional field also takes null.
template <typename T>
void ReadMember(const Json& object, const char* name, std::optional<T>& field) {
    if (const auto member = object.find(name); member != object.end()) {
        field = member->is_null() ? std::nullopt : std::optional<T>(member->template get<T>());
    }
}

template <typename T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace engine

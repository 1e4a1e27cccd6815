// Reading and writing JSON, safe against hostile text.
#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json_fwd.h"

namespace engine {

// What a document may hold. The defaults are many times what any document the game ships or receives holds;
// they keep the time and memory that a hostile document can take small.
struct JsonLimits {
    std::size_t bytes = 4 << 20;
    // Members of objects, counted over the whole document.
    int keys = 50'000;
    // Elements of arrays, counted the same way: each takes memory as a member does.
    int elements = 50'000;
    // Copying and writing a value recurse, so depth has to be bounded.
    int depth = 64;
};

// Throws a std::exception for malformed text or text over the limits, before anything is parsed.
template <typename Document = Json>
Document ParseJson(std::string_view text, const JsonLimits& limits = {});

// Never throws: invalid UTF-8 is replaced.
std::string WriteJson(const OrderedJson& value, bool indented = false);
// A template, so that a braced list is always built as an OrderedJson.
template <std::same_as<Json> Document>
std::string WriteJson(const Document& value, bool indented = false) {
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Replaces `field` with the member when it is there and not null. Throws when it has the wrong type.
template <typename Document, typename T>
void ReadMember(const Document& object, const char* name, T& field) {
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) {
        field = member->template get<T>();
    }
}

// An optional field also takes null.
template <typename Document, typename T>
void ReadMember(const Document& object, const char* name, std::optional<T>& field) {
    if (const auto member = object.find(name); member != object.end()) {
        field = member->is_null() ? std::nullopt : std::optional<T>(member->template get<T>());
    }
}

template <typename T>
OrderedJson OrNull(const std::optional<T>& value) {
    return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

}  // namespace engine

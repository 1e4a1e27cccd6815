// Records to and from JSON text. A failure is logged, goes to the crash reporter and gives none.
//
// A record type offers the JSON library's two free functions; its from_json leaves alone the fields that the
// text lacks (see engine::ReadMember). This header is slow to compile: include it from source files only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace JsonHelper {

namespace detail {
void Report(const std::exception& failure, std::optional<std::string_view> text);
// Throws when `json` is not an object, in which every member would simply seem absent.
void RequireObject(const engine::Json& json);
}  // namespace detail

template <typename T>
std::optional<std::string> SerializeObject(const T& object, bool indented = false) try {
    return engine::WriteJson(engine::Json(object), indented);
} catch (const std::exception& failure) {
    detail::Report(failure, std::nullopt);
    return std::nullopt;
}

template <typename T>
std::optional<T> DeserializeJson(std::string_view text) try {
    const engine::Json json = engine::ParseJson(text);
    if (json.is_null()) return std::nullopt;
    if constexpr (std::is_class_v<T> && !requires(T list) { list.begin(); }) detail::RequireObject(json);
    return json.get<T>();
} catch (const std::exception& failure) {
    detail::Report(failure, text);
    return std::nullopt;
}

}  // namespace JsonHelper

// Records to and from JSON text. A failure is logged, goes to the crash reporter and gives none.
//
// A record type offers the JSON library's two free functions: to_json writes an engine::OrderedJson, so that
// the members follow the fields, and from_json reads an engine::Json, or an engine::OrderedJson for a record
// that needs the order of what it reads. from_json leaves alone the fields that the text lacks (see
// engine::ReadMember). This header is slow to compile: include it from source files only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/background.h"
#include "engine/json.h"
#include "engine/routine.h"

namespace JsonHelper {

namespace detail {
void Report(const std::exception& failure, std::optional<std::string_view> text);
// Throws for a value that is not an object, in which every member would simply seem absent.
void RequireObject(bool isObject, const char* typeName);

// Throws; none for the text "null".
template <typename T, typename Document>
std::optional<T> Read(std::string_view text) {
    const Document json = engine::ParseJson<Document>(text);
    if (json.is_null()) return std::nullopt;
    if constexpr (std::is_class_v<T> && !requires(T list) { list.begin(); }) {
        RequireObject(json.is_object(), json.type_name());
    }
    return json.template get<T>();
}
}  // namespace detail

template <typename T>
std::optional<std::string> SerializeObject(const T& object, bool indented = false) try {
    return engine::WriteJson(engine::OrderedJson(object), indented);
} catch (const std::exception& failure) {
    detail::Report(failure, std::nullopt);
    return std::nullopt;
}

template <typename T, typename Document = engine::Json>
std::optional<T> DeserializeJson(std::string_view text) try {
    return detail::Read<T, Document>(text);
} catch (const std::exception& failure) {
    detail::Report(failure, text);
    return std::nullopt;
}

// As DeserializeJson, but the text is read on a thread of its own while the frames go on, so that a large
// download does not hold up a frame. The result, and the report of a failure, come on the frame thread.
template <typename T>
engine::Routine DeserializeJsonAside(std::string text, std::optional<T>* result) {
    engine::Background<std::optional<T>> reading([text] { return detail::Read<T, engine::Json>(text); });
    while (!reading.isDone()) co_await engine::NextFrame();
    try {
        *result = reading.Take();
    } catch (const std::exception& failure) {
        detail::Report(failure, text);
        result->reset();
    }
}

}  // namespace JsonHelper

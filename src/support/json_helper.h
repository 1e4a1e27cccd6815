// Records to and from JSON text. A failure is logged, goes to the crash reporter and gives none; a cache that
// the game keeps in its data folder may be damaged by anything outside it, and a server or a service may
// answer with anything at all, so their failures are only warnings.
//
// A record type offers the JSON library's two free functions: to_json writes an engine::OrderedJson, so that
// the members follow the fields, and from_json reads an engine::Json, or an engine::OrderedJson for a record
// that needs the order of what it reads. from_json leaves alone the fields that the text lacks (see
// engine::ReadMember). This header is slow to compile: include it from source files only.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/background.h"
#include "engine/json.h"
#include "engine/routine.h"

namespace JsonHelper {

namespace detail {
void Report(const std::exception& failure, std::optional<std::string_view> text);
// A warning that names the file, and no crash report: the fault is not in the code.
void ReportCache(const std::exception& failure, std::string_view file);
// The same for an answer, naming its address or its service.
void ReportAnswer(const std::exception& failure, std::string_view source);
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

// Throws for "null" too, which no server is asked for.
template <typename T>
T ReadAnswer(std::string_view text) {
    std::optional<T> value = Read<T, engine::Json>(text);
    if (!value) throw std::runtime_error("Expected a JSON value but found null");
    return std::move(*value);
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

// As DeserializeJson, for an answer from outside the game: `source` names its address or its service in the
// warning.
template <typename T>
std::optional<T> DeserializeAnswer(std::string_view text, std::string_view source) try {
    return detail::ReadAnswer<T>(text);
} catch (const std::exception& failure) {
    detail::ReportAnswer(failure, source);
    return std::nullopt;
}

namespace detail {
enum class Origin {
    Game,    // text of the game's own, whose failure is a fault
    Cache,   // a file of the data folder, named by `name`
    Answer,  // an answer from the address `name`
};

template <typename T>
engine::Routine ReadAside(std::string text, std::optional<T>* result, Origin origin, std::string name) {
    engine::Background<std::optional<T>> reading([text, origin]() -> std::optional<T> {
        if (origin == Origin::Answer) return ReadAnswer<T>(text);
        return Read<T, engine::Json>(text);
    });
    while (!reading.isDone()) co_await engine::NextFrame();
    try {
        *result = reading.Take();
    } catch (const std::exception& failure) {
        switch (origin) {
            case Origin::Game: Report(failure, text); break;
            case Origin::Cache: ReportCache(failure, name); break;
            case Origin::Answer: ReportAnswer(failure, name); break;
        }
        result->reset();
    }
}
}  // namespace detail

// As DeserializeJson, but the text is read on a thread of its own while the frames go on, so that a large
// download does not hold up a frame. The result, and the report of a failure, come on the frame thread.
template <typename T>
engine::Routine DeserializeJsonAside(std::string text, std::optional<T>* result) {
    return detail::ReadAside(std::move(text), result, detail::Origin::Game, {});
}

// As DeserializeJsonAside, for the text of the cache `file` of the data folder.
template <typename T>
engine::Routine DeserializeCacheAside(std::string text, std::string file, std::optional<T>* result) {
    return detail::ReadAside(std::move(text), result, detail::Origin::Cache, std::move(file));
}

// As DeserializeJsonAside, for the body of the answer from `address`.
template <typename T>
engine::Routine DeserializeAnswerAside(std::string text, std::string address, std::optional<T>* result) {
    return detail::ReadAside(std::move(text), result, detail::Origin::Answer, std::move(address));
}

}  // namespace JsonHelper

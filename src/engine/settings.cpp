/*
 * Keeps the current settings in one JSON tree and, in a second, the shape that the first value of
 * each setting fixed. Override merges a text into both, checking values against the shapes, and
 * the typed getters all read the first tree through Value. The two trees change together, and no
 * lock guards them.
 */
#include "engine/settings.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/json.h"
#include "engine/text.h"

namespace engine::settings {
namespace {

Json& Root() {
    static Json root = Json::object();
    return root;
}

Json& Shapes() {
    static Json shapes = Json::object();
    return shapes;
}

[[noreturn]] void Refuse(const std::string& path, std::string_view rule) {
    throw std::runtime_error(fmt::format("\"{}\" must be {}", path, rule));
}

void CheckNumber(const Json& shape, const Json& value, const std::string& path) {
    if (shape.is_number_integer()) {
        // Whole numbers without a minus sign are parsed as unsigned, so -1 and 2.0 are refused
        // here by their kind and 2147483648 by its size.
        const bool fits = value.is_number_unsigned() &&
                          value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
        if (!fits) Refuse(path, fmt::format("a whole number from 0 to {}", std::numeric_limits<int>::max()));
    } else {
        // A whole number will do where the shape is fractional: 3 passes for a shape of 0.5.
        const double number = value.get<double>();
        if (!(number >= 0 && number <= std::numeric_limits<float>::max()))
            Refuse(path, fmt::format("a number from 0 to {}", std::numeric_limits<float>::max()));
    }
}

// Every entry of an array takes the shape of the first entry of the shape's array. A member that the shape
// lacks may take any value.
void Check(const Json& shape, const Json& value, const std::string& path) {
    // A null within the first value leaves that place open to anything.
    if (shape.is_null()) return;
    // The type name is "number" for whole and fractional alike; CheckNumber tells them apart.
    if (std::string_view(shape.type_name()) != value.type_name())
        Refuse(path, fmt::format("of type {}", shape.type_name()));
    if (shape.is_number()) {
        CheckNumber(shape, value, path);
    } else if (shape.is_object()) {
        for (const auto& [name, member] : value.items()) {
            const auto found = shape.find(name);
            if (found != shape.end()) Check(*found, member, path + "." + name);
        }
    } else if (shape.is_array() && !shape.empty()) {
        // With a shape of [1], the value [2, "x"] is refused at entry 1. An empty array in the
        // shape never gets here, so it allows any entries.
        for (std::size_t index = 0; index < value.size(); ++index)
            Check(shape.front(), value[index], fmt::format("{}[{}]", path, index));
    }
}

// The first value that a setting is given, normally the shipped one, fixes its shape for every later value.
void Merge(Json& target, Json& shapes, const Json& changes, const std::string& prefix) {
    for (const auto& [name, value] : changes.items()) {
        Json& current = target[name];
        Json& shape = shapes[name];
        if (shape.is_null()) {
            // A setting that is new, or has only been null so far, is taken unchecked.
            shape = value;
        } else if (shape.is_object() && value.is_object()) {
            Merge(current, shape, value, prefix + name + ".");
            // Skips the assignment below, which would drop the members that this text leaves out:
            // {"a": {"x": 2}} over {"a": {"x": 1, "y": 3}} keeps y. Arrays are replaced whole.
            continue;
        } else {
            Check(shape, value, prefix + name);
        }
        current = value;
    }
}

}  // namespace

// The reference points into the tree, so use it before the next Override or Clear.
const Json& Value(std::string_view path) {
    static const Json absent;
    const Json* value = &Root();
    for (const std::string_view name : Split(path, '.')) {
        // On anything but an object find gives end, so a path that leads through a number or a
        // text counts as absent.
        const auto member = value->find(std::string(name));
        if (member == value->end()) return absent;
        value = &*member;
    }
    return *value;
}

std::string String(std::string_view path, std::string_view fallback) {
    const Json& value = Value(path);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

bool Bool(std::string_view path, bool fallback) {
    const Json& value = Value(path);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int Int(std::string_view path, int fallback) {
    const Json& value = Value(path);
    // 2.5 gives the fallback and is not cut to 2, while Float also takes whole numbers.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Float(std::string_view path, float fallback) {
    const Json& value = Value(path);
    return value.is_number() ? value.get<float>() : fallback;
}

std::vector<std::string> Strings(std::string_view path) {
    std::vector<std::string> texts;
    // An absent setting is null and has nothing to walk, which gives an empty list. A lone text
    // counts as a list of one.
    for (const Json& item : Value(path)) {
        if (item.is_string()) texts.push_back(item.get<std::string>());
    }
    return texts;
}

void Override(std::string_view jsonText) {
    const Json changes = ParseJson(jsonText);
    if (!changes.is_object()) throw std::runtime_error("the settings must be a JSON object");
    // Merge may throw halfway, so it works on copies that replace the trees only at the end.
    Json merged = Root();
    Json shapes = Shapes();
    Merge(merged, shapes, changes, "");
    Root() = std::move(merged);
    Shapes() = std::move(shapes);
}

void Clear() {
    Root() = Json::object();
    // Without this the next first file would be checked against the old shapes.
    Shapes() = Json::object();
}

}  // namespace engine::settings

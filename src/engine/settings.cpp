#include "engine/settings.h"

#include <stdexcept>

#include "engine/json.h"
#include "engine/text.h"

namespace engine::settings {
namespace {

Json& Root() {
    static Json root = Json::object();
    return root;
}

void Merge(Json& target, const Json& changes, const std::string& prefix) {
    for (const auto& [name, value] : changes.items()) {
        Json& current = target[name];
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
            throw std::runtime_error("\"" + prefix + name + "\" must be of type " + current.type_name());
        }
        if (current.is_object()) {
            Merge(current, value, prefix + name + ".");
        } else {
            current = value;
        }
    }
}

}  // namespace

const Json& Value(std::string_view path) {
    static const Json absent;
    const Json* value = &Root();
    for (const std::string_view name : Split(path, '.')) {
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
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Float(std::string_view path, float fallback) {
    const Json& value = Value(path);
    return value.is_number() ? value.get<float>() : fallback;
}

std::vector<std::string> Strings(std::string_view path) {
    std::vector<std::string> texts;
    for (const Json& item : Value(path)) {
        if (item.is_string()) texts.push_back(item.get<std::string>());
    }
    return texts;
}

void Override(std::string_view jsonText) {
    const Json changes = ParseJson(jsonText);
    if (!changes.is_object()) throw std::runtime_error("the settings must be a JSON object");
    Json merged = Root();
    Merge(merged, changes, "");
    Root() = std::move(merged);
}

void Clear() {
    Root() = Json::object();
}

}  // namespace engine::settings

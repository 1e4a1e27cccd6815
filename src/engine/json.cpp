#include "engine/json.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

// One pass over the text, before the parser builds anything. In valid JSON a colon outside a string ends a
// key.
void RequireWithin(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes) {
        throw std::runtime_error(
            fmt::format("JSON text of {} bytes is over the limit of {}", text.size(), limits.bytes));
    }
    int depth = 0;
    int keys = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            i += c == '\\';
            continue;
        }
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        keys += c == ':';
        if (depth > limits.depth) throw std::runtime_error("JSON text is nested too deeply");
        if (keys > limits.keys) {
            throw std::runtime_error(fmt::format("JSON text has more than {} keys", limits.keys));
        }
    }
}

}  // namespace

template <typename Document>
Document ParseJson(std::string_view text, const JsonLimits& limits) {
    RequireWithin(text, limits);
    return Document::parse(text);
}

template Json ParseJson<Json>(std::string_view, const JsonLimits&);
template OrderedJson ParseJson<OrderedJson>(std::string_view, const JsonLimits&);

std::string WriteJson(const OrderedJson& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace engine

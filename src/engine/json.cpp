#include "engine/json.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// One pass over the text, before the parser builds anything. In valid JSON a colon outside a string ends a
// key, and an array holds one element more than the commas directly inside it, unless it is empty.
void RequireWithin(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes) {
        throw std::runtime_error(
            fmt::format("JSON text of {} bytes is over the limit of {}", text.size(), limits.bytes));
    }
    // For each open bracket, whether it opened an array.
    std::vector<bool> arrays;
    bool arrayJustOpened = false;
    int keys = 0;
    int elements = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (arrayJustOpened && !inString && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            arrayJustOpened = false;
            elements += c != ']';
        }
        if (c == '"') inString = !inString;
        if (inString) {
            i += c == '\\';
            continue;
        }
        if (c == '[' || c == '{') {
            arrays.push_back(c == '[');
            arrayJustOpened = c == '[';
        } else if ((c == ']' || c == '}') && !arrays.empty()) {
            arrays.pop_back();
        }
        keys += c == ':';
        elements += c == ',' && !arrays.empty() && arrays.back();
        if (static_cast<int>(arrays.size()) > limits.depth)
            throw std::runtime_error("JSON text is nested too deeply");
        if (keys > limits.keys) {
            throw std::runtime_error(fmt::format("JSON text has more than {} keys", limits.keys));
        }
        if (elements > limits.elements) {
            throw std::runtime_error(
                fmt::format("JSON text has more than {} array elements", limits.elements));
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

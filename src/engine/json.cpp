#include "engine/json.h"

#include <stdexcept>

namespace engine {
namespace {

// Copying and writing a value recurse, so depth has to be bounded.
void RequireShallow(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            i += c == '\\';
            continue;
        }
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > kMaxDepth) throw std::runtime_error("JSON text is nested too deeply");
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    RequireShallow(text);
    return Json::parse(text);
}

std::string WriteJson(const Json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine

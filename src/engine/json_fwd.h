// Names the JSON type for headers. Source files include engine/json.h, which is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Objects keep their members in order.
using Json = nlohmann::ordered_json;

}  // namespace engine

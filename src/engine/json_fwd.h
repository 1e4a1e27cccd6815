// Names the JSON types for headers. Source files include engine/json.h, which is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Objects are sorted by key, so a lookup or an insertion costs the logarithm of their size. Documents are
// read into this kind unless something depends on the order of their members.
using Json = nlohmann::json;
// Objects keep their members in the order they were added or read, and find one by looking at each in turn.
// For what is written out in an order of its own (records, whose members follow their fields), and for the
// few documents whose order means something.
using OrderedJson = nlohmann::ordered_json;

}  // namespace engine

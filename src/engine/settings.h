// Deployment settings: addresses, ids and keys. The shipped "settings.json" gives the defaults and the file
// named on the command line overrides any of them. A path names a member through its objects: "ads.sdkKey".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json_fwd.h"

namespace engine::settings {

// An absent setting gives the fallback.
std::string String(std::string_view path, std::string_view fallback = {});
bool Bool(std::string_view path, bool fallback = false);
int Int(std::string_view path, int fallback = 0);
float Float(std::string_view path, float fallback = 0);
std::vector<std::string> Strings(std::string_view path);
// Null when absent.
const Json& Value(std::string_view path);

// Merges a JSON object over the current settings. The first value that a setting is given, normally the
// shipped one, fixes its shape. Throws, changing nothing, when the text is malformed or a later value differs
// from that shape: another type, an entry of an array unlike the first entry of the shipped array, or a
// number out of range. Every number of the settings is a count, a wait or a limit, so none may be negative;
// where the shipped number is whole the value must be a whole number that fits an int, and otherwise a number
// that fits a float.
void Override(std::string_view jsonText);
void Clear();

}  // namespace engine::settings

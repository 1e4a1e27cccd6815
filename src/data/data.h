// The game's named data files. A file comes from the downloaded bundle when one is in use, else from the
// shipped files, else from the engine's built-in resources. Names are matched exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_asset.h"

namespace Data {

// For development: never consult the bundle.
inline bool useLocalTextFiles = false;

// The shipped files. Until something else is assigned, they are the .txt files of the data folder.
DataAsset& dataAsset();
// Releases the shipped files; only the bundle and the built-in resources answer afterwards.
void UnloadDataAsset();

// Reads the file afresh; none when no source has it.
std::optional<std::string> GetText(std::string_view name);
// The shipped files, else the built-in resources: what the game reads with no bundle in use.
std::optional<std::string> GetShippedText(std::string_view name);
// The engine's built-in resource alone.
std::optional<std::string> GetResourceText(std::string_view name);
// For a file that the game cannot do without: a missing one is logged as an error and reads as empty.
std::string GetRequiredText(std::string_view name);

// Where GetText would find a file, for another thread to read it without touching the bundle or the
// resources: the first of the paths that can be read, else the text, which is the bundle's entry or a
// resource already held. Neither when no source has it.
struct TextSource {
    std::vector<std::string> paths;
    std::optional<std::string> text;
};
TextSource FindText(std::string_view name);

// The version of the bundle in use, once the download has completed.
std::optional<std::string> GetVersion();

}  // namespace Data

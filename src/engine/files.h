// The game's folders, and whole-file reading and writing. Folder paths have no trailing slash.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shipped pictures, fonts and sounds. Read-only.
const std::string& AssetsFolder();
// Shipped puzzles, tables and other text files. Read-only.
const std::string& DataFolder();
// The player's own folder: saves, caches and records.
const std::string& PersistentFolder();

// Empty arguments leave a folder as it is. The shipped folders default to those of the install, found from
// the program's folder, or in a build to those beside the program's folder.
void SetFolders(std::string persistent, std::string data = {}, std::string assets = {});

bool FileExists(const std::string& path);

// None when the file is absent or unreadable. The text form skips a byte-order mark.
std::optional<std::string> ReadFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);

// Replaces the file atomically: a crash leaves the old or the new content. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view content);

// Adds one line, ended by '\n', to a file of lines, creating it if need be. The line goes in whole or not at
// all: when it cannot all be written, as on a full disk, the file is cut back to its old length and the
// answer is false. A last line that an earlier crash left without its ending is ended first, so that the new
// line is not joined to it.
bool AppendLine(const std::string& path, std::string_view line);

}  // namespace engine

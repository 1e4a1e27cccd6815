// The game's folders, and whole-file reading and writing. Folder paths have no trailing slash.
//
// Every file is read through ReadBounded, the one door for what comes from files: it takes only a regular
// file, never waits on one (a FIFO that nothing writes, a device), and never reads more than the bound of the
// file's kind, stopping one byte past it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bounds.h"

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

// A pipe named on the command line, as by "<(command)", may take this long to deliver all it has.
inline constexpr double kPipeSeconds = 5;

enum class Source {
    File,
    // Also a pipe or a device, read as a stream within the same bound and kPipeSeconds; only for what the
    // command line names. A FIFO that gives nothing, as one that nothing writes, is refused.
    FileOrPipe,
};

// `content` is none when the file is absent or refused; `refusal` then says why it was refused, in words
// that name the path, and is empty when there is simply no file. Safe on any thread.
struct FileRead {
    std::optional<std::string> content;
    std::string refusal;
};
FileRead ReadBounded(const std::string& path, Outside kind, Source source = Source::File);

// As ReadBounded, with a refusal logged as a warning, so main thread only. The text form skips a byte-order
// mark.
std::optional<std::string> ReadFile(const std::string& path, Outside kind);
std::optional<std::string> ReadTextFile(const std::string& path, Outside kind);
void SkipByteOrderMark(std::string& text);

// Replaces the file atomically: a crash leaves the old or the new content. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view content);

// Adds one line, ended by '\n', to a regular file of lines (never through a link), creating it if need be.
// The line goes in whole or not at all: when it cannot all be written, as on a full disk, the file is cut
// back to its old length and the answer is false. A last line that an earlier crash left without its ending
// is ended first, so that the new line is not joined to it.
bool AppendLine(const std::string& path, std::string_view line);

}  // namespace engine

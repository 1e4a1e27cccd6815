// The revision that the game was built from. The build writes it to a shipped file (cmake/revision.cmake) as
// "git:HASH"; "svn:NUMBER", a bare hash and a bare number are understood too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace VCSRevision {

enum class VCSType { Unknown, SVN, Git };

inline constexpr std::string_view kUnknown = "<unknown>";

struct Parsed {
    bool ok = false;
    std::string revision{kUnknown};
    std::string error;
};

inline VCSType vcsType = VCSType::Unknown;
inline bool initialized = false;
inline std::function<void(const std::string& revision)> OnInitialized;

std::string FilePath();

// Tries the file again at every call until it has been read.
const std::string& Value();
void Initialise();

Parsed ParseSvnRevision(std::string_view text);
// Takes 7 to 16 hexadecimal digits and keeps the first 7.
Parsed ParseGitRevision(std::string_view text);

}  // namespace VCSRevision

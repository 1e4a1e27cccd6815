// The options that the game and the script driver share.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace app {

struct LaunchOptions {
    // 0 when no size was given.
    int width = 0;
    int height = 0;
    std::string dataFolder;
    std::string settingsFile;
    std::string launchUrl;
};

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

// Answers the exit code when the program should end now, having printed the help, the version or one line
// about a bad option.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace app

/*
 * Declares the shared launch options on a CLI11 parser and turns the outcome of the parse into an
 * exit code, or none to carry on. AddLaunchOptions has to run before ParseCommandLine, and the
 * options must outlive the parse, because the parser keeps references to them.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/text.h"

namespace app {
namespace {

void ReadSize(const std::string& text, LaunchOptions& options) {
    const auto sides = engine::Split(text, 'x');
    options.width = engine::ParseInt(sides.front()).value_or(0);
    options.height = engine::ParseInt(sides.back()).value_or(0);
    // Text that is not a number has become 0 by now, so one test refuses all bad forms. "768x1024"
    // passes and so does a square, while "1024x768" fails as landscape.
    if (sides.size() != 2 || options.width < 120 || options.height < options.width || options.height > 8192) {
        throw CLI::ValidationError("--size", "expected a portrait size in pixels, such as 768x1024");
    }
}

}  // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.set_version_flag("--version", "Brimvast " + engine::application::Version());
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); }, "Size of the screen")
        ->type_name("WxH");
    // An empty folder name would quietly mean the default folder, and the save would go where none was asked.
    commandLine.add_option("--data-dir", options.dataFolder, "Folder of the saved game")
        ->type_name("DIR")
        ->check([](const std::string& folder) {
            return folder.empty() ? std::string("the name is empty: name a folder for the saved game")
                                  : std::string();
        });
    commandLine
        .add_option("--settings", options.settingsFile, "JSON file that overrides the shipped settings")
        ->type_name("FILE");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        // Success derives from ParseError, so this handler has to come first; otherwise --help
        // would be reported as a failure with code 2.
        return commandLine.exit(answered);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), failure.what());
        return 2;
    }
}

}  // namespace app

// brimvast-drive: plays the game from a script, without a display. commands.cpp lists the commands. The line
// "restart" quits the game and launches it again on the same folder; "restart YYYY-MM-DD HH:MM:SS" does so at
// that time.
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "app/command_line.h"
#include "drive/launch.h"
#include "engine/files.h"
#include "engine/temp_folder.h"
#include "engine/text.h"

namespace {

constexpr std::string_view kRestart = "restart";

// Serves both --clock and the time after "restart", so the two accept the same forms.
engine::DateTime ReadClock(std::string_view text) {
    const auto time = engine::DateTime::Parse(text);
    if (!time) throw DriveError(fmt::format("\"{}\" is not a time such as 2027-01-31 23:59:30", text));
    return *time;
}

// `firstNumber` is the place of the first of these lines in the whole script, counted from 1, so
// that messages after a restart still name the right line.
void RunLines(Driver& game, const std::string& script, std::span<const std::string_view> lines,
              long firstNumber) {
    for (long number = firstNumber; const std::string_view line : lines) {
        try {
            game.Run(line);
            ++number;
        } catch (const std::exception& failure) {
            throw DriveError(fmt::format("{}:{}: {}: {}", script, number, line, failure.what()));
        }
    }
}

// The options are a copy that lives through all the launches, which is how the clock and the data
// folder carry over from one to the next.
bool RunScript(const std::string& script, DriveOptions options) {
    // The whole script is read before the first launch, so standard input is used up by then and
    // later edits to the file have no effect.
    engine::FileRead read = engine::ReadBounded(script == "-" ? "/dev/stdin" : script,
                                                engine::Outside::Script, engine::Source::FileOrPipe);
    if (!read.content) throw DriveError(read.refusal.empty() ? "there is no file " + script : read.refusal);
    // Done before the split, or a mark would stick to the first line and hide a "restart" there.
    engine::SkipByteOrderMark(*read.content);
    const std::vector<std::string_view> lines = engine::SplitLines(*read.content);

    for (auto first = lines.begin();;) {
        const auto last = std::find_if(first, lines.end(),
                                       [](std::string_view line) { return line.starts_with(kRestart); });
        const auto play = [&](Driver& game) {
            RunLines(game, script, {first, last}, first - lines.begin() + 1);
        };
        // A failed launch ends the script, and the lines after the next restart are not played.
        if (!Launch(options, play)) return false;
        if (last == lines.end()) return true;
        // Without a time, the next launch goes on from the clock that Launch left in the options.
        // A malformed time is found only here, after the lines before it have been played.
        if (const auto time = engine::Trim(last->substr(kRestart.size())); !time.empty())
            options.clock = ReadClock(time);
        // When "restart" is the last line, this reaches the end, and the game is launched once
        // more with no lines to play.
        first = last + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Brimvast from a script, without a display.", "brimvast-drive");
    app::LaunchOptions launch{.width = 768, .height = 1024};
    std::string script, clock;
    bool noDraw = false;
    app::AddLaunchOptions(commandLine, launch);
    commandLine.add_option("--clock", clock, "Local time at the start")->type_name("\"YYYY-MM-DD HH:MM:SS\"");
    commandLine.add_flag("--no-draw", noDraw, "Do no drawing work, and skip screenshots");
    commandLine.add_option("SCRIPT", script, "The script's file, or - for standard input")->required();
    if (const auto exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        // Declared outside the script run, so that each launch in it finds the same folder. It is
        // made even when the command line names another.
        const engine::TempFolder fresh;
        DriveOptions options{.width = launch.width,
                             .height = launch.height,
                             .dataFolder = launch.dataFolder.empty() ? fresh.path() : launch.dataFolder,
                             .settingsFile = launch.settingsFile,
                             .draws = !noDraw};
        // Without --clock, the default start time in DriveOptions holds, so a script does not
        // depend on the day it is run.
        if (!clock.empty()) options.clock = ReadClock(clock);
        return RunScript(script, options) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brimvast-drive: {}\n", failure.what());
        return 1;
    }
}

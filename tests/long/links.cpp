// Links that open the game, and links that arrive while it runs: saved ones, and random changes of them. None
// may crash the game or make it log an error.
#include <fmt/core.h>

#include <random>
#include <string>
#include <vector>

#include "drive/actions.h"
#include "drive/launch.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "long/plays.h"

namespace {

// A launch is slow, so one link in ten opens the game, while every link is sent to it running. Of
// 25 links, those at 0, 10 and 20 are launched.
constexpr int kLaunchEvery = 10;

// Makes one to four random changes to its own copy, each on the result of the one before: insert a
// piece, erase up to 8 bytes, overwrite a byte, or repeat the tail.
std::string Mutated(std::string link, std::mt19937& random) {
    // The last piece is a single zero byte; it needs its length given, or it would be read as
    // empty.
    static constexpr std::string_view kPieces[] = {
        "%",    "%2F",  "..",      "/",   "?",
        "&",    "=",    "#",       "://", "\xC3\xA9",
        "\xFF", "hsxa", "rcfetch", "%00", std::string_view("\0", 1)};
    // The end itself can be chosen, so an insertion may append. An empty link gives 0.
    const auto at = [&] { return link.empty() ? 0 : random() % (link.size() + 1); };
    for (int change = 0, changes = 1 + random() % 4; change < changes; ++change) {
        switch (random() % 4) {
            case 0: link.insert(at(), kPieces[random() % std::size(kPieces)]); break;
            case 1:
                // An empty link is left alone, as the remainder by its size would divide by zero.
                // An erasure that runs past the end stops there.
                if (!link.empty()) link.erase(random() % link.size(), 1 + random() % 8);
                break;
            case 2:
                if (!link.empty()) link[random() % link.size()] = static_cast<char>(random());
                break;
            // "ab/cd" cut at 2 becomes "ab/cd/cd"; cut at the end, it stays as it was.
            default: link += link.substr(at()); break;
        }
    }
    return link;
}

std::vector<std::string> Links(const std::string& file, int mutations, int seed) {
    const auto text = engine::ReadTextFile(file, engine::Outside::Script);
    if (!text) throw DriveError("cannot read " + file);
    std::vector<std::string> links;
    for (const std::string_view line : engine::SplitLines(*text))
        if (!line.empty() && !line.starts_with('#')) links.emplace_back(line);
    std::mt19937 random(seed);
    // `saved` is fixed before the list grows, so changes start from the file's own links and not
    // from changed ones. A file without links gets none. The same seed gives the same list, so a
    // failing run can be repeated.
    for (int i = 0, saved = static_cast<int>(links.size()); i < mutations && saved > 0; ++i)
        links.push_back(Mutated(links[random() % saved], random));
    return links;
}

}  // namespace

bool FollowLinks(const std::string& file, int mutations, int seed) {
    const std::vector<std::string> links = Links(file, mutations, seed);
    const engine::TempFolder folder;
    DriveOptions options{.dataFolder = folder.path()};
    for (std::size_t i = 0; i < links.size(); i += kLaunchEvery) {
        // The launches share one data folder, so each link meets the save that earlier ones left.
        options.launchUrl = links[i];
        const bool opened = Launch(options, [](Driver& game) {
            game.AwaitMainScene();
            game.Wait(3);
            Dismiss(game);
        });
        if (!opened) {
            fmt::print(stderr, "the game failed when opened by the link \"{}\"\n", links[i]);
            return false;
        }
    }
    // Cleared so that the last launch starts without a link and gets them all while it runs.
    options.launchUrl.clear();
    const bool followed = Launch(options, [&](Driver& game) {
        game.AwaitMainScene();
        for (const std::string& link : links) {
            try {
                engine::application::ActivateDeepLink(link);
                game.Step(3);
                Dismiss(game);
            } catch (const std::exception& failure) {
                // The exception alone would not tell which of the many links was being followed.
                throw DriveError(fmt::format("the link \"{}\": {}", link, failure.what()));
            }
        }
    });
    // The division rounds up to match the launch loop: 25 links give 34 / 10 = 3. Its 9 and 10
    // must change along with kLaunchEvery.
    if (followed)
        fmt::print("{} links followed, {} of them at launch\n", links.size(), (links.size() + 9) / 10);
    return followed;
}

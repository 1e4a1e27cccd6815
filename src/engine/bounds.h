// Everything that comes into the game from outside, by kind, with the most of it that is ever taken in one
// piece. Files, downloads and what is kept of them are all held to these bounds, and nowhere else states one.
// Each bound is several times the largest document of its kind that the game ships or expects, so that a real
// one always fits, while a hostile one costs little time or memory.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

enum class Outside {
    Settings,        // the shipped settings and the file that the command line names
    RemoteConfig,    // the remote configuration and its cache
    Consent,         // the consent configuration, its cache and the player's location
    Gift,            // one file that support staff attach
    MoreGamesList,   // the list of games to promote
    MoreGamesState,  // what is kept of that list between launches
    MoreGamesIcon,   // one picture from that list
    IconCache,       // all of those pictures that are kept, together
    SharedPicture,   // a picture fetched to go with a post, or kept in the data folder
    Bundle,          // the downloaded data bundle and its cache
    BundleVersion,   // the number of the newest bundle
    DeviceId,        // the installation's id
    Record,          // one file of what a local service would have sent away
    ShippedText,     // text that comes with the game
    ShippedPicture,  // pictures that come with the game
    Script,          // a script of taps for the driver
    SystemFacts,     // what the system tells of the machine and the process
    Answer,          // any other answer from the network: acknowledgements and small statuses
};

struct OutsideBound {
    Outside kind = Outside::Answer;
    std::string_view name;
    std::size_t bytes = 0;
};

inline constexpr std::size_t KiB = 1024;
inline constexpr std::size_t MiB = 1024 * KiB;

// The shipped settings are 3 KB, the consent configuration 2 KB, a gift well under 2 KB even with all its
// packs, the list of games 1 KB and each of its icons some 100 KB; a bundle of every table is 8 MB, the
// largest shipped text 2.3 MB and the largest shipped picture 17 MB.
inline constexpr std::array kOutsideBounds{
    OutsideBound{Outside::Settings, "settings file", 256 * KiB},
    OutsideBound{Outside::RemoteConfig, "remote configuration", 1 * MiB},
    OutsideBound{Outside::Consent, "consent configuration", 256 * KiB},
    OutsideBound{Outside::Gift, "gift file", 16 * KiB},
    OutsideBound{Outside::MoreGamesList, "list of more games", 256 * KiB},
    OutsideBound{Outside::MoreGamesState, "more games state file", 256 * KiB},
    OutsideBound{Outside::MoreGamesIcon, "more games icon", 1 * MiB},
    OutsideBound{Outside::IconCache, "icon cache", 8 * MiB},
    OutsideBound{Outside::SharedPicture, "picture", 16 * MiB},
    OutsideBound{Outside::Bundle, "data bundle", 16 * MiB},
    OutsideBound{Outside::BundleVersion, "data bundle version", 1 * KiB},
    OutsideBound{Outside::DeviceId, "device id", 1 * KiB},
    OutsideBound{Outside::Record, "record file", 1 * MiB},
    OutsideBound{Outside::ShippedText, "shipped text", 16 * MiB},
    OutsideBound{Outside::ShippedPicture, "shipped picture", 64 * MiB},
    OutsideBound{Outside::Script, "script", 16 * MiB},
    OutsideBound{Outside::SystemFacts, "system file", 4 * MiB},
    OutsideBound{Outside::Answer, "network answer", 64 * KiB},
};

constexpr const OutsideBound& BoundOf(Outside kind) {
    return kOutsideBounds[static_cast<std::size_t>(kind)];
}

static_assert(
    [] {
        for (std::size_t row = 0; row < kOutsideBounds.size(); ++row) {
            if (static_cast<std::size_t>(kOutsideBounds[row].kind) != row) return false;
        }
        return true;
    }(),
    "the rows of kOutsideBounds follow the order of Outside");

}  // namespace engine

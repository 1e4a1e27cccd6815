// brimvast-plays: the long plays of the whole game, one kind to a run. See plays.h.
#include <CLI/CLI.hpp>

#include "long/plays.h"

// Each option writes straight into a local that was declared before its subcommand, so these
// locals must live until the parse is done. An option that is left out keeps the local's starting
// value, such as ten kills or 10,000 frames.
int main(int argc, char** argv) {
    CLI::App commandLine("Plays the whole game for a long time, by taps, and checks what it sees.",
                         "brimvast-plays");
    // Exactly one subcommand must be named, so exactly one of the tests after the parse can hold.
    // None or two end as a parse error.
    commandLine.require_subcommand(1);

    PuzzleRange range;
    int pack = 0;
    auto* puzzles = commandLine.add_subcommand("puzzles", "Solve a pack's or a single mode's puzzles");
    puzzles->add_option("PACK", pack, "The pack's number")->required();
    puzzles->add_option("--first", range.first, "Skip the puzzles before this one");
    puzzles->add_option("--count", range.count, "Solve this many");
    puzzles->add_flag("--sample", range.sample, "Only the first, the last and one between");

    commandLine.add_subcommand("count", "Print how many puzzles each pack holds");

    Newcomer player;
    auto* newcomer = commandLine.add_subcommand(
        "newcomer", "Play as a new player who never pays, until every family opens");
    newcomer->add_option("--days", player.days, "Give up after this many days");
    newcomer->add_option("--most", player.mostADay, "Solve at most this many puzzles of a family in a day");
    newcomer->add_option("--families", player.families, "Stop once this many families have opened");

    // The seed serves monkey, kills and links alike. One variable is enough, because only one of
    // them is run.
    int seed = 1, frames = 10'000;
    bool advanced = false;
    auto* monkey = commandLine.add_subcommand("monkey", "Random play, back to the start menu between bouts");
    monkey->add_option("--seed", seed);
    monkey->add_option("--frames", frames);
    monkey->add_flag("--advanced", advanced, "Begin from a save that is well on");

    int kills = 10;
    auto* killing = commandLine.add_subcommand("kills", "Kill the game at random moments, and restart it");
    killing->add_option("--kills", kills);
    killing->add_option("--seed", seed);

    std::string linkFile;
    int mutations = 0;
    auto* links =
        commandLine.add_subcommand("links", "Open the game by links, and follow them while it runs");
    links->add_option("FILE", linkFile, "Links, one a line")->required();
    links->add_option("--changes", mutations, "Also this many random changes of them");
    links->add_option("--seed", seed);

    // The macro returns from main by itself on a parse error or a call for help, so no play starts
    // from half-read options.
    CLI11_PARSE(commandLine, argc, argv);
    // PACK is read as a plain number and turned into a Packs value only here, after the parse has
    // filled it.
    range.pack = ToPack(pack);
    bool passed = false;
    if (puzzles->parsed()) passed = SolvePuzzles(range);
    if (commandLine.got_subcommand("count")) passed = CountPuzzles();
    if (newcomer->parsed()) passed = PlayAsNewcomer(player);
    if (monkey->parsed()) passed = PlayMonkey(seed, frames, advanced);
    if (links->parsed()) passed = FollowLinks(linkFile, mutations, seed);
    if (killing->parsed()) passed = KillAndRestart(kills, seed);
    return passed ? 0 : 1;
}

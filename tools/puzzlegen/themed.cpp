// The daily themed crosswords: one a day for whole calendar months, with the themes in a fixed rotation.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

using namespace std::chrono;

constexpr sys_days firstDay = 2026y / January / 1;
constexpr sys_days lastDay = 2032y / October / 31;
// Both ends count, which makes 2496 days, or 16 full stretches of 156.
constexpr int dayCount = (lastDay - firstDay).count() + 1;
// Each stretch is filled on its own, like a pack.
constexpr int daysPerStretch = 156;
constexpr int mapColumns = 50;

// With 120 themes each one comes back after 120 days, about 21 times over the whole run.
constexpr size_t themesWanted = 120;
constexpr size_t fewestMembers = 20;
constexpr int fewestThemeWords = 4;
constexpr int mostThemeWords = 7;
// Tries 0 to 5 ask for seven theme words, 6 to 11 for six, 12 to 17 for five, and all later ones
// for four.
constexpr int triesBeforeDroppingAWord = 6;

constexpr LatticeStyle style{.side = 13,
                             .fewestWords = 24,
                             .mostWords = 28,
                             .longestWord = 13,
                             .mostLongWords = 4,
                             .fewestLetters = 108};

// The heading is kept so that faults found after reading, such as too few members or a theme that
// fits no grid, can still name its line.
struct Theme {
    Entry heading;
    std::string title;
    std::string blurb;
    // Those without clues use the bank's.
    std::vector<Word> members;

    // The pointer leads into members, so it holds only while no member is added. Null means that
    // the word is not of this theme.
    const Word* Find(const std::string& answer) const {
        const auto found = std::ranges::find(members, answer, &Word::text);
        return found == members.end() ? nullptr : &*found;
    }
};

// A row is either several words without clues, or one word followed by its clues.
void ReadMembers(const Entry& entry, const Bank& bank, Theme& theme, Faults& faults) {
    const std::vector<std::string> answers = Split(entry.fields[0], ' ');
    const std::vector<std::string> clues(entry.fields.begin() + 1, entry.fields.end());
    faults.Require(clues.empty() || answers.size() == 1, entry, "a clue belongs to one word");
    for (const std::string& answer : answers) {
        faults.Require(IsAnswer(answer, shortestAnswer, longestAnswer), entry,
                       answer + " is not 3 to 13 capitals");
        // BuildThemed takes the clue of such a word from the bank without testing for null, so
        // this rule is what keeps that lookup valid.
        faults.Require(!clues.empty() || bank.Find(answer), entry,
                       answer + " is not in the bank: give it a clue");
        faults.Require(!theme.Find(answer), entry, answer + " is already in the theme");
        for (const std::string& clue : clues) {
            faults.Require(IsText(clue, 45), entry, "a clue is at most 45 ASCII characters");
            faults.Require(!HoldsWord(clue, answer), entry, "the clue holds its answer");
        }
        // Added even when at fault, so that a bad word does not also bring a complaint about too
        // few members. Being added inside the loop, it lets the next word of the same row be
        // checked against it.
        theme.members.push_back({.text = answer, .clues = clues});
    }
}

std::vector<Theme> ReadThemes(const std::string& content, const Bank& bank) {
    std::vector<Theme> themes;
    Faults faults;
    for (const Entry& entry : ReadFolder(content + "/themes")) {
        if (entry.fields[0].starts_with('@')) {
            // With a title alone, back() is the heading itself, and the field count below reports
            // it.
            const Theme theme{entry, entry.fields[0].substr(1), entry.fields.back()};
            faults.Require(entry.fields.size() == 2 && IsText(theme.title, 22) && IsText(theme.blurb, 70),
                           entry, "expected a title of at most 22 characters and a blurb of at most 70");
            faults.Require(std::ranges::count(themes, theme.title, &Theme::title) == 0, entry,
                           "the title is taken");
            // A faulty theme is kept too, or its members would be added to the theme before it.
            themes.push_back(theme);
        } else if (faults.Require(!themes.empty(), entry, "a theme starts with @title")) {
            ReadMembers(entry, bank, themes.back(), faults);
        }
    }
    for (const Theme& theme : themes)
        faults.Require(theme.members.size() >= fewestMembers, theme.heading, "a theme needs 20 members");
    faults.ThrowIfAny();
    return themes;
}

// Aims high, and settles for fewer theme words the longer it takes.
Grid FillDay(const Theme& theme, const std::vector<Grid>& lattices, const FillRules& rules, Filler& filler,
             Random& random, const std::function<bool(const Grid&)>& accept) {
    std::vector<std::string> members;
    for (const Word& member : theme.members) members.push_back(member.text);
    int tries = 0;
    return filler.Make(
        lattices, rules,
        [&](Grid& grid) {
            // The count lives outside the lambda and goes up with each call, so the target falls
            // from one try to the next.
            int wanted = std::max(fewestThemeWords, mostThemeWords - tries++ / triesBeforeDroppingAWord);
            random.Shuffle(members);
            for (const std::string& member : members) {
                // The target drops only when a pin succeeds; members that do not fit are passed
                // over.
                if (filler.Pin(grid, member, rules) && --wanted == 0) return true;
            }
            return false;
        },
        accept);
}

// Works in three steps: the first days of all stretches, then the stretches side by side, then the
// mending of the first days. Within a stretch, every day is filled before any is mended.
std::vector<Grid> FillDays(const Bank& bank, const Variants& variants, const std::vector<Theme>& themes) {
    const std::vector<Grid> lattices = MakeLattices(style, 200);
    // Sized at once, so that the parallel stretches write to elements of their own and the vector
    // never moves.
    std::vector<Grid> grids(dayCount);
    // Built anew at each call, because the bans depend on the grids that are filled by then.
    const auto rulesAt = [&](int day) {
        FillRules rules;
        BanNeighbours(rules, grids, dayCount, day);
        return rules;
    };
    const auto fill = [&](int day, Filler& filler, Random& random, const auto& accept) {
        const Theme& theme = themes[day % themes.size()];
        try {
            return FillDay(theme, lattices, rulesAt(day), filler, random, accept);
        } catch (const std::runtime_error&) {
            throw std::runtime_error(theme.heading.place +
                                     ": error: no grid holds four of these; add shorter words");
        }
    };
    // A theme word that gives way gives it to another theme word where one fits; a day left with too few
    // is filled afresh.
    const auto mend = [&](int day, Filler& filler, Random& random) {
        const Theme& theme = themes[day % themes.size()];
        std::vector<std::string> members;
        for (const Word& member : theme.members) members.push_back(member.text);
        const auto themeWords = [&] {
            return std::ranges::count_if(grids[day].Words(),
                                         [&](const std::string& word) { return theme.Find(word); });
        };
        // The theme words are counted after mending, since it may have replaced some of them.
        if (filler.Mend(grids[day], rulesAt(day), variants, members) && themeWords() >= fewestThemeWords)
            return;
        // This has to come before the assignment, which overwrites the grid being counted. The new
        // grid must pass IsClear at once, because no mending follows it.
        filler.Count(grids[day], -1);
        grids[day] = fill(day, filler, random, [&](const Grid& grid) { return IsClear(grid, variants); });
    };
    // The first day of every stretch comes first, so that the day before it can avoid its words.
    Random random("first days");
    Filler filler(bank, random);
    for (int day = 0; day < dayCount; day += daysPerStretch) grids[day] = fill(day, filler, random, nullptr);

    const int stretches = (dayCount + daysPerStretch - 1) / daysPerStretch;
    InParallel(stretches, [&](int stretch) {
        // This Random and Filler hide the outer ones, so that no two stretches share their state.
        Random random(fmt::format("stretch {}", stretch));
        Filler filler(bank, random);
        const int first = stretch * daysPerStretch;
        const int end = std::min(first + daysPerStretch, dayCount);
        // The first day is left out, as it is filled already: stretch 1 spans days 156 to 311 and
        // fills 157 to 311. No stretch writes a first day, so its last day can read the one that
        // follows.
        for (int day = first + 1; day < end; ++day) grids[day] = fill(day, filler, random, nullptr);
        for (int day = first + 1; day < end; ++day) mend(day, filler, random);
    });
    // Waits until the stretches are done, since these grids are read by the stretches on both
    // sides and must not change under them.
    for (int day = 0; day < dayCount; day += daysPerStretch) mend(day, filler, random);
    return grids;
}

}  // namespace

size_t CheckThemes(const std::string& content) {
    return ReadThemes(content, Bank(content)).size();
}

void BuildThemed(Job& job) {
    const Bank bank(job.content);
    std::vector<Theme> themes = ReadThemes(job.content, bank);
    // Throws when there are no themes, so the remainders by themes.size() below never divide by
    // zero.
    WarnIfShort("themes", themes.size(), themesWanted);
    // Must come before FillDays, because the loop below picks the theme of a day by the same index
    // and would otherwise label the grids with the wrong themes.
    Random("themes").Shuffle(themes);
    const std::vector<Grid> grids = FillDays(bank, Variants(job.content), themes);

    DataFile file;
    file.Add("NUMBEROFPUZZLES", std::to_string(dayCount));
    file.AddCrosswordMaps(grids, mapColumns);
    ClueDealer dealer;
    for (int day = 0; day < dayCount; ++day) {
        const Theme& theme = themes[day % themes.size()];
        const year_month_day date = firstDay + days(day);
        // Day, month and two-digit year without leading zeros: the first day is 1-1-26 and the
        // last 31-10-32.
        file.AddFixed("DATE", fmt::format("{}-{}-{}", unsigned(date.day()), unsigned(date.month()),
                                          int(date.year()) - 2000));
        file.Add("TITLE", theme.title);
        file.Add("BLURB", theme.blurb);
        // Days run along the rows of the map: day 120 stands at column 20 of row 2, and the last,
        // day 2495, at column 45 of row 49.
        file.Add("XPOS", std::to_string(day % mapColumns));
        file.Add("YPOS", std::to_string(day / mapColumns));
        dealer.StartPuzzle();
        file.AddClues(grids[day], [&](const std::string& answer) {
            const Word* member = theme.Find(answer);
            // A clue written for the theme goes before the bank's, so that the word is clued in
            // the sense of the theme.
            return dealer.Next(member && !member->clues.empty() ? *member : *bank.Find(answer));
        });
        // Goes by the word alone, so a member that came in while the rest of the grid was filled
        // is marked T like a pinned one.
        file.AddPerWord("ATYPES", "DTYPES", grids[day], [&theme](const Slot&, const std::string& answer) {
            return theme.Find(answer) ? "T" : "N";
        });
    }
    job.Write("ZEVK_DTC", file);
}

}  // namespace puzzlegen

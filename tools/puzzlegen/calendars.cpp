// The event calendars: the season in content/tables/season.tsv, repeated with fresh clues and pictures.
#include <fmt/core.h>

#include <chrono>

#include "puzzlegen/climber.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

using namespace std::chrono;

constexpr sys_days firstDay = 2026y / December / 1;
// The last day on which an event may start; that event can run beyond it.
constexpr sys_days lastDay = 2032y / December / 31;
constexpr int pictureCount = 12;
constexpr int threeJigsawNames = 4;

std::string Moment(year_month_day date, std::string_view time) {
    return fmt::format("{}\t{}\t{}\t{}", unsigned(date.day()), unsigned(date.month()), int(date.year()),
                       time);
}

// The counters live on from one row to the next, so when the season comes round again its events
// get other staircases, names and pictures. What an event gets therefore depends on all the rows
// added before it.
class Calendars {
public:
    // A row holds a kind and a number of days, then the fields that the kind needs.
    void Add(const Entry& row, sys_days start) {
        // Both end days are included: seven days from 1 December run to 23:59:59 on the 7th, and
        // the next event starts on the 8th.
        const std::string& kind = row.fields[0];
        const std::string period =
            Moment(start, "0\t0\t0") + '\t' + Moment(start + days(Number(row, 1) - 1), "23\t59\t59");
        if (kind == "Climber")
            AddClimber(row, period);
        else if (kind == "Jigsaw")
            AddJigsaw(row, period);
        else if (kind == "ThreeJigsaws")
            AddThreeJigsaws(row, period);
        else
            faults.Require(kind == "Rest", row, "unknown kind of event");
        // BuildCalendars steps forward by this number, so a zero would keep it on the same day for
        // good. Throwing here, for each row, stops it first.
        faults.Require(Number(row, 1) > 0, row, "it must last a day or more");
        faults.ThrowIfAny();
    }

    DataFile timed;
    DataFile threeJigsaws;

private:
    void AddClimber(const Entry& row, const std::string& period) {
        const std::vector<int> prizes = Numbers(row, 2);
        const int clues = static_cast<int>(prizes.size()) * cluesPerPrize;
        faults.Require(clues <= cluesPerStaircase, row, "a climber has at most ten prizes");
        // The second climber with three prizes gets clues 200 to 259, counted from 0 with both
        // ends included. The forty-first is back on the first staircase. The limit on prizes keeps
        // an event from running into the next staircase.
        const int first = climbers++ % staircases * cluesPerStaircase;
        timed.AddFixed("Event", fmt::format("{}\tCrosswordClimber\t{}\t{}\t0\t0\t0\tNULL\tNULL\tNULL", period,
                                            first, first + clues - 1));
        AddRewards(prizes);
    }

    void AddJigsaw(const Entry& row, const std::string& period) {
        timed.AddFixed("Event", fmt::format("{}\tJigsaw\t{}\t0\t0\t0\t0\t{}\tNULL", period, Number(row, 3),
                                            NextPicture()));
        AddRewards({Number(row, 2)});
    }

    void AddThreeJigsaws(const Entry& row, const std::string& period) {
        const std::vector<int> prizes = Numbers(row, 2);
        const std::vector<int> layouts = Numbers(row, 3);
        // Returns before the loop below, which reads a layout for each prize.
        if (!faults.Require(prizes.size() == 3 && layouts.size() == 3, row,
                            "expected three prizes and layouts"))
            return;
        threeJigsaws.AddFixed(
            "Event", fmt::format("{}\tthreejigsawname{}Mess", period, triples++ % threeJigsawNames + 1));
        for (size_t i = 0; i < prizes.size(); ++i)
            threeJigsaws.Add("Puzzle",
                             fmt::format("Jigsaw\t{}\t{}\t{}", layouts[i], NextPicture(), prizes[i]));
    }

    // Only the last prize offers an advert, as a prize that does may also show an interstitial.
    void AddRewards(const std::vector<int>& prizes) {
        // Prizes of 50 and 100 become 50, 0, 100, 1. There must be at least one prize, as the last
        // pair is changed in place.
        std::vector<int> pairs;
        for (const int prize : prizes) pairs.insert(pairs.end(), {prize, 0});
        pairs.back() = 1;
        timed.AddNumbers("Reward", pairs, pairs.size());
    }

    // The picture's name and the key of its caption.
    std::string NextPicture() {
        // Only the file name is padded: the third picture is Jigsaw03.png with jigsawpicture3Mess.
        // The argument is evaluated once though it is used twice, so each call moves on by one
        // picture, and the thirteenth is the first again.
        return fmt::format("Jigsaw{0:02}.png\tjigsawpicture{0}Mess", pictures++ % pictureCount + 1);
    }

    Faults faults;
    int climbers = 0;
    int triples = 0;
    int pictures = 0;
};

}  // namespace

void BuildCalendars(Job& job) {
    const std::vector<Entry> season = ReadEntries(job.content + "/tables/season.tsv");
    WarnIfShort("events in the season", season.size(), 1);
    Calendars calendars;
    sys_days day = firstDay;
    for (size_t turn = 0; day <= lastDay; ++turn) {
        const Entry& row = season[turn % season.size()];
        // The season repeats without a gap, and its last round may stop partway through.
        calendars.Add(row, day);
        day += days(Number(row, 1));
    }
    job.Write("ZEVK_Events", calendars.timed);
    job.Write("ZEVK_ThreeJigsawEvents", calendars.threeJigsaws);
}

}  // namespace puzzlegen

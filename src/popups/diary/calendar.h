// The medal diary's month view. It has two pages: the month shown, and to its right the next one, which is
// seen only while they slide.
#pragma once

#include <array>
#include <string>

#include "engine/date_time.h"
#include "toolkit/build.h"

namespace Popup {

inline constexpr float kDiaryPageWidth = 600;
inline constexpr Vec2 kDayMedalScale{0.775f, 0.775f};

// Also the frames of a day's small and large medal. Every three puzzles of a day earn the next metal.
enum MedalTier { TickTier, BronzeTier, SilverTier, GoldTier };
MedalTier TierOf(int status);

// Months in a row: year x 12 + month - 1.
struct DiaryMonth {
    int index = -1;

    static constexpr DiaryMonth Of(int year, int month) { return {year * 12 + month - 1}; }
    static DiaryMonth Current();
    int year() const { return index / 12; }
    int month() const { return index % 12 + 1; }
    int dayCount() const { return engine::DaysInMonth(year(), month()); }
    // Days count from 0.
    engine::DateTime Date(int day) const { return {year(), month(), day + 1}; }
    DiaryMonth operator+(int months) const { return {index + months}; }
    auto operator<=>(const DiaryMonth&) const = default;
};

struct DaySprites {
    int dayofweek = 0;
    // -1 when the day has no themed crossword.
    int whichDTCpuzzle = -1;
    NuiButton* background = nullptr;
    NuiText* number = nullptr;
    NuiMultiPicture* trophy1 = nullptr;
    NuiMultiPicture* DTCdot = nullptr;
    Vec2 originalcoords{0};
    float medalwiggledelay = 0;
    float medalwiggle = 0;
};

struct MonthSprites {
    NuiContainer* monthcontainer = nullptr;
    // On the first page, also the caption of the single-day page.
    NuiText* monthtext = nullptr;
    std::array<NuiText*, 7> weekdaytexts{};
    std::array<DaySprites, 31> days;
};

struct DiaryCalendarState {
    std::array<MonthSprites, 2> diarymonths;
    // The month on the first page, and the one that the diary rests on or is heading for.
    DiaryMonth monthshowing;
    DiaryMonth diarydisplayedmonth;
    // The single-day page is up.
    bool diaryshowingbigpage = false;
};

void BuildDiaryMonths();
// Lays out that month and the next, unless they are showing already. The current month starts the medal
// swarm.
void SetUpDiaryPages(DiaryMonth month);
// Moves both pages sideways from their resting places. They fade out towards the edges of the box.
void PlaceDiaryPages(float offset);
void HideDiaryMonthView();
void WiggleDayMedals();

// "March 2025".
std::string GetMonthString(int whichyear, int whichmonth);
// The themed crossword of a day (from 0), or -1. They run on from that of the first of the month.
int DTCPuzzleOfDay(DiaryMonth month, int day);

}  // namespace Popup

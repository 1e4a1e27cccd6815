// The forms in which progress counts time, all from the local clock, and durations as text.
#pragma once

#include <string>

namespace PlayerProgress {

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;

int SecondOfToday();
// Day of the year (from 1) x 86400 + second of the day. It restarts each year.
int GetTimeStamp();
// Year x 365 + day of the year: the form of the play dates.
int TodaysPlayDate();
// Today as yyyymmdd: the form of the sale and offer dates.
int TodaysOfferDate();
// Calendar days since 30 December 1899: the form of the streak's dates.
int ConvertDateToOADigit();
// The hour counter of the puzzle of the hour.
int CalculateTodayHour();

// "HH:MM:SS", after the days if there are any. With capat1day, a day or more reads like ">2 days".
std::string makeatimestring(int totalTime, bool capat1day);
// "MM:SS" within the hour.
std::string makeasmalltimestring(int totalTime);
// The total play time.
std::string getTimeString();

}  // namespace PlayerProgress

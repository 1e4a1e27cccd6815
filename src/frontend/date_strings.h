// Today's date in words, for the start menu.
#pragma once

#include <string>

namespace FrontEnd {

std::string Ordinal(int day);          // 3rd
std::string MakeASmallDateString();    // 3rd Sep
std::string MakeADateString();         // Wednesday 3rd September
std::string GetDayString();            // Wednesday
std::string GetNumberinMonthString();  // 3

}  // namespace FrontEnd

// Moves the daily puzzles on when the calendar day has changed. The checks are cheap, and do nothing a second
// time on the same day or after the clock was set back: call them whenever midnight may have passed.
#pragma once

namespace FrontEnd {

void SeeIfANewDailyDiamond();
void SeeIfANewFactOfTheDay();
void SeeIfANewMissingLetters();

// A new fact is announced half an hour before it can be played. This is what is left of that wait; 0 once it
// is over.
int SecondsUntilFactOfTheDay();

}  // namespace FrontEnd

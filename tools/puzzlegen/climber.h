// The climber's file is a row of separate staircases; an event climbs the top part of one of them.
#pragma once

namespace puzzlegen {

constexpr int staircases = 40;
constexpr int cluesPerStaircase = 200;
constexpr int cluesPerPrize = 20;

}  // namespace puzzlegen

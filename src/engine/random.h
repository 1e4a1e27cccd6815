// The shared random generator. It gives the same numbers for the same seed on every machine.
#pragma once

namespace engine {

void SeedRandom(int seed);

// From `minimum` up to but not including `limit`. An empty range gives `minimum`.
int RandomInt(int minimum, int limit);

float RandomFloat(float minimum, float maximum);

}  // namespace engine

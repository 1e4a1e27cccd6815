// Launching touches hundreds of megabytes of pixels once, and faulting them in 4 KiB at a time would take
// longer than decoding them.
#pragma once

namespace engine {

// Has the allocations that follow, the graphics driver's included, use huge pages where the system allows it.
// Call it before any other thread starts.
void PreferHugePages();

// Gives freed memory back to the system, which PreferHugePages keeps from happening by itself.
void ReturnFreeMemory();

}  // namespace engine

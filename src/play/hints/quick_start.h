// A quick start fills in a first few letters of the current section. It charges nothing itself.
#pragma once

namespace Grid {

void InitiateQuickStart();

}  // namespace Grid

// The screens' own tables that a data bundle can replace: their checks join those that a downloaded bundle
// must pass before any of it is used.
#pragma once

namespace TableChecks {

// Before the first download, and again at no cost.
void Add();

}  // namespace TableChecks

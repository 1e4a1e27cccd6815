// The puzzle tips that the local adverts and offers show in place of anybody's advertising.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Tip {
    std::string title;
    std::string brief;  // One line, for a banner.
    std::string text;
};

// Reads "local/tips.tsv" of the shipped data. Never empty.
std::vector<Tip> LoadTips();

}  // namespace platform

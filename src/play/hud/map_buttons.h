// When and where the next-puzzle and free-tokens buttons stand under the map. Once on each arrival there, the
// section that the map points out has its box opened unasked.
#pragma once

namespace Info {

struct MapButtonState {
    bool allowforcepuzzleselect = true;
    bool suppressnextpuzzlebutton = false;
    // The offerwall's last answer, and the seconds until it is asked again.
    bool allowshowfreetokensbutton = false;
    float lasttjchecktime = 0;
};

void UpdateMapButtons();

}  // namespace Info

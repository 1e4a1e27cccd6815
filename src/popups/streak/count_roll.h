// The streak's count-up: the old number flies off to the left, and the new one springs in from the right.
#pragma once

namespace Popup {

class CountRoll {
public:
    // One frame, at that many seconds into the streak page.
    void Step(float time, int newCount);

private:
    void SpringIn(float seconds);

    float x = 0;
    float speed = 100;
    bool showsNewCount = false;
    bool homing = false;
    // Each change of direction weakens the spring.
    int flips = 1;
};

}  // namespace Popup

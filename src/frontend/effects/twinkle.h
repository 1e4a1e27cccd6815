// The life of one star: it waits, grows for half a second and shrinks for another.
#pragma once

#include <cmath>

namespace FrontEnd {

struct Twinkle {
    float delay = 0;
    float timer = 0;
    float size = 1;

    // Answers whether the wait is over.
    bool Advance(float seconds) {
        if (delay > 0) {
            delay -= seconds;
            return false;
        }
        timer += 2 * seconds;
        return true;
    }

    bool Finished() const { return timer > 2; }
    // From 0 up to 1 and back.
    float Brightness() const { return std::fmax(0.f, 1 - std::abs(timer - 1)); }
    float Scale() const { return Brightness() * 0.15f * size; }
};

}  // namespace FrontEnd

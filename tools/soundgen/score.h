// A sound or a piece of music, read from a note list. assets/sounds/README.md describes the notation.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace soundgen {

struct Note {
    int key = 60;
    int velocity = 80;
    double start = 0;  // in beats
    double length = 1;
};

// One instrument and everything it plays.
struct Voice {
    std::string name;
    int bank = 0;
    int program = 0;
    int pan = 64;
    double ring = 0;  // beats for which each note is held beyond its written length
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;  // beats a minute
    double beatsPerBar = 4;
    double loudness = -20;  // of the loudest passage, in dB below full scale
    double reverb = 0.2;
    double tail = 0.3;  // seconds of fading out after the last written beat
    double beats = 0;   // written length of the longest voice
    std::vector<Voice> voices;
};

// Throws std::runtime_error, naming the line, for anything it cannot read and for a bar of the wrong length.
Score ReadScore(std::istream& text);

}  // namespace soundgen

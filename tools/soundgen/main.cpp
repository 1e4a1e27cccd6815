// Renders one note list of assets/sounds/ to a WAV file. The build runs it for every effect and track.
#include <fstream>
#include <iostream>

#include "master.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: soundgen SOUNDFONT SCORE.notes OUTPUT.wav\n";
        return 2;
    }
    try {
        std::ifstream text(argv[2]);
        if (!text) throw std::runtime_error("cannot be read");
        const soundgen::Score score = soundgen::ReadScore(text);
        std::vector<soundgen::Frame> frames = soundgen::Render(score, argv[1]);
        soundgen::Master(frames, score);
        soundgen::WriteWav(argv[3], frames);
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}

/*
 * Parses a note list into a Score, line by line. The first word tells a setting, a voice or a
 * phrase; any other line is notes for the latest voice. `next` carries the position, length and
 * velocity from one chord to the following one, across lines too. Phrases are kept as text and
 * parsed whenever they are played, so one must be defined above its first use.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace soundgen {
namespace {

// "C4" is middle C; "#" and "b" after the letter raise and lower it.
int ParseKey(const std::string& name) {
    // A letter's index is its distance from C in semitones. The dots hold the places of the black
    // keys, and are refused as names.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const size_t step = name.size() < 2 || name[0] == '.' ? kScale.npos : kScale.find(name[0]);
    if (step == kScale.npos) throw std::runtime_error("not a note: " + name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = std::stoi(name.substr(accidental == 0 ? 1 : 2));
    // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives (3 + 1) * 12 + 11 - 1 = 58.
    return (octave + 1) * 12 + static_cast<int>(step) + accidental;
}

class Reader {
public:
    void ReadLine(const std::string& line) {
        static const std::map<std::string, double Score::*> kSettings = {{"tempo", &Score::tempo},
                                                                         {"bar", &Score::beatsPerBar},
                                                                         {"loudness", &Score::loudness},
                                                                         {"reverb", &Score::reverb},
                                                                         {"tail", &Score::tail}};
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') return;
        // The table leads to the member to fill, so another numeric setting needs only a row
        // there.
        if (const auto setting = kSettings.find(word); setting != kSettings.end()) {
            if (!(words >> score.*setting->second)) throw std::runtime_error(word + " needs a number");
        } else if (word == "voice") {
            StartVoice(words);
        } else if (word == "phrase") {
            std::string name, notes;
            // The rest of the line keeps its leading space, so that a phrase spread over several
            // lines joins up without running two words together.
            std::getline(words >> name, notes);
            phrases[name] += notes;
        } else {
            Play(line);
        }
    }

    Score score;

private:
    void StartVoice(std::istream& words) {
        Voice& voice = score.voices.emplace_back();
        words >> voice.name;
        for (std::string option; words >> option;) {
            if (option == "program") {
                words >> voice.program;
            } else if (option == "bank") {
                words >> voice.bank;
            } else if (option == "pan") {
                words >> voice.pan;
            } else if (option == "ring") {
                words >> voice.ring;
            } else {
                throw std::runtime_error("unknown voice option: " + option);
            }
            // One test after the branches covers a missing or malformed number for every option.
            if (!words) throw std::runtime_error(option + " needs a number");
        }
        // Each voice starts again at beat 0, with the default length and velocity, so voices sound
        // together.
        next = {};
    }

    void Play(const std::string& notes) {
        if (score.voices.empty()) throw std::runtime_error("notes before the first voice");
        std::istringstream words(notes);
        for (std::string word; words >> word;) {
            if (word == "|") {
                // The remainder is the distance to the nearest bar line, on either side, so
                // rounding in summed fractions does no harm: with 4 beats to the bar, 7.9999999 is
                // accepted and 7.5 is not.
                if (std::abs(std::remainder(next.start, score.beatsPerBar)) > 1e-6) {
                    throw std::runtime_error("a bar line falls on beat " + std::to_string(next.start));
                }
            } else if (word[0] == '!') {
                next.velocity = std::stoi(word.substr(1));
            } else if (word[0] == '$') {
                const auto phrase = phrases.find(word.substr(1));
                if (phrase == phrases.end()) throw std::runtime_error("unknown phrase: " + word);
                // The phrase shares `next` with its surroundings, so a length or velocity set
                // inside it still holds afterwards. A phrase may play other phrases.
                Play(phrase->second);
            } else {
                PlayChord(word);
            }
        }
    }

    void PlayChord(const std::string& word) {
        const size_t slash = word.find('/');
        // The length is set before any note is added, so in "C4+E4/2" both notes last 2 beats.
        if (slash != word.npos) next.length = std::stod(word.substr(slash + 1));
        std::istringstream names(word.substr(0, slash));
        for (std::string name; std::getline(names, name, '+');) {
            // A rest adds no note, but time still moves on below: "r/2" leaves 2 beats empty.
            if (name == "r") continue;
            next.key = ParseKey(name);
            score.voices.back().notes.push_back(next);
        }
        next.start += next.length;
        // Voices may differ in length; the longest sets the length of the score.
        score.beats = std::max(score.beats, next.start);
    }

    std::map<std::string, std::string> phrases;
    Note next;  // a length and a velocity hold until they are changed
};

}  // namespace

Score ReadScore(std::istream& text) {
    Reader reader;
    int number = 1;
    // The count goes up for blank lines and comments too, so it matches the line in the file.
    for (std::string line; std::getline(text, line); ++number) {
        try {
            reader.ReadLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return reader.score;
}

}  // namespace soundgen

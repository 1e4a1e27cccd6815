/*
 * Renders a score to stereo frames with FluidSynth. Schedule merges the notes of all voices into
 * one list of strokes and releases in time order; Render then alternates between synthesising up
 * to the next event and applying it. A voice's position in the score is its MIDI channel, so
 * LoadInstruments and Schedule must count voices in the same way.
 */
#include "render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr int kPanController = 10;
constexpr int kReverbController = 91;

struct Event {
    size_t frame = 0;
    int velocity = 0;  // 0 releases the key, and so sorts before a new stroke at the same moment
    int channel = 0;
    int key = 0;

    // Compares the fields in the order they are declared, so moving one changes the order in which
    // events are played.
    auto operator<=>(const Event&) const = default;
};

size_t FrameAt(const Score& score, double beat) {
    // At a tempo of 120, beat 2 falls at 1 second, frame 44100. Fractions of a frame are cut off.
    return static_cast<size_t>(beat * 60 / score.tempo * kSampleRate);
}

// A ringing note is released before its key is struck again, or its release would cut the new note short.
double ReleaseBeat(const Voice& voice, const Note& note) {
    // A note at beat 0 with length 1 and ring 4 would sound until beat 5, but if its key is struck
    // again at beat 2, it is released there. Only notes of the same voice count, as each voice has
    // its own channel.
    double release = note.start + note.length + voice.ring;
    for (const Note& other : voice.notes) {
        if (other.key == note.key && other.start > note.start) release = std::min(release, other.start);
    }
    return release;
}

std::vector<Event> Schedule(const Score& score) {
    std::vector<Event> events;
    for (int channel = 0; const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            events.push_back({FrameAt(score, note.start), note.velocity, channel, note.key});
            events.push_back({FrameAt(score, ReleaseBeat(voice, note)), 0, channel, note.key});
        }
        ++channel;
    }
    // Events were added voice by voice, while Render needs them in time order, since it cannot go
    // back.
    std::ranges::sort(events);
    return events;
}

void LoadInstruments(fluid_synth_t* synth, const Score& score, const std::string& soundFont) {
    const int font = fluid_synth_sfload(synth, soundFont.c_str(), 0);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont);
    for (int channel = 0; const Voice& voice : score.voices) {
        if (fluid_synth_program_select(synth, channel, font, voice.bank, voice.program) == FLUID_FAILED) {
            throw std::runtime_error("no instrument for the voice " + voice.name);
        }
        fluid_synth_cc(synth, channel, kPanController, voice.pan);
        // Scales a fraction to the controller's range of 0 to 127: 0.5 gives 63.
        fluid_synth_cc(synth, channel, kReverbController, static_cast<int>(score.reverb * 127));
        ++channel;
    }
}

}  // namespace

std::vector<Frame> Render(const Score& score, const std::string& soundFont) {
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.65);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Unpacking only the instruments that play saves seconds for each sound.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    // Created once the settings are complete, and declared after them so that it is destroyed
    // first, while they still exist.
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    LoadInstruments(synth.get(), score, soundFont);

    std::vector<Frame> frames(FrameAt(score, score.beats) + static_cast<size_t>(score.tail * kSampleRate));
    size_t done = 0;
    const auto playUntil = [&](size_t end) {
        // A ringing note may be released after the last frame, so the end is held to the buffer.
        end = std::min(end, frames.size());
        // Events on the same frame need no sound between them. This also avoids indexing past the
        // end once the buffer is full.
        if (end == done) return;
        Frame* out = &frames[done];
        // Both channels go to the same memory, the right one float further on and each in steps of
        // two, so Frame must stay exactly two floats, left then right.
        fluid_synth_write_float(synth.get(), static_cast<int>(end - done), out, 0, 2, out, 1, 2);
        done = end;
    };
    for (const Event& event : Schedule(score)) {
        playUntil(event.frame);
        // In MIDI a stroke of velocity 0 is a release, so one call serves both kinds of event.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    // Renders what follows the last event, such as the dying notes and the reverb.
    playUntil(frames.size());
    return frames;
}

}  // namespace soundgen

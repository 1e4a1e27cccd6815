/*
 * Keeps music going by drawing a new track whenever the player is found silent. Both named and
 * random tracks go through Play and Resume, which set the volume before any sound.
 */
#include "game/music.h"

#include "data/session_state.h"
#include "engine/random.h"
#include "game/clip_player.h"

namespace Music {
namespace {

ClipPlayer* instance = nullptr;
int currentTrack = 0;

void PlayRandomTrack() {
    const int count = static_cast<int>(instance->clips.objects.size());
    if (count == 0) return;
    const int drawn = engine::RandomInt(0, count - 1);
    // A repeated draw moves on to the next track: with two tracks, drawing 1 while 1 is current
    // gives 0. A single track simply repeats.
    currentTrack = drawn == currentTrack ? (drawn + 1) % count : drawn;
    Play(instance->clips.objects[currentTrack]->name());
}

}  // namespace

void OnCreate() {
    instance = &ClipPlayer::Create("music", {"track1", "track2"});
}

void Update() {
    if (!instance->isPlaying()) PlayRandomTrack();
}

void SetVolume() {
    instance->SetVolume(sessionState.musicVolume);
}

void Play(std::string_view clipName) {
    instance->clip = instance->clips.GetObject<engine::AudioClip>(clipName);
    Resume();
}

void Resume() {
    SetVolume();
    instance->Play();
}

void Pause() {
    instance->Pause();
}
void Stop() {
    instance->Stop();
}

}  // namespace Music

/*
 * Plays effects on a pool of mixer channels and music through one track that all sources share.
 * OpenAudioDevice settles whether there is a device; without one, sources still keep their state
 * and volume but make no mixer calls to play, pause or change volume. Play loads a clip's music
 * anew unless it resumes the same clip.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>

#include <algorithm>

#include "engine/file_descriptor.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kEffectChannels = 32;

bool hasDevice = false;
std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> track(nullptr, Mix_FreeMusic);

int MixerVolume(float volume) {
    // The mixer wants whole numbers up to 128, so 0.5 becomes 64; values outside 0 to 1 are
    // clamped first.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

// The sound system's own libraries print a screenful to the terminal when a machine has no sound card, which
// is no fault: while it lives, standard error goes nowhere.
class QuietStandardError {
public:
    QuietStandardError() {
        // If standard error could not be saved it is left as it is, since the destructor would
        // have no way to bring it back.
        if (const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC)); nowhere && saved_) {
            dup2(nowhere.get(), STDERR_FILENO);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved_) dup2(saved_.get(), STDERR_FILENO);
    }

private:
    FileDescriptor saved_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

}  // namespace

AudioClip::~AudioClip() {
    if (samples_) Mix_FreeChunk(samples_);
}

void AudioSource::PlayOneShot(AudioClip& effect, float volume) {
    if (!hasDevice) return;
    // Samples are loaded on the first play and kept until the clip is destroyed. A failed load is
    // tried again on the next play.
    if (!effect.samples_) effect.samples_ = Mix_LoadWAV(effect.path().c_str());
    if (!effect.samples_) return LogError("Cannot play {}: {}", effect.path(), Mix_GetError());
    // -1 stands for all channels. When none is idle, the effect that started longest ago is cut
    // off for the new one.
    const int idle = Mix_GroupAvailable(-1);
    const int channel = idle >= 0 ? idle : Mix_GroupOldest(-1);
    Mix_Volume(channel, MixerVolume(volume * volume_));
    Mix_PlayChannel(channel, effect.samples_, 0);
}

void AudioSource::Play() {
    if (!clip) return;
    // Resumes only if clip is still the one that was paused; a clip changed in the meantime starts
    // from its beginning.
    const bool resume = state_ == State::Paused && streamed_ == clip.get();
    state_ = State::Playing;
    streamed_ = clip.get();
    if (!hasDevice) return;
    Mix_VolumeMusic(MixerVolume(volume_));
    if (resume) return Mix_ResumeMusic();
    track.reset(Mix_LoadMUS(clip->path().c_str()));
    if (!track || Mix_PlayMusic(track.get(), 0) != 0) {
        LogError("Cannot play {}: {}", clip->path(), Mix_GetError());
        track.reset();
    }
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (hasDevice) Mix_PauseMusic();
}

void AudioSource::Stop() {
    // A source that is already stopped leaves the shared track alone. OnDestroy calls this, so
    // without the test the end of a source that never played would silence another's music.
    if (std::exchange(state_, State::Stopped) != State::Stopped) track.reset();
}

bool AudioSource::isPlaying() const {
    // With no track, because there is no device or loading failed, a source counts as playing
    // until it is paused or stopped.
    return state_ == State::Playing && (!track || Mix_PlayingMusic());
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    // A stopped source only remembers the volume, and Play applies it later; setting it now would
    // change another source's music.
    if (hasDevice && state_ != State::Stopped) Mix_VolumeMusic(MixerVolume(volume));
}

void OpenAudioDevice() {
    {
        // Lives only in this block, so standard error is back before the outcome is logged.
        const QuietStandardError quiet;
        hasDevice =
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (hasDevice) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        LogInfo("Playing without sound: {}", SDL_GetError());
    }
}

void SuspendAudio(bool suspended) {
    if (hasDevice) suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void CloseAudioDevice() {
    // The music is freed while the mixer is still open. Clearing hasDevice then turns later
    // playback calls into silent ones.
    track.reset();
    if (std::exchange(hasDevice, false)) Mix_CloseAudio();
}

}  // namespace engine

// Sound effects and music. Without a sound device everything works as usual, in silence.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/resources.h"

struct Mix_Chunk;

namespace engine {

class AudioClip : public Asset {
public:
    AudioClip(std::string name, std::string path) : Asset(std::move(name)), path_(std::move(path)) {}
    ~AudioClip() override;

    const std::string& path() const { return path_; }

private:
    friend class AudioSource;
    std::string path_;
    Mix_Chunk* samples_ = nullptr;
};

// Plays any number of overlapping effects, and streams one track. Only one source streams at a time.
class AudioSource : public Component {
public:
    AudioSource() : Component(StepPhase::Never) {}

    void PlayOneShot(AudioClip& effect, float volume);

    std::shared_ptr<AudioClip> clip;
    // Starts `clip`, or resumes it after Pause.
    void Play();
    void Pause();
    void Stop();
    // True straight after Play. Without a device a track never ends.
    bool isPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);

protected:
    void OnDestroy() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    const AudioClip* streamed_ = nullptr;
    float volume_ = 1;
};

// For the frame loop.
void OpenAudioDevice();
void SuspendAudio(bool suspended);
void CloseAudioDevice();

}  // namespace engine

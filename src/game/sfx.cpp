/*
 * Plays named clips through one shared ClipPlayer, which OnCreate builds with its list of sounds
 * and Play looks up by name.
 */
#include "game/sfx.h"

#include "data/session_state.h"
#include "engine/log.h"
#include "game/clip_player.h"

namespace Sfx {
namespace {

ClipPlayer* instance = nullptr;

}  // namespace

void OnCreate() {
    instance = &ClipPlayer::Create(
        "sounds", {"select", "selectletter", "xbutton", "backbutton", "whoosh", "zoom", "Notification",
                   "questprogress", "firework", "fanfare1", "fanfare2", "fanfare3", "PuzzleComplete",
                   "nut_pickup1", "nut_pickup2", "nut_pickup3"});
}

void Play(std::string_view clipName) {
    // Before OnCreate a request is dropped silently, whereas an unknown name is logged. A new
    // sound must be added to the list above before it can play.
    if (!instance) return;
    const auto clip = instance->clips.GetObject<engine::AudioClip>(clipName);
    if (!clip) return engine::LogError("There is no sound named \"{}\"", clipName);
    instance->PlayOneShot(*clip, sessionState.sfxVolume);
}

}  // namespace Sfx

/*
 * Small components that turn an event, an object's creation or enabling, or a click into a request
 * to the scene's AudioController, looked up anew each time.
 */
#include "presentation/audio/AudioPlayers.h"

#include "presentation/audio/AudioController.h"

namespace quellmor {
namespace {

void PlayOnce(Scene& scene, const std::string& clipName) {
    if (auto* audio = scene.Find<AudioController>()) audio->PlayOneShot(clipName);
}

}  // namespace

void AudioExecutor::PlaySound() const {
    // The loop time matters only for the looping branch.
    if (oneShot) {
        PlayOnce(GetScene(), clipName);
    } else if (auto* audio = GetScene().Find<AudioController>()) {
        audio->PlayLoop(clipName, loopTime);
    }
}

void AudioPlayer::OnCreate() {
    if (playOnAwake) PlayOnce(GetScene(), clipName);
}

void AudioPlayer::OnEnable() {
    // If OnCreate has just started the same clip, AudioController drops this request while it
    // lasts.
    if (playOnEnable) PlayOnce(GetScene(), clipName);
}

void ButtonAudioPlayer::OnPointerClick(const PointerEvent&) {
    PlayOnce(GetScene(), ClipName);
}

}  // namespace quellmor

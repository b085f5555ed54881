/*
 * Forwards playback to the engine's mixer, keeping the voice of the source's own clip so that it
 * can be stopped or have its looping changed later.
 */
#include "platform/world/AudioSource.h"

#include "platform/engine/Engine.h"

namespace quellmor {

Mixer& AudioSource::GetMixer() const {
    return GetEngine().services.mixer;
}

void AudioSource::Play() {
    Stop();
    _voice = GetMixer().Play(clip, _parameter, _loop);
}

void AudioSource::Stop() {
    GetMixer().Stop(_voice);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    GetMixer().SetLooping(_voice, loop);
}

void AudioSource::PlayOneShot(const std::string& name) {
    // The voice is not kept, so Stop leaves one-shots playing.
    GetMixer().Play(name, _parameter, false);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace quellmor

/*
 * Plays one-shots and timed loops through a single source, which is why each kind of playback has
 * to settle the loop flag first. A table of end times keeps a clip from being started over itself.
 */
#include "presentation/audio/AudioController.h"

#include "platform/engine/Engine.h"

namespace quellmor {

bool AudioController::HasClip(const std::string& name) const {
    if (name.empty()) return false;
    const bool found = GetEngine().services.mixer.HasClip(name);
    if (!found) Log::Warning("[AudioController] There is no clip {}", name);
    return found;
}

void AudioController::PlayOneShot(const std::string& name) {
    if (!HasClip(name)) return;
    const Engine& engine = GetEngine();
    double& soundsUntil = _soundsUntil[name];
    if (engine.time.real < soundsUntil) return;
    // A clip of 2 seconds started at 10 is ignored until 12.
    soundsUntil = engine.time.real + engine.services.mixer.Clip(name).Seconds();

    // Otherwise a pending EndLoopAfter would still stop the source that this clip plays on.
    StopRoutine(_loopRoutine);
    source->SetLoop(false);
    source->PlayOneShot(name);
}

void AudioController::PlayLoop(const std::string& name, float time) {
    if (!HasClip(name)) return;
    source->clip = name;
    source->SetLoop(true);
    source->Play();
    _loopRoutine = StartRoutine(EndLoopAfter(time));
}

Routine AudioController::EndLoopAfter(float time) {
    co_await RealSeconds(time);
    source->SetLoop(false);
    source->Stop();
}

}  // namespace quellmor

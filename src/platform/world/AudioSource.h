#pragma once

#include <string>

#include "platform/audio/Mixer.h"
#include "platform/engine/Component.h"

namespace quellmor {

/// Plays clips under one parameter of the mixer: one clip of its own, which may loop and ends when the source
/// is disabled, and any number of one-shots over it.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string mixerParameter) : _parameter(std::move(mixerParameter)) {}

    std::string clip;
    bool playOnEnable = false;

    /// Starts `clip` in place of what the source was playing.
    void Play();
    void Stop();
    /// Switched off, a running loop plays to its end.
    void SetLoop(bool loop);
    void PlayOneShot(const std::string& name);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Mixer& GetMixer() const;

    std::string _parameter;
    VoiceId _voice = VoiceId::None;
    bool _loop = false;
};

}  // namespace quellmor

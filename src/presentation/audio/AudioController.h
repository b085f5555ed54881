#pragma once

#include <string>

#include "core/util/Singleton.h"
#include "platform/base/StringMap.h"
#include "platform/world/AudioSource.h"

namespace quellmor {

/// Plays the sound effects, each by the name of its file in the sound folder. A name that has no clip plays
/// nothing. All times are real, so the game's speed does not stretch a sound.
class AudioController final : public Singleton<AudioController> {
public:
    /// The level of the mixer that effects play under.
    static constexpr const char* MixerParameter = "fxVol";

    Handle<AudioSource> source;

    /// Plays over whatever sounds, unless this clip still does. A running loop then plays to its end and no more.
    void PlayOneShot(const std::string& name);
    /// Replaces a running loop, though the earlier loop's time still ends this one.
    void PlayLoop(const std::string& name, float time);

private:
    bool HasClip(const std::string& name) const;
    Routine EndLoopAfter(float time);

    /// When each clip that was played once falls silent.
    StringMap<double> _soundsUntil;
    RoutineId _loopRoutine = RoutineId::None;
};

}  // namespace quellmor
